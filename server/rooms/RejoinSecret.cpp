/*
 * Makes and compares the secrets of seats.
 */
#include "server/rooms/RejoinSecret.h"

#include "server/common/Tokens.h"

namespace VeriviServer {

std::string RejoinSecret::Generate() { return Tokens::NewToken(); }

bool RejoinSecret::Matches(std::string_view expected, std::string_view given) {
    // An empty secret matches nothing, not even another empty one.
    if (expected.empty() || expected.size() != given.size()) return false;
    unsigned diff = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Differences pile up in diff, so the loop never stops early.
        diff |= static_cast<unsigned char>(expected[i]) ^ static_cast<unsigned char>(given[i]);
    }
    return diff == 0;
}

}  // namespace VeriviServer
