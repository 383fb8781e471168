/*
 * Hands one request, already in memory, to the HTTP library piece by piece, and passes the
 * answer's bytes to a callback. After one failed write, every later one fails too.
 */
#include "server/http/RequestStream.h"

#include <algorithm>
#include <cstring>

namespace VeriviServer {

// Returns 0 once the whole request has been taken, and never waits.
ssize_t RequestStream::read(char* ptr, size_t size) {
    const std::size_t n = std::min(size, request_.size());
    std::memcpy(ptr, request_.data(), n);
    request_.remove_prefix(n);
    return static_cast<ssize_t>(n);
}

ssize_t RequestStream::write(const char* ptr, size_t size) {
    if (failed_ || !write_(std::string_view(ptr, size))) {
        failed_ = true;
        return -1;
    }
    return static_cast<ssize_t>(size);
}

void RequestStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    ip = peer_.remoteAddress;
    port = peer_.remotePort;
}

void RequestStream::get_local_ip_and_port(std::string& ip, int& port) const {
    ip = peer_.localAddress;
    port = peer_.localPort;
}

}  // namespace VeriviServer
