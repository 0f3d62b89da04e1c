#pragma once
// --readouts: every readout series of the run, one row per frame, written as CSV at the end (the
// header names series that may first show up late in the run, so it can only be written then).
#include <string>
#include <vector>

#include "engine/runtime/instruments/readouts.h"

namespace regolith::app {

class ReadoutTable {
  public:
    void addFrame(long frame, const std::vector<runtime::Readout>& readouts);
    // "frame", then one column per series in the order they first showed; a cell stays empty in a
    // frame without that readout. False when the file cannot be written.
    bool write(const std::string& path) const;

  private:
    struct Row {
        long frame;
        std::vector<std::pair<std::size_t, std::string>> cells;  // column, value
    };
    std::size_t column(const std::string& name);

    std::vector<std::string> columns_;
    std::vector<Row> rows_;
};

}  // namespace regolith::app
