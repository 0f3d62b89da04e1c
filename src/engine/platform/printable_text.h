#pragma once
// Text from files and command lines goes into messages only through this: control bytes and
// broken UTF-8 become \xNN, and a long text is cut, so that a binary file cannot garble the
// terminal or flood a message box.
#include <cstddef>
#include <string>
#include <string_view>

namespace regolith::platform {

inline constexpr std::size_t kPrintableLimit = 120;  // bytes of the original kept

std::string printable(std::string_view text, std::size_t limit = kPrintableLimit);

}  // namespace regolith::platform
