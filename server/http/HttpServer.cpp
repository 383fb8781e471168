#include "server/http/HttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <thread>

#include "server/common/HttpDate.h"
#include "server/common/JsonHttp.h"
#include "server/http/RequestStream.h"

namespace VeriviServer {

namespace {

using Clock = std::chrono::steady_clock;

// A refused client may still be sending; its input is read and dropped for this long, so that
// closing does not reset the connection before the client has read why it was refused.
constexpr auto kLinger = std::chrono::seconds(1);
constexpr std::size_t kMaxLingerBytes = 1024 * 1024;
// Deadlines are checked this often; a deadline is kept to within this much.
constexpr auto kSweepInterval = std::chrono::milliseconds(50);
constexpr int kWaitMs = 50;
// Descriptors the process keeps for itself (the database, the log, the front's own).
constexpr std::size_t kReservedDescriptors = 64;

const char* Phrase(int status) {
    switch (status) {
        case 400: return "Bad Request";
        case 408: return "Request Timeout";
        case 411: return "Length Required";
        case 413: return "Content Too Large";
        case 414: return "URI Too Long";
        case 417: return "Expectation Failed";
        case 431: return "Request Header Fields Too Large";
        case 503: return "Service Unavailable";
        case 505: return "HTTP Version Not Supported";
        default: return "Error";
    }
}

const char* ErrorName(int status) {
    switch (status) {
        case 408: return "RequestTimeout";
        case 411: return "LengthRequired";
        case 413: return "RequestTooLarge";
        case 414: return "RequestTargetTooLong";
        case 417: return "ExpectationFailed";
        case 431: return "HeadersTooLarge";
        case 503: return "TooManyConnections";
        case 505: return "VersionNotSupported";
        default: return "InvalidRequest";
    }
}

std::string AddressText(const sockaddr_storage& address, int& port) {
    char text[INET6_ADDRSTRLEN] = {};
    port = 0;
    if (address.ss_family == AF_INET) {
        const auto& in = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &in.sin_addr, text, sizeof text);
        port = ntohs(in.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& in6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &in6.sin6_addr, text, sizeof text);
        port = ntohs(in6.sin6_port);
    }
    return text;
}

// The front's own short answers (refusals, "100 Continue") go out as far as the socket takes them
// at once: the front never waits on one client. They are small enough for any empty send buffer.
void SendNow(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

std::size_t WorkerCount(std::size_t wanted) {
    if (wanted > 0) return wanted;
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 4, 16);
}

// At most the descriptors the process may open, less what it keeps for itself.
std::size_t ConnectionCap(std::size_t wanted) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return wanted;
    const auto room = static_cast<std::size_t>(limit.rlim_cur);
    return std::min(wanted, room > kReservedDescriptors * 2 ? room - kReservedDescriptors : room / 2);
}

}  // namespace

// One client connection. Owned by the front while it is received or idle, by one worker while its
// request is answered; the hand-over moves the whole object, so no field is ever shared.
struct HttpServer::Connection {
    enum class Phase {
        Idle,       // kept alive, no byte of a request yet; ends at the idle time-out
        Receiving,  // part of a request came; ends at the request's deadline
        Answering,  // at a worker
        Sending,    // the worker's answer goes out as the client takes it; ends at the write time-out
        Closing,    // refused: the answer is out, input is dropped until the linger ends
    };

    int fd = -1;
    RequestStream::Peer peer;
    Phase phase = Phase::Idle;
    Clock::time_point deadline{};
    std::string received;  // of the request being received, maybe followed by the next one's
    std::size_t scanned = 0;
    RequestGate::Verdict verdict;  // once its state is Complete, the request's frame
    bool continued = false;        // "100 Continue" was sent for this request
    bool peerDone = false;         // the client shut its side; answer what came, then close
    bool keep = false;             // a worker's word on reusing the connection
    std::string answer;            // the worker's answer, written by the front
    std::size_t sent = 0;          // of answer
    std::size_t dropped = 0;
};

