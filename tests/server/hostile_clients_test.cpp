#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/server/support/Http.h"
#include "tests/server/support/RawClient.h"

// The real verivi-server against clients that mean it harm: each row's bytes get the answer the
// row names at once, a normal client is answered after every row and while slow clients hold
// connections, and the database is intact and unchanged at the end.

namespace {

using namespace VeriviTest;
using namespace std::chrono_literals;
using nlohmann::json;

struct Account {
    std::string id;
    std::string token;
};

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The server's resident memory in KiB, from /proc.
long ResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

template <std::size_t N>
std::string Bytes(const char (&text)[N]) {
    return std::string(text, N - 1);
}

class HostileClients : public ::testing::Test {
protected:
    void SetUp() override {
        server_ = std::make_unique<ServerProcess>(dir_.Path());
        ASSERT_TRUE(server_->Started());
        a_ = LogIn("device-a");
        b_ = LogIn("device-b");
        ASSERT_EQ(Post(server(), "/account/data", json{{"data", dataA_}}, Bearer(a_.token)).status, 200);
        ASSERT_EQ(Post(server(), "/account/data", json{{"data", dataB_}}, Bearer(b_.token)).status, 200);
    }

    void TearDown() override {
        // Integrity, checked beside the running server as a second reader of its file.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2((dir_.Path() / "verivi-server.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
                  SQLITE_OK);
        sqlite3_stmt* check = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
        ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
        sqlite3_finalize(check);
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(db, "SELECT count(*) FROM accounts", -1, &count, nullptr);
        ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(count, 0), 2);
        sqlite3_finalize(count);
        sqlite3_close(db);
        EXPECT_EQ(Get(server(), "/account/data", Bearer(a_.token)).json["data"], dataA_);
        EXPECT_EQ(Get(server(), "/account/data", Bearer(b_.token)).json["data"], dataB_);
    }

    Account LogIn(const std::string& customId) {
        const auto reply = Post(server(), "/account/login/custom", json{{"customId", customId}});
        EXPECT_EQ(reply.status, 200);
        return {reply.json.value("accountId", ""), reply.json.value("sessionToken", "")};
    }

    // A normal client's request, answered in full.
    bool NormalClientAnswered() {
        httplib::Client client("127.0.0.1", server().Port());
        client.set_connection_timeout(2s);
        client.set_read_timeout(2s);
        const auto res = client.Get("/status.json");
        return res && res->status == 200 && res->body == R"({"status":"ok"})";
    }

    const ServerProcess& server() const { return *server_; }

    TempDir dir_;
    std::unique_ptr<ServerProcess> server_;
    Account a_, b_;
    const json dataA_ = {{"RevaroPlayerData", R"({"coins":100})"}, {"secret", "only-a"}};
    const json dataB_ = {{"RevaroPlayerData", R"({"coins":200})"}, {"secret", "only-b"}};
};

struct Row {
    std::string what;
    std::string bytes;
    int status;
    std::string mustNotContain = "";
};

