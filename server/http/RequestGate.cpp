/*
 * Decides from the bytes received so far whether a request's head is whole, whether the request is
 * acceptable and how long its body is. Judge finds the blank line that ends the head and passes
 * the lines before it to Head, which checks the request line, then each field, then what the
 * fields say together. The first broken rule ends the check with a refusal and its status. The
 * body itself is not looked at: Complete means that the head is whole and good, and the caller
 * still has to wait for bodyBytes more.
 */
#include "server/http/RequestGate.h"

#include <algorithm>
#include <cstdint>

namespace VeriviServer {

namespace {

using Verdict = RequestGate::Verdict;

constexpr std::string_view kHeadEnd = "\r\n\r\n";

Verdict Refuse(int status, std::string reason) {
    Verdict v;
    v.state = RequestGate::State::Refused;
    v.status = status;
    v.reason = std::move(reason);
    return v;
}

// The token characters of RFC 9110 5.6.2, which method and field names are made of.
bool IsTokenChar(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

bool IsToken(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return IsTokenChar(c); });
}

// Visible characters and obs-text; the target may hold neither blanks nor controls.
bool IsTargetChar(unsigned char c) { return c > 0x20 && c != 0x7F; }

// A field value may hold blanks, tabs and obs-text, but no other control character (NUL above all).
bool IsValueChar(unsigned char c) { return c == '\t' || (c >= 0x20 && c != 0x7F); }

// Folds only A to Z, so the result does not depend on the locale.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Digits only; false when there are none or the number does not fit.
bool ReadLength(std::string_view text, std::uint64_t& out) {
    if (text.empty()) return false;
    out = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Checked before multiplying, so the number never wraps: after 1844674407370955161 a 5
        // still fits (the largest 64-bit value) and a 6 is refused.
        if (out > (UINT64_MAX - digit) / 10) return false;
        out = out * 10 + digit;
    }
    return true;
}

// The methods for which a missing Content-Length is refused instead of being read as no body.
bool MethodHasBody(std::string_view method) { return method == "POST" || method == "PUT" || method == "PATCH"; }

}  // namespace

// `scanned` carries the searched length between calls for one request, so a head that trickles in
// is not searched from its start each time. It must be 0 again when the next request begins.
Verdict RequestGate::Judge(std::string_view received, std::size_t& scanned, const RequestBounds& bounds) {
    // The end may straddle what was scanned before and what came since.
    const std::size_t from = scanned >= kHeadEnd.size() - 1 ? scanned - (kHeadEnd.size() - 1) : 0;
    // With 100 bytes scanned the search starts at 97, so an end whose last byte is the first new
    // one is found.
    const std::size_t end = received.find(kHeadEnd, from);
    if (end == std::string_view::npos) {
        scanned = received.size();
        // Exactly maxHeadBytes without an end is still incomplete; one byte more is refused. With
        // no CRLF by then, the request line itself is what is too long, hence 414.
        if (received.size() <= bounds.maxHeadBytes) return {};
        const bool lineEnded = received.find("\r\n") != std::string_view::npos;
        return lineEnded ? Refuse(431, "request head larger than " + std::to_string(bounds.maxHeadBytes) + " bytes")
                         : Refuse(414, "request line too long");
    }
    const std::size_t headBytes = end + kHeadEnd.size();
    if (headBytes > bounds.maxHeadBytes) {
        return Refuse(431, "request head larger than " + std::to_string(bounds.maxHeadBytes) + " bytes");
    }
    // Keeps the last line's CRLF and drops the blank line, which Head would refuse as a field
    // without a colon.
    Verdict verdict = Head(received.substr(0, end + 2), bounds);
    if (verdict.state == State::Refused) return verdict;
    verdict.headBytes = headBytes;
    return verdict;
}