HttpServer::HttpServer() : HttpServer(Settings{}) {}

HttpServer::HttpServer(Settings settings) : settings_(std::move(settings)) {}

HttpServer::~HttpServer() {
    for (auto& [fd, c] : connections_) close(fd);
    if (listen_ >= 0) close(listen_);
    if (epoll_ >= 0) close(epoll_);
    if (wake_ >= 0) close(wake_);
}

int HttpServer::Bind(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return -1;
    for (addrinfo* a = found; a != nullptr && listen_ < 0; a = a->ai_next) {
        const int fd = socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) continue;
        const int on = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (::bind(fd, a->ai_addr, a->ai_addrlen) == 0 && ::listen(fd, SOMAXCONN) == 0) {
            listen_ = fd;
        } else {
            close(fd);
        }
    }
    freeaddrinfo(found);
    if (listen_ < 0) return -1;
    sockaddr_storage bound{};
    socklen_t length = sizeof bound;
    getsockname(listen_, reinterpret_cast<sockaddr*>(&bound), &length);
    int boundPort = 0;
    AddressText(bound, boundPort);
    return boundPort;
}

bool HttpServer::Serve() {
    if (listen_ < 0) return false;
    epoll_ = epoll_create1(EPOLL_CLOEXEC);
    wake_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (epoll_ < 0 || wake_ < 0) return false;
    for (const int fd : {listen_, wake_}) {
        epoll_event e{};
        e.events = EPOLLIN;
        e.data.fd = fd;
        if (epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &e) != 0) return false;
    }
    slots_ = std::make_unique<ClientSlots>(ConnectionCap(settings_.maxConnections), settings_.maxConnectionsPerAddress);
    workers_ = std::make_unique<httplib::ThreadPool>(WorkerCount(settings_.workers));

    epoll_event events[64];
    while (!stopping_) {
        const int n = epoll_wait(epoll_, events, 64, kWaitMs);
        if (n < 0 && errno != EINTR) break;
        const auto now = Clock::now();
        for (int i = 0; i < n; ++i) {
            const int fd = events[i].data.fd;
            if (fd == listen_) {
                Accept(now);
            } else if (fd == wake_) {
                std::uint64_t count = 0;
                [[maybe_unused]] const ssize_t got = read(wake_, &count, sizeof count);
                TakeBack(now);
            } else if (const auto it = connections_.find(fd); it != connections_.end()) {
                Connection* c = it->second.get();
                if (c->phase == Connection::Phase::Sending) {
                    Send(c, now);
                } else {
                    Receive(c, now);
                }
            }
        }
        if (now - lastSweep_ >= kSweepInterval) Sweep(now);
    }

    // Requests under way are answered; everything else is closed.
    close(listen_);
    listen_ = -1;
    std::vector<Connection*> open;
    for (auto& [fd, c] : connections_) open.push_back(c.get());
    for (Connection* c : open) Close(c);
    workers_->shutdown();
    workers_.reset();
    TakeBack(Clock::now());
    return true;
}

void HttpServer::Stop() {
    stopping_ = true;
    if (wake_ >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t put = write(wake_, &one, sizeof one);
    }
}

void HttpServer::Accept(Clock::time_point now) {
    for (;;) {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        const int fd = accept4(listen_, reinterpret_cast<sockaddr*>(&address), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return;  // none left, or out of descriptors until some close
        }
        auto c = std::make_unique<Connection>();
        c->fd = fd;
        c->peer.remoteAddress = AddressText(address, c->peer.remotePort);
        sockaddr_storage local{};
        socklen_t localLength = sizeof local;
        getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localLength);
        c->peer.localAddress = AddressText(local, c->peer.localPort);
        if (!slots_->Take(c->peer.remoteAddress)) {
            SendNow(fd, Refusal(503, "too many connections"));
            close(fd);
            continue;
        }
        // Answers are small and written whole: waiting to merge them with later bytes only delays.
        const int on = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        c->deadline = now + settings_.idleTimeout;
        Connection* raw = c.get();
        connections_[fd] = std::move(c);
        if (!Watch(raw, EPOLLIN, EPOLL_CTL_ADD)) Close(raw);
    }
}

