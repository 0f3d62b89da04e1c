#pragma once
// A content file that is missing or malformed. The program reports the message (which names the
// file and the place in it) and exits with code 1.
#include <stdexcept>
#include <string>

namespace regolith::content {

class ContentError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace regolith::content
