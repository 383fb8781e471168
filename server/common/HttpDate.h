#pragma once

#include <ctime>
#include <string>

namespace VeriviServer {

// The HTTP date of RFC 7231 section 7.1.1.1 (IMF-fixdate), "Sun, 06 Nov 1994 08:49:37 GMT".
// Written with fixed English names: the process locale must not change a protocol field.
std::string FormatHttpDate(std::time_t when);

}  // namespace VeriviServer