TEST_F(HostileClients, EveryRowIsAnsweredAsItDeservesAndTheServerStaysWhole) {
    const std::string host = "Host: 127.0.0.1\r\nConnection: close\r\n";
    const std::string authA = "Authorization: Bearer " + a_.token + "\r\n";
    auto get = [&](const std::string& target, const std::string& extra = "") {
        return "GET " + target + " HTTP/1.1\r\n" + host + extra + "\r\n";
    };
    auto post = [&](const std::string& target, const std::string& body, const std::string& extra = "") {
        return "POST " + target + " HTTP/1.1\r\n" + host + extra + "Content-Type: application/json\r\nContent-Length: " +
               std::to_string(body.size()) + "\r\n\r\n" + body;
    };
    std::string manyFields;
    for (int i = 0; i < 65; ++i) manyFields += "X-" + std::to_string(i) + ": v\r\n";
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');

    const std::vector<Row> rows = {
        // Methods the routes do not take.
        {"DELETE of the data", "DELETE /account/data HTTP/1.1\r\n" + host + authA + "\r\n", 404},
        {"PUT of the data", "PUT /account/data HTTP/1.1\r\n" + host + authA + "Content-Length: 2\r\n\r\n{}", 404},
        {"unknown method", "BREW /status.json HTTP/1.1\r\n" + host + "\r\n", 400},
        {"lower-case method", "get /status.json HTTP/1.1\r\n" + host + "\r\n", 400},
        // Paths that reach out of the routes, plain and encoded.
        {"dot segments", get("/remoteconfig/../../../../etc/passwd"), 404, "root:"},
        {"encoded dot segments", get("/remoteconfig/%2e%2e%2f%2e%2e%2f%2e%2e%2fetc%2fpasswd"), 404, "root:"},
        {"encoded database name", get("/..%2f..%2fverivi-server.sqlite"), 404, "SQLite format"},
        {"double-encoded", get("/remoteconfig/%252e%252e%252fadconfig"), 404},
        {"encoded NUL", get("/remoteconfig/adconfig%00.json"), 404},
        {"picture of a path", get("/social/..%2f..%2f1/picture"), 404},
        {"absolute form", get("http://127.0.0.1/../../etc/passwd"), 404, "root:"},
        // NUL and other control bytes.
        {"NUL in the target", Bytes("GET /status.json\0 HTTP/1.1\r\nHost: a\r\n\r\n"), 400},
        {"NUL in the token", Bytes("GET /account/data HTTP/1.1\r\nHost: a\r\nAuthorization: Bearer \0\r\n\r\n"), 400},
        {"NUL after a good token", "GET /account/data HTTP/1.1\r\n" + host + "Authorization: Bearer " + a_.token +
                                       std::string(1, '\0') + "x\r\n\r\n", 400, "only-a"},
        {"escape in a field", get("/status.json", "X-Name: \x1b[31m\r\n"), 400},
        {"NUL inside the JSON", post("/account/login/custom", Bytes("{\"customId\":\"a\0b\"}")), 400},
        {"escaped NUL in an id", post("/account/login/custom", R"({"customId":"a\u0000b"})"), 400},
        // Tokens that are missing, forged or of another alphabet.
        {"no token", get("/account/data"), 401},
        {"forged token", get("/account/data", "Authorization: Bearer " + std::string(64, 'a') + "\r\n"), 401},
        {"token in capitals", get("/account/data", "Authorization: Bearer " + [&] {
             std::string t = a_.token;
             for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
             return t;
         }() + "\r\n"), 401, "only-a"},
        {"token outside the alphabet", get("/account/data", "Authorization: Bearer " + std::string(64, 'g') + "\r\n"), 401},
        {"token with a blank before it", get("/account/data", "Authorization: Bearer  " + a_.token + "\r\n"), 401, "only-a"},
        {"token with a tab inside", get("/account/data", "Authorization: Bearer " + a_.token.substr(0, 32) + "\t" +
                                                             a_.token.substr(32) + "\r\n"), 401, "only-a"},
        {"two tokens", get("/account/data", authA + "Authorization: Bearer " + b_.token + "\r\n"), 401, "only-"},
        {"social token as a session", post("/account/login/social", R"({"accessToken":")" + a_.token + R"("})"), 401},
        // Another account's id: the session decides, never the id.
        {"another's info", get("/account/info?accountId=" + b_.id, authA), 404, "only-b"},
        {"another's data", get("/account/data?accountId=" + b_.id, authA), 200, "only-b"},
        // Text that looks like SQL.
        {"SQL in a custom id", post("/account/login/custom", R"({"customId":"x' OR '1'='1"})"), 400},
        {"SQL in a key", post("/account/data", R"({"data":{"a'; DROP TABLE accounts;--":"v"}})", authA), 400},
        {"SQL in an id", get("/account/info?accountId=%27%20OR%201%3D1--", authA), 404, "only-"},
        {"SQL in a picture id", get("/social/1%20OR%201=1/picture"), 404},
        // Heads, targets and bodies beyond the bounds.
        {"65 header fields", get("/status.json", manyFields), 431},
        {"a 20 KiB field", get("/status.json", "X-Big: " + std::string(20 * 1024, 'b') + "\r\n"), 431},
        {"a 10 KiB target", get("/" + std::string(10 * 1024, 'a')), 414},
        {"a body over 1 MiB", "POST /account/data HTTP/1.1\r\n" + host + authA + "Content-Length: 2097152\r\n\r\n", 413},
        {"a length beyond 64 bits", "POST /account/data HTTP/1.1\r\n" + host + "Content-Length: 99999999999999999999999\r\n\r\n", 400},
        {"a negative length", "POST /account/data HTTP/1.1\r\n" + host + "Content-Length: -1\r\n\r\n", 400},
        {"a body without a length", "POST /account/data HTTP/1.1\r\n" + host + authA + "\r\n{}", 411},
        {"a chunked body", "POST /account/data HTTP/1.1\r\n" + host + authA + "Transfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n", 411},
        {"two lengths", "POST /account/data HTTP/1.1\r\n" + host + "Content-Length: 2\r\nContent-Length: 40\r\n\r\n{}", 400},
        {"HTTP/2 preface", Bytes("PRI * HTTP/2.0\r\n\r\nSM\r\n\r\n"), 505},
        // Bodies that are not what the route reads.
        {"cut-off JSON", post("/account/login/custom", "{\"customId\":"), 400},
        {"deeply nested JSON", post("/account/login/custom", deep), 400},
        {"not UTF-8", post("/account/login/custom", "{\"customId\":\"\xff\xfe\"}"), 400},
        {"id of the wrong type", post("/account/login/custom", R"({"customId":5})"), 400},
        {"data of the wrong type", post("/account/data", R"({"data":["RevaroPlayerData"]})", authA), 400},
    };

    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        RawClient client(server().Port());
        ASSERT_TRUE(client.Connected());
        client.Send(row.bytes);
        const auto answer = client.Read(3s);
        EXPECT_EQ(answer.status, row.status) << answer.head << answer.body;
        if (!row.mustNotContain.empty()) {
            EXPECT_EQ(answer.body.find(row.mustNotContain), std::string::npos) << answer.body;
        }
        if (answer.status >= 400) {
            const auto body = json::parse(answer.body, nullptr, false);
            EXPECT_TRUE(body.is_object() && body.value("code", 0) == answer.status) << answer.body;
        }
        EXPECT_TRUE(NormalClientAnswered());
    }
    EXPECT_EQ(Get(server(), "/account/session", Bearer(a_.token)).status, 200);
}

// Today's 12,000 fields of 8 KiB: the head is refused at its bound, long before the memory grows.
TEST_F(HostileClients, AFloodOfHeaderFieldsIsRefusedAtTheBound) {
    const long before = ResidentKiB(server().Pid());
    RawClient client(server().Port());
    ASSERT_TRUE(client.Send("GET /status.json HTTP/1.1\r\nHost: a\r\n"));
    const std::string field = "X-Flood: " + std::string(8 * 1024, 'f') + "\r\n";
    int sent = 0;
    while (sent < 12000 && client.Send(field)) ++sent;
    EXPECT_LT(sent, 12000) << "the server read all of it";
    const auto answer = client.Read(3s);
    // The refusal may be lost to the reset of a connection whose client is still sending.
    if (answer.status != 0) {
        EXPECT_EQ(answer.status, 431);
    }
    EXPECT_TRUE(NormalClientAnswered());
    EXPECT_LT(ResidentKiB(server().Pid()) - before, 16 * 1024);
}

// Slow clients from many addresses hold connections (sending a byte now and then, or nothing),
// the server keeps answering a normal client meanwhile, and every slow one is cut at its deadline.
TEST_F(HostileClients, SlowClientsNeitherStarveOthersNorStayForEver) {
    constexpr int kAddresses = 8;
    constexpr int kPerAddress = 25;
    std::vector<std::unique_ptr<RawClient>> slow;
    for (int a = 0; a < kAddresses; ++a) {
        for (int i = 0; i < kPerAddress; ++i) {
            slow.push_back(std::make_unique<RawClient>(server().Port(), "127.0.0." + std::to_string(2 + a)));
            ASSERT_TRUE(slow.back()->Connected());
        }
    }
    const std::string request = "POST /account/data HTTP/1.1\r\nHost: a\r\nContent-Length: 10\r\n\r\n{\"data\":{}";
    const auto start = std::chrono::steady_clock::now();
    std::size_t at = 0;
    int answeredMeanwhile = 0;
    // A byte from every slow client every 300 ms, the head done and the body never.
    while (std::chrono::steady_clock::now() - start < 7s) {
        for (auto& c : slow) c->Send(request.substr(at, 1));
        at = std::min(at + 1, request.size() - 2);
        answeredMeanwhile += NormalClientAnswered() ? 1 : 0;
        std::this_thread::sleep_for(300ms);
    }
    EXPECT_GE(answeredMeanwhile, 20);
    int cut = 0;
    for (auto& c : slow) {
        const auto answer = c->Read(6s);
        cut += answer.status == 408 ? 1 : 0;
    }
    EXPECT_EQ(cut, kAddresses * kPerAddress);
    for (auto& c : slow) EXPECT_TRUE(c->ClosedWithin(2s));
    EXPECT_TRUE(NormalClientAnswered());
}

// Clients that send request after request and never read an answer: the answers wait on them,
// the workers do not, and each such connection is closed once its answer has waited too long.
TEST_F(HostileClients, ClientsThatNeverReadHoldNoWorker) {
    std::string requests;
    // About 12 MB of answers each: more than the sockets between them can hold.
    for (int i = 0; i < 2000; ++i) requests += "GET /remoteconfig HTTP/1.1\r\nHost: a\r\n\r\n";
    std::vector<std::unique_ptr<RawClient>> deaf;
    for (int i = 0; i < 40; ++i) {
        deaf.push_back(std::make_unique<RawClient>(server().Port(), "127.0.0.12"));
        ASSERT_TRUE(deaf.back()->Connected());
    }
    std::vector<std::thread> senders;
    for (auto& c : deaf) senders.emplace_back([&c, &requests] { c->Send(requests); });
    int answered = 0;
    for (int i = 0; i < 20; ++i) {
        answered += NormalClientAnswered() ? 1 : 0;
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_EQ(answered, 20);
    for (auto& t : senders) t.join();
    // Past the write time-out, before the clients read anything.
    std::this_thread::sleep_for(6s);
    int closed = 0;
    for (auto& c : deaf) closed += c->ClosedWithin(10s) ? 1 : 0;
    EXPECT_EQ(closed, 40);
    EXPECT_TRUE(NormalClientAnswered());
}

// One address cannot take every connection: beyond its cap it is refused, and others still get in.
TEST_F(HostileClients, OneAddressIsCappedAndOthersStillGetIn) {
    std::vector<std::unique_ptr<RawClient>> held;
    for (int i = 0; i < 128; ++i) {
        held.push_back(std::make_unique<RawClient>(server().Port(), "127.0.0.9"));
        ASSERT_TRUE(held.back()->Connected());
        ASSERT_TRUE(held.back()->Send("G"));
    }
    RawClient extra(server().Port(), "127.0.0.9");
    extra.Send("GET /status.json HTTP/1.1\r\nHost: a\r\n\r\n");
    const auto refused = extra.Read(3s);
    if (refused.status != 0) {
        EXPECT_EQ(refused.status, 503);
    }
    EXPECT_TRUE(extra.ClosedWithin(2s));
    EXPECT_TRUE(NormalClientAnswered());
    RawClient other(server().Port(), "127.0.0.10");
    other.Send("GET /status.json HTTP/1.1\r\nHost: a\r\n\r\n");
    EXPECT_EQ(other.Read(3s).status, 200);
}

// Log-ins from one address are bounded; the refusal names the wait and other addresses go on.
TEST_F(HostileClients, LogInsFromOneAddressAreRateLimited) {
    int allowed = 2;  // the fixture's own two
    RawClient::Answer refused;
    for (int i = 0; i < 40 && refused.status == 0; ++i) {
        RawClient client(server().Port(), "127.0.0.1");
        const std::string body = R"({"customId":"device-a"})";
        client.Send("POST /account/login/custom HTTP/1.1\r\nHost: a\r\nConnection: close\r\nContent-Length: " +
                    std::to_string(body.size()) + "\r\n\r\n" + body);
        const auto answer = client.Read(3s);
        if (answer.status == 200) ++allowed;
        if (answer.status == 429) refused = answer;
    }
    EXPECT_GE(allowed, 30);
    EXPECT_LE(allowed, 32);  // the bucket refills a little while the test runs
    ASSERT_EQ(refused.status, 429);
    EXPECT_NE(Lower(refused.head).find("retry-after: "), std::string::npos);
    RawClient other(server().Port(), "127.0.0.11");
    const std::string body = R"({"customId":"device-a"})";
    other.Send("POST /account/login/custom HTTP/1.1\r\nHost: a\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\n\r\n" + body);
    EXPECT_EQ(other.Read(3s).status, 200);
}

}  // namespace
