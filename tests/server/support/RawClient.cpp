/*
 * Talks to the server over a bare TCP socket, so a test decides which bytes are sent and when.
 * Send writes them, and Read takes one HTTP answer at a time out of received_, which Fill tops up
 * from the socket. What arrives beyond one answer stays in received_ for the next Read.
 * ClosedWithin reads the socket directly and throws the data away, so answers still wanted must be
 * read before it is called.
 */
#include "tests/server/support/RawClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace VeriviTest {

RawClient::RawClient(int port, const std::string& from) {
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) return;
    sockaddr_in local{};
    local.sin_family = AF_INET;
    inet_pton(AF_INET, from.c_str(), &local.sin_addr);
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    // Binding first makes the connection come from the address the test chose; the port stays 0,
    // so the system picks one. On failure fd_ goes back to -1, which the destructor knows to leave
    // alone.
    if (bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        connect(fd_, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
        close(fd_);
        fd_ = -1;
    }
}

RawClient::~RawClient() {
    if (fd_ >= 0) close(fd_);
}

bool RawClient::Send(std::string_view bytes) {
    while (!bytes.empty()) {
        pollfd p{fd_, POLLOUT, 0};
        if (poll(&p, 1, 5000) <= 0) return false;
        // May take just part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a closed
        // connection into an error instead of a signal that would end the test program.
        const ssize_t sent = send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

// Adds the bytes of one read to received_. False means that time ran out, the peer closed or the
// read failed, without telling which.
bool RawClient::Fill(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd p{fd_, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
    char chunk[16384];
    const ssize_t got = recv(fd_, chunk, sizeof chunk, 0);
    if (got <= 0) return false;
    received_.append(chunk, static_cast<std::size_t>(got));
    return true;
}

RawClient::Answer RawClient::Read(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        std::size_t end = received_.find("\r\n\r\n");
        while (end == std::string::npos) {
            if (!Fill(deadline)) return {};
            end = received_.find("\r\n\r\n");
        }
        Answer answer;
        answer.head = received_.substr(0, end + 4);
        // "HTTP/1.1 200" is 12 characters with the status starting at 9, so a head this long can
        // be read at that offset.
        if (answer.head.rfind("HTTP/1.", 0) != 0 || answer.head.size() < 12) return {};
        answer.status = std::atoi(answer.head.c_str() + 9);
        received_.erase(0, end + 4);
        // Interim answers such as 100 Continue are skipped. Their head has already been erased, or
        // the loop would find the same one again.
        if (answer.status >= 100 && answer.status < 200) continue;
        std::size_t length = 0;
        for (const char* name : {"Content-Length: ", "content-length: "}) {
            if (const auto at = answer.head.find(name); at != std::string::npos) {
                // Both spellings are 16 characters long, so the number starts there. Without the
                // header the length stays 0 and the body is empty.
                length = std::strtoull(answer.head.c_str() + at + 16, nullptr, 10);
            }
        }
        while (received_.size() < length) {
            // When time runs out or the peer closes, the answer is returned with as much of the
            // body as came.
            if (!Fill(deadline)) break;
        }
        answer.body = received_.substr(0, length);
        received_.erase(0, answer.body.size());
        return answer;
    }
}

bool RawClient::ClosedWithin(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd_, POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // At least 1 ms, because a negative timeout would make poll wait without end.
        if (poll(&p, 1, static_cast<int>(std::max<long long>(1, left.count()))) <= 0) continue;
        char chunk[16384];
        const ssize_t got = recv(fd_, chunk, sizeof chunk, 0);
        // 0 is an orderly close; an error such as a reset counts as closed too.
        if (got <= 0) return true;
    }
    return false;
}

}  // namespace VeriviTest
