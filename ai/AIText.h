#pragma once

#include <sstream>
#include <string>

namespace Kovra::Verivi {

// A number as the bot's log lines show it: shortest form, no trailing zeros.
inline std::string AIText(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace Kovra::Verivi
