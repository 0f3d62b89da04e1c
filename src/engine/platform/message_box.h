#pragma once
// The modal message box. In a window it blocks until dismissed (SDL's box); headless it is only
// recorded, so batch runs never wait.
#include <string>
#include <vector>

namespace regolith::platform {

class MessageBox {
  public:
    enum class Kind { Information, Error };
    explicit MessageBox(bool interactive) : interactive_(interactive) {}
    void show(const std::string& text, Kind kind = Kind::Information);
    const std::vector<std::string>& shown() const { return shown_; }

  private:
    bool interactive_;
    std::vector<std::string> shown_;
};

}  // namespace regolith::platform