bool HttpServer::Watch(Connection* c, std::uint32_t events, int how) {
    epoll_event e{};
    e.events = events | EPOLLRDHUP;
    e.data.fd = c->fd;
    return epoll_ctl(epoll_, how, c->fd, &e) == 0;
}

void HttpServer::Receive(Connection* c, Clock::time_point now) {
    char chunk[16 * 1024];
    for (;;) {
        // Never more than the request can be: its frame once the head is known, else one byte
        // beyond the largest head, which is enough for the gate to refuse it.
        const std::size_t limit = c->verdict.state == RequestGate::State::Complete
                                      ? c->verdict.headBytes + c->verdict.bodyBytes
                                      : settings_.bounds.maxHeadBytes + 1;
        const bool closing = c->phase == Connection::Phase::Closing;
        if (!closing && c->received.size() >= limit) break;
        const std::size_t room = closing ? sizeof chunk : std::min(sizeof chunk, limit - c->received.size());
        const ssize_t got = recv(c->fd, chunk, room, 0);
        if (got > 0) {
            if (closing) {
                c->dropped += static_cast<std::size_t>(got);
                if (c->dropped > kMaxLingerBytes) return Close(c);
                continue;
            }
            if (c->phase == Connection::Phase::Idle) {
                c->phase = Connection::Phase::Receiving;
                c->deadline = now + settings_.requestDeadline;
            }
            c->received.append(chunk, static_cast<std::size_t>(got));
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        // The client closed (or broke) its side; what it sent whole is still answered.
        if (closing || got < 0) return Close(c);
        c->peerDone = true;
        break;
    }
    if (c->phase == Connection::Phase::Closing) return;
    Judge(c, now);
}

void HttpServer::Judge(Connection* c, Clock::time_point now) {
    if (c->verdict.state != RequestGate::State::Complete && !c->received.empty()) {
        c->verdict = RequestGate::Judge(c->received, c->scanned, settings_.bounds);
        if (c->verdict.state == RequestGate::State::Refused) {
            return Refuse(c, c->verdict.status, c->verdict.reason, now);
        }
    }
    if (c->verdict.state == RequestGate::State::Complete) {
        const std::size_t whole = c->verdict.headBytes + c->verdict.bodyBytes;
        if (c->received.size() >= whole) return HandOff(c);
        if (c->verdict.expectContinue && !c->continued) {
            c->continued = true;
            SendNow(c->fd, "HTTP/1.1 100 Continue\r\n\r\n");
        }
    }
    // A client that stopped sending before its request was whole will never finish it.
    if (c->peerDone) Close(c);
}

void HttpServer::Refuse(Connection* c, int status, std::string_view reason, Clock::time_point now) {
    SendNow(c->fd, Refusal(status, reason));
    shutdown(c->fd, SHUT_WR);
    c->phase = Connection::Phase::Closing;
    c->deadline = now + kLinger;
    c->received.clear();
    c->received.shrink_to_fit();
    if (c->peerDone) Close(c);
}

void HttpServer::HandOff(Connection* c) {
    epoll_ctl(epoll_, EPOLL_CTL_DEL, c->fd, nullptr);
    c->phase = Connection::Phase::Answering;
    Connection* raw = connections_.at(c->fd).release();
    connections_.erase(raw->fd);
    // The pool takes copyable work; the connection comes back through TakeBack in every case.
    workers_->enqueue([this, raw] { Answer(raw); });
}

void HttpServer::Answer(Connection* c) {
    const std::size_t whole = c->verdict.headBytes + c->verdict.bodyBytes;
    // The answer is made in memory and written by the front: a client that does not read must
    // not hold a worker.
    c->answer.clear();
    c->sent = 0;
    RequestStream stream(std::string_view(c->received).substr(0, whole), c->peer, c->fd, [c](std::string_view bytes) {
        c->answer.append(bytes);
        return true;
    });
    bool closed = false;
    bool written = false;
    try {
        written = process_request(stream, stopping_, closed, nullptr);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "verivi-server: a request failed outside its handler: %s\n", e.what());
    }
    c->keep = written && !closed && !c->peerDone;
    c->received.erase(0, whole);
    c->scanned = 0;
    c->verdict = {};
    c->continued = false;
    {
        std::lock_guard lock(returnedMutex_);
        returned_.emplace_back(c);
    }
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t put = write(wake_, &one, sizeof one);
}

