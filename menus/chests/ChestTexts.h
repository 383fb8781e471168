#pragma once

#include <string>

namespace Kovra::Verivi::ChestTexts {

// "x3", "+120": a number after its mark. Appending (rather than adding a short literal in front of
// a temporary) keeps the optimiser's bounds warning quiet.
inline std::string Prefixed(std::string mark, int value) {
    mark += std::to_string(value);
    return mark;
}

// "3/5": a count out of what it needs.
inline std::string OutOf(int count, int need) {
    std::string text = std::to_string(count);
    text += '/';
    text += std::to_string(need);
    return text;
}

}  // namespace Kovra::Verivi::ChestTexts
