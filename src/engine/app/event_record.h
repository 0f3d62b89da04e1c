#pragma once
// --record: every pointer and key event of the run with the frame it came in, written as it comes
// in the format --input reads, so that a run played in a window replays headless.
#include <fstream>
#include <string>
#include <vector>

#include "engine/runtime/input.h"

namespace regolith::app {

class EventRecord {
  public:
    // Throws std::runtime_error naming the file when it cannot be written.
    explicit EventRecord(const std::string& path);
    void add(long frame, const std::vector<runtime::InputEvent>& events);
    // False when anything failed to reach the file.
    bool close();

  private:
    std::string path_;
    std::ofstream out_;
};

}  // namespace regolith::app
