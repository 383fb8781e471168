#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace VeriviTest {

// A client that writes whatever bytes a test gives it, as a hostile client would, from any
// loopback address (127.0.0.0/8 is all loopback, so tests can play many client addresses).
class RawClient {
public:
    RawClient(int port, const std::string& from = "127.0.0.1");
    ~RawClient();
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool Connected() const { return fd_ >= 0; }
    // False once the server closed or reset the connection.
    bool Send(std::string_view bytes);

    struct Answer {
        int status = 0;  // 0 when no answer came within the limit
        std::string head;
        std::string body;
    };
    // The next final answer (interim 1xx ones are skipped).
    Answer Read(std::chrono::milliseconds limit = std::chrono::seconds(5));
    // Whether the server ended the connection within the limit.
    bool ClosedWithin(std::chrono::milliseconds limit);

private:
    // More bytes into received_; false on end, reset or time-out.
    bool Fill(std::chrono::steady_clock::time_point deadline);

    int fd_ = -1;
    std::string received_;
};

}  // namespace VeriviTest
