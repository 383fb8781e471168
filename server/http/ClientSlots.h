#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace VeriviServer {

// The connections the server holds, in all and per client address: one address cannot take every
// connection the server has room for, and no flood of connections exhausts its descriptors.
// Used by the one thread that accepts and closes connections.
class ClientSlots {
public:
    ClientSlots(std::size_t total, std::size_t perAddress) : total_(total), perAddress_(perAddress) {}

    // False when the server or this address is at its cap; the connection is then refused.
    bool Take(const std::string& address);
    void Give(const std::string& address);

    std::size_t Held() const { return held_; }
    std::size_t HeldBy(const std::string& address) const;

private:
    const std::size_t total_;
    const std::size_t perAddress_;
    std::size_t held_ = 0;
    std::map<std::string, std::size_t> byAddress_;
};

}  // namespace VeriviServer
