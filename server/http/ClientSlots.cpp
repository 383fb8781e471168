/*
 * Counts held connections in all and per address; an address has an entry only while it holds one,
 * so the map never outgrows the connections held.
 */
#include "server/http/ClientSlots.h"

namespace VeriviServer {

bool ClientSlots::Take(const std::string& address) {
    if (held_ >= total_) return false;
    auto& count = byAddress_[address];
    if (count >= perAddress_) {
        // Only with a cap of 0: the lookup above has just made this entry.
        if (count == 0) byAddress_.erase(address);
        return false;
    }
    ++count;
    ++held_;
    return true;
}

void ClientSlots::Give(const std::string& address) {
    const auto it = byAddress_.find(address);
    if (it == byAddress_.end()) return;
    --held_;
    if (--it->second == 0) byAddress_.erase(it);
}

std::size_t ClientSlots::HeldBy(const std::string& address) const {
    const auto it = byAddress_.find(address);
    return it == byAddress_.end() ? 0 : it->second;
}

}  // namespace VeriviServer
