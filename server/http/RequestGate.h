#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "server/common/Limits.h"

namespace VeriviServer {

// Bounds on what a client may send before any handler sees its request.
struct RequestBounds {
    std::size_t maxHeadBytes = 16 * 1024;  // the request line and every header field together
    std::size_t maxHeaderCount = 64;
    std::size_t maxTargetBytes = 8 * 1024;  // the request line's target (the HTTP library's own bound)
    std::size_t maxBodyBytes = Limits::kMaxRequestBytes;
};

// Judges the bytes of one request as they arrive, before the HTTP library parses them: where the
// head ends, how long the body is, and whether the request is refused outright. The framing rules
// are kept strict (CRLF line ends, one Content-Length, no transfer codings, no folded lines) so that
// the gate and the library can never disagree about where a request ends.
class RequestGate {
public:
    enum class State { Incomplete, Complete, Refused };

    struct Verdict {
        State state = State::Incomplete;
        int status = 0;             // refused: the status to answer with
        std::string reason;         // refused: the answer's message
        std::size_t headBytes = 0;  // complete: the head, blank line included
        std::size_t bodyBytes = 0;  // complete: the body that follows the head
        bool expectContinue = false;  // complete: the client waits for "100 Continue" before its body
    };

    // `received` starts with the request; `scanned` keeps, between calls on the same growing
    // buffer, how far the search for the head's end has already looked (start it at 0).
    static Verdict Judge(std::string_view received, std::size_t& scanned, const RequestBounds& bounds);

private:
    static Verdict Head(std::string_view head, const RequestBounds& bounds);
};

}  // namespace VeriviServer