Verdict RequestGate::Head(std::string_view head, const RequestBounds& bounds) {
    // Every line of `head` ends with CRLF, the last one included.
    std::size_t pos = 0;
    // Cuts at the next CRLF and is false if a lone CR or LF is left inside: "a\r\r\n" gives the
    // line "a\r". Call it only while pos is before the end of head.
    auto nextLine = [&](std::string_view& line) {
        const std::size_t crlf = head.find("\r\n", pos);
        line = head.substr(pos, crlf - pos);
        pos = crlf + 2;
        return line.find_first_of("\r\n") == std::string_view::npos;
    };

    std::string_view line;
    if (!nextLine(line)) return Refuse(400, "bare CR or LF in the request line");
    // Splitting at the outermost spaces leaves surplus ones in the target: "GET /a b HTTP/1.1" has
    // the target "/a b", refused below for its blank.
    const std::size_t firstSpace = line.find(' ');
    const std::size_t lastSpace = line.rfind(' ');
    if (firstSpace == std::string_view::npos || firstSpace == lastSpace) return Refuse(400, "malformed request line");
    const std::string_view method = line.substr(0, firstSpace);
    const std::string_view target = line.substr(firstSpace + 1, lastSpace - firstSpace - 1);
    const std::string_view version = line.substr(lastSpace + 1);
    if (!IsToken(method)) return Refuse(400, "malformed method");
    if (target.size() > bounds.maxTargetBytes) return Refuse(414, "request target too long");
    if (target.empty() || !std::all_of(target.begin(), target.end(), [](char c) { return IsTargetChar(c); })) {
        return Refuse(400, "malformed request target");
    }
    // Shape before number: "HTTP/2" is malformed (400), while "HTTP/2.0" is well formed but not
    // served (505).
    if (version.size() != 8 || version.substr(0, 5) != "HTTP/") return Refuse(400, "malformed HTTP version");
    if (version != "HTTP/1.1" && version != "HTTP/1.0") return Refuse(505, "only HTTP/1.0 and HTTP/1.1 are served");

    Verdict verdict;
    std::size_t fields = 0;
    bool hasLength = false;
    bool hasCoding = false;
    std::uint64_t length = 0;
    while (pos < head.size()) {
        if (!nextLine(line)) return Refuse(400, "bare CR or LF in a header field");
        if (++fields > bounds.maxHeaderCount) {
            return Refuse(431, "more than " + std::to_string(bounds.maxHeaderCount) + " header fields");
        }
        // A blank before the colon is refused too, since "Host " is not a token.
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || !IsToken(line.substr(0, colon))) {
            return Refuse(400, "malformed header field");  // also a folded line, which starts blank
        }
        const std::string_view name = line.substr(0, colon);
        const std::string_view value = Trim(line.substr(colon + 1));
        if (!std::all_of(value.begin(), value.end(), [](char c) { return IsValueChar(c); })) {
            return Refuse(400, "control character in a header field");
        }
        if (EqualsIgnoringCase(name, "Content-Length")) {
            // Even an equal repeat is refused, so the body's end never depends on which field is
            // believed.
            if (hasLength) return Refuse(400, "more than one Content-Length");
            if (!ReadLength(value, length)) return Refuse(400, "Content-Length is not a length");
            hasLength = true;
        } else if (EqualsIgnoringCase(name, "Transfer-Encoding")) {
            // Only noted here, so that the answer after the loop is the same whichever of the two
            // fields came first.
            hasCoding = true;
        } else if (EqualsIgnoringCase(name, "Expect")) {
            if (!EqualsIgnoringCase(value, "100-continue")) return Refuse(417, "only 100-continue is expected");
            verdict.expectContinue = true;
        }
    }
    if (hasCoding) {
        return hasLength ? Refuse(400, "both Transfer-Encoding and Content-Length")
                         : Refuse(411, "a body needs a Content-Length");
    }
    // Other methods without a length have an empty body; with one, their body is counted like any
    // other.
    if (!hasLength && MethodHasBody(method)) return Refuse(411, "a body needs a Content-Length");
    // Compared before the cast to size_t below, which could cut a large length short where size_t
    // is narrower.
    if (length > bounds.maxBodyBytes) {
        return Refuse(413, "body larger than " + std::to_string(bounds.maxBodyBytes) + " bytes");
    }
    verdict.state = State::Complete;
    verdict.bodyBytes = static_cast<std::size_t>(length);
    // Without a body there is nothing for the client to hold back, so no "100 Continue" is due.
    verdict.expectContinue = verdict.expectContinue && length > 0;
    return verdict;
}

}  // namespace VeriviServer