void HttpServer::TakeBack(Clock::time_point now) {
    std::vector<std::unique_ptr<Connection>> back;
    {
        std::lock_guard lock(returnedMutex_);
        back.swap(returned_);
    }
    for (auto& owned : back) {
        Connection* c = owned.get();
        connections_[c->fd] = std::move(owned);
        if (stopping_ || !Watch(c, EPOLLOUT, EPOLL_CTL_ADD)) {
            Close(c);
            continue;
        }
        c->phase = Connection::Phase::Sending;
        c->deadline = now + settings_.writeTimeout;
        Send(c, now);
    }
}

void HttpServer::Send(Connection* c, Clock::time_point now) {
    while (c->sent < c->answer.size()) {
        const ssize_t n = send(c->fd, c->answer.data() + c->sent, c->answer.size() - c->sent, MSG_NOSIGNAL);
        if (n > 0) {
            c->sent += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;  // the rest when it has room
        return Close(c);
    }
    c->answer.clear();
    c->answer.shrink_to_fit();
    if (!c->keep || !Watch(c, EPOLLIN, EPOLL_CTL_MOD)) return Close(c);
    c->phase = Connection::Phase::Idle;
    c->deadline = now + settings_.idleTimeout;
    // A pipelined request may already be here whole.
    if (!c->received.empty()) {
        c->phase = Connection::Phase::Receiving;
        c->deadline = now + settings_.requestDeadline;
        Judge(c, now);
    }
}

void HttpServer::Sweep(Clock::time_point now) {
    lastSweep_ = now;
    std::vector<Connection*> due;
    for (auto& [fd, c] : connections_) {
        if (now >= c->deadline) due.push_back(c.get());
    }
    for (Connection* c : due) {
        if (c->phase == Connection::Phase::Receiving) {
            Refuse(c, 408, "the request did not arrive whole within its deadline", now);
        } else {
            Close(c);
        }
    }
}

void HttpServer::Close(Connection* c) {
    const int fd = c->fd;
    epoll_ctl(epoll_, EPOLL_CTL_DEL, fd, nullptr);
    close(fd);
    slots_->Give(c->peer.remoteAddress);
    connections_.erase(fd);
}

std::string HttpServer::Refusal(int status, std::string_view reason) {
    const std::string body = ErrorBody(status, ErrorName(status), reason).dump();
    return "HTTP/1.1 " + std::to_string(status) + " " + Phrase(status) +
           "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\nDate: " + FormatHttpDate(std::time(nullptr)) + "\r\n\r\n" + body;
}

std::string HttpServer::AnswerInMemory(std::string_view request, const std::string& remoteAddress) {
    std::size_t scanned = 0;
    const auto verdict = RequestGate::Judge(request, scanned, settings_.bounds);
    if (verdict.state == RequestGate::State::Refused) return Refusal(verdict.status, verdict.reason);
    const std::size_t whole = verdict.headBytes + verdict.bodyBytes;
    if (verdict.state == RequestGate::State::Incomplete || request.size() < whole) return {};
    std::string out;
    RequestStream stream(request.substr(0, whole), {remoteAddress, 50000, "127.0.0.1", 7350}, -1,
                         [&out](std::string_view bytes) {
                             out.append(bytes);
                             return true;
                         });
    bool closed = false;
    process_request(stream, true, closed, nullptr);
    return out;
}

}  // namespace VeriviServer
