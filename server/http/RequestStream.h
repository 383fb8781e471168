#pragma once

#include <httplib.h>

#include <functional>
#include <string>
#include <string_view>

namespace VeriviServer {

// What the HTTP library reads one request from and writes its answer to. The request was already
// received whole by the gate, so reading never waits on the client; the answer goes to `write`
// (into memory: the front writes it to the client).
class RequestStream : public httplib::Stream {
public:
    using Writer = std::function<bool(std::string_view bytes)>;

    struct Peer {
        std::string remoteAddress;
        int remotePort = 0;
        std::string localAddress;
        int localPort = 0;
    };

    RequestStream(std::string_view request, Peer peer, int socket, Writer write)
        : request_(request), peer_(std::move(peer)), socket_(socket), write_(std::move(write)) {}

    bool is_readable() const override { return !request_.empty(); }
    bool is_writable() const override { return !failed_; }
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return socket_; }

private:
    std::string_view request_;
    Peer peer_;
    int socket_;
    Writer write_;
    bool failed_ = false;
};

}  // namespace VeriviServer
