#pragma once
// What every fuzz target checks beyond "no crash": messages that show text from the input show
// it escaped, and a property that must hold stops the run where libFuzzer records the input.
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace regolith::fuzz {

inline void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

// No control bytes: whatever the input held reaches a message escaped.
inline void requirePrintable(std::string_view message) {
    for (const char c : message)
        require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F, "raw control byte in a message");
}

}  // namespace regolith::fuzz
