/*
 * Checks how RequestGate::Judge sorts raw request bytes into complete, incomplete or refused, with
 * no socket or server involved. A table of whole requests runs through one parameterized test
 * under the default bounds. Two further tests feed a request in growing prefixes, with the scan
 * position kept between calls, and replace the default bounds with small ones.
 */
#include <gtest/gtest.h>

#include <string>

#include "server/http/RequestGate.h"

namespace {

using VeriviServer::RequestBounds;
using VeriviServer::RequestGate;
using State = RequestGate::State;

// Starts the scan at 0 on each call, so cases share no state. The byte-by-byte test calls Judge
// directly because it must keep that position.
RequestGate::Verdict JudgeWhole(const std::string& bytes, const RequestBounds& bounds = {}) {
    std::size_t scanned = 0;
    return RequestGate::Judge(bytes, scanned, bounds);
}

// Only the fields that fit the expected state are checked, so the 0 given as status for complete
// and incomplete cases is a filler.
struct Case {
    const char* what;
    std::string bytes;
    State state;
    int status;            // refused
    std::size_t body = 0;  // complete
};

// GoogleTest finds this by argument lookup and names the case in its output instead of dumping the
// struct's raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

// Fields(2) gives "X-0: v\r\nX-1: v\r\n". The blank line that ends the head is left to the caller.
std::string Fields(int count) {
    std::string fields;
    for (int i = 0; i < count; ++i) fields += "X-" + std::to_string(i) + ": v\r\n";
    return fields;
}

// A literal's bytes, NULs included.
template <std::size_t N>
std::string Bytes(const char (&text)[N]) {
    // The array length is needed because a plain conversion stops at the first NUL, turning "GET
    // /a\0b" into "GET /a". The 1 taken off is the literal's own terminator.
    return std::string(text, N - 1);
}

class Framing : public ::testing::TestWithParam<Case> {};

TEST_P(Framing, JudgesTheRequestBeforeAnyHandler) {
    const Case& c = GetParam();
    const auto verdict = JudgeWhole(c.bytes);
    EXPECT_EQ(verdict.state, c.state) << verdict.reason;
    if (c.state == State::Refused) {
        EXPECT_EQ(verdict.status, c.status);
        EXPECT_FALSE(verdict.reason.empty());
    }
    if (c.state == State::Complete) {
        // The head includes its closing blank line: "GET / HTTP/1.0" is 14 bytes, so headBytes is
        // 18.
        EXPECT_EQ(verdict.headBytes, c.bytes.find("\r\n\r\n") + 4);
        // This is the declared length, not what has arrived: the case at the cap expects 1048576
        // though no body byte follows its head.
        EXPECT_EQ(verdict.bodyBytes, c.body);
    }
}

// Neighbouring rows pin down the limits: 1048576 bytes of body pass and 1048577 give 413; 64
// fields pass and 65 give 431. Two equal lengths are still refused, and chunked with a length
// gives 400 where chunked alone gives 411. The "still coming" rows must be refused rather than
// incomplete, so an oversized head is turned away without waiting for its end. In the last row the
// slash makes the target 8193 bytes, one over 8 KiB.
INSTANTIATE_TEST_SUITE_P(
    Table, Framing,
    ::testing::Values(
        Case{"plain GET", "GET /status.json HTTP/1.1\r\nHost: a\r\n\r\n", State::Complete, 0},
        Case{"POST with a body", "POST /x HTTP/1.1\r\nContent-Length: 12\r\n\r\n{\"a\":\"bcd\"}", State::Complete, 0, 12},
        Case{"HTTP/1.0", "GET / HTTP/1.0\r\n\r\n", State::Complete, 0},
        Case{"names in any case, blanks around values", "POST / HTTP/1.1\r\ncontent-length:\t 3 \r\n\r\nabc",
             State::Complete, 0, 3},
        Case{"obs-text in a value", "GET / HTTP/1.1\r\nX-Name: caf\xc3\xa9\r\n\r\n", State::Complete, 0},
        Case{"head not yet ended", "GET / HTTP/1.1\r\nHost: a\r\n", State::Incomplete, 0},
        Case{"nothing yet", "", State::Incomplete, 0},
        Case{"POST without a length", "POST /account/data HTTP/1.1\r\n\r\n", State::Refused, 411},
        Case{"PUT without a length", "PUT /x HTTP/1.1\r\n\r\n", State::Refused, 411},
        Case{"chunked body", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", State::Refused, 411},
        Case{"chunked and a length", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\nContent-Length: 3\r\n\r\n",
             State::Refused, 400},
        Case{"two lengths", "POST / HTTP/1.1\r\nContent-Length: 3\r\nContent-Length: 3\r\n\r\n", State::Refused, 400},
        Case{"negative length", "POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", State::Refused, 400},
        Case{"length with a unit", "POST / HTTP/1.1\r\nContent-Length: 12abc\r\n\r\n", State::Refused, 400},
        Case{"length beyond 64 bits", "POST / HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n",
             State::Refused, 400},
        Case{"empty length", "POST / HTTP/1.1\r\nContent-Length:\r\n\r\n", State::Refused, 400},
        Case{"length beyond the cap", "POST / HTTP/1.1\r\nContent-Length: 1048577\r\n\r\n", State::Refused, 413},
        Case{"length at the cap", "POST / HTTP/1.1\r\nContent-Length: 1048576\r\n\r\n", State::Complete, 0, 1048576},
        Case{"NUL in a value", Bytes("GET / HTTP/1.1\r\nAuthorization: Bearer a\0b\r\n\r\n"), State::Refused, 400},
        Case{"NUL in the target", Bytes("GET /a\0b HTTP/1.1\r\n\r\n"), State::Refused, 400},
        Case{"bare LF ends a field", "GET / HTTP/1.1\r\nA: b\nC: d\r\n\r\n", State::Refused, 400},
        Case{"bare CR inside a field", "GET / HTTP/1.1\r\nA: b\rC: d\r\n\r\n", State::Refused, 400},
        Case{"folded field", "GET / HTTP/1.1\r\nA: b\r\n c\r\n\r\n", State::Refused, 400},
        Case{"field without a colon", "GET / HTTP/1.1\r\nAb\r\n\r\n", State::Refused, 400},
        Case{"blank in a field name", "GET / HTTP/1.1\r\nContent Length: 3\r\n\r\n", State::Refused, 400},
        Case{"no version", "GET /\r\n\r\n", State::Refused, 400},
        Case{"blank target", "GET  HTTP/1.1\r\n\r\n", State::Refused, 400},
        Case{"HTTP/2", "GET / HTTP/2.0\r\n\r\n", State::Refused, 505},
        Case{"not HTTP", "GET / SPDY/3.1\r\n\r\n", State::Refused, 400},
        Case{"empty request line", "\r\n\r\n", State::Refused, 400},
        Case{"expects something else", "POST / HTTP/1.1\r\nContent-Length: 1\r\nExpect: 200-ok\r\n\r\n",
             State::Refused, 417},
        Case{"64 fields", "GET / HTTP/1.1\r\n" + Fields(64) + "\r\n", State::Complete, 0},
        Case{"65 fields", "GET / HTTP/1.1\r\n" + Fields(65) + "\r\n", State::Refused, 431},
        Case{"one huge field, ended", "GET / HTTP/1.1\r\nX: " + std::string(20000, 'a') + "\r\n\r\n", State::Refused, 431},
        Case{"one huge field, still coming", "GET / HTTP/1.1\r\nX: " + std::string(20000, 'a'), State::Refused, 431},
        Case{"huge target, still coming", "GET /" + std::string(20000, 'a'), State::Refused, 414},
        Case{"target beyond 8 KiB", "GET /" + std::string(8192, 'a') + " HTTP/1.1\r\n\r\n", State::Refused, 414}));

// A request that arrives byte by byte is judged the same as one that arrives whole, and the search
// for the head's end resumes where it stopped.
TEST(RequestGate, ByteByByteArrivalGivesTheSameVerdict) {
    const std::string request = "POST /account/data HTTP/1.1\r\nContent-Length: 2\r\nExpect: 100-continue\r\n\r\n{}";
    // Lives outside the loop because Judge updates it and reads it again on the next, longer
    // prefix.
    std::size_t scanned = 0;
    RequestGate::Verdict verdict;
    std::size_t at = 0;
    for (; at < request.size(); ++at) {
        verdict = RequestGate::Judge(std::string_view(request).substr(0, at + 1), scanned, {});
        if (verdict.state != State::Incomplete) break;
    }
    // The head is 72 bytes, so the loop must stop at index 71, before either body byte is seen.
    // Had no prefix been decided, at would be 74 and this would fail.
    EXPECT_EQ(at + 1, request.find("\r\n\r\n") + 4);
    EXPECT_EQ(verdict.state, State::Complete);
    EXPECT_EQ(verdict.bodyBytes, 2u);
    EXPECT_TRUE(verdict.expectContinue);
    // The last incomplete prefix held 71 bytes, and the scan position must still stand there.
    EXPECT_EQ(scanned, at);
}

TEST(RequestGate, BoundsAreTheServersToChoose) {
    RequestBounds small;
    small.maxHeadBytes = 64;
    small.maxHeaderCount = 2;
    small.maxBodyBytes = 10;
    // This head is only 42 bytes, 16 for the request line, 8 for each field and 2 for the blank
    // line, so the refusal comes from the count of 3, not from the size.
    EXPECT_EQ(JudgeWhole("GET / HTTP/1.1\r\n" + Fields(3) + "\r\n", small).status, 431);
    EXPECT_EQ(JudgeWhole("POST / HTTP/1.1\r\nContent-Length: 11\r\n\r\n", small).status, 413);
    // The head is 78 bytes, over the 64 allowed, while the target is just 61; hence 431 and not
    // 414.
    EXPECT_EQ(JudgeWhole("GET /" + std::string(60, 'a') + " HTTP/1.1\r\n\r\n", small).status, 431);
    // Exactly two fields in 34 bytes: a count equal to the bound is still accepted.
    EXPECT_EQ(JudgeWhole("GET / HTTP/1.1\r\n" + Fields(2) + "\r\n", small).state, State::Complete);
}

}  // namespace
