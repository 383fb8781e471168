/*
 * Exercises the HTTP client against a real server process shared by the suite and against a
 * loopback server, new for each test, that fails, stalls or trickles. Completions wait in the
 * main-thread queue, so a callback fires only when the test drains it; Run and DrainUntil wrap
 * that loop. Tests that care about the moment of delivery watch PendingCount and drain by hand.
 * The broken-pipe test stands apart from the fixture and needs neither server.
 */
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "engine/app/MainThreadQueue.h"
#include "platform/http/HttpClient.h"
#include "tests/server/process/ServerProcess.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Platform::HttpClient;
using Platform::HttpResponse;
using Platform::HttpResultCategory;

// A loopback server of the test's own for what verivi-server never does: fail, stall, trickle.
class MisbehavingServer {
public:
    MisbehavingServer() {
        server_.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("broken", "text/plain");
        });
        server_.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            // Holds the request for up to 5 s, well past the 300 ms time-outs used against it. The
            // predicate absorbs spurious wake-ups and lets a handler that arrives after the
            // release return at once.
            released_.wait_for(lock, 5s, [this] { return release_; });
            res.set_content("late", "text/plain");
        });
        // Headers at once, then a byte every 50 ms for 3 s: never idle long, never done in time.
        server_.Get("/trickle", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [this](std::size_t offset, httplib::DataSink& sink) {
                std::unique_lock lock(mutex_);
                // offset is the number of bytes already sent, so with one byte per call the body
                // ends after 60. Otherwise wait_for returns false once 50 ms pass without a
                // release, and the next byte goes out; a release ends the body early.
                if (offset >= 60 || released_.wait_for(lock, 50ms, [this] { return release_; })) {
                    sink.done();
                    return true;
                }
                return sink.write("x", 1);
            });
        });
        server_.Get("/mixed-case", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("x-lower-case", "lower");
            res.set_header("X-UPPER-CASE", "upper");
            res.set_content("{}", "application/json");
        });
        server_.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
            // One byte over the cap is the smallest body that has to be refused.
            res.set_content(std::string(HttpClient::kMaxBodyBytes + 1, 'h'), "application/octet-stream");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        // Bound and listening already: requests wait in the backlog until the loop runs.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~MisbehavingServer() {
        {
            // Release comes before stop, because shutting down waits for handlers still running
            // and a stalled one could hold it for 5 s. The flag is set under the lock so that a
            // handler about to sleep can't miss the notification.
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
};

// A port on which nothing listens: bound and closed again, so no one else holds it now.
int ClosedPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    // The braces leave sin_port at zero, which makes bind choose a free port; getsockname then
    // reads back which one. If either call fails the function returns 0.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port = ntohs(address.sin_port);
    }
    close(fd);
    return port;
}

// Drains the main-thread queue until done() or the limit; the callbacks run here only.
template <class Done>
bool DrainUntil(Done done, std::chrono::milliseconds limit = 5000ms) {
    const auto deadline = Clock::now() + limit;
    while (Clock::now() < deadline) {
        // Drained before done() is asked, so a callback run by this pass counts at once. Once the
        // limit has passed there is no final drain or check.
        Engine::MainThreadQueue::Drain();
        if (done()) return true;
        std::this_thread::sleep_for(2ms);
    }
    return false;
}

// The server process is costly to start, so it is static and shared, and what one test stores
// there is visible to later ones. The client and the misbehaving server are ordinary members, new
// for each test.
class HttpClientTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new VeriviTest::TempDir();
        server_ = new VeriviTest::ServerProcess(dir_->Path());
    }
    static void TearDownTestSuite() {
        // The process works in the temporary directory, so it has to go before the directory does.
        delete server_;
        delete dir_;
    }
    void SetUp() override {
        // A failed assertion in SetUp skips the test body, so no test runs against a server that
        // didn't start.
        ASSERT_TRUE(server_->Started());
        // Throws out completions left by an earlier test; otherwise they would run inside this one
        // and upset checks on PendingCount.
        Engine::MainThreadQueue::Drain();
    }

    // One request to completion, with the response it answered.
    template <class Start>
    std::optional<HttpResponse> Run(Start start) {
        // Stays empty when no callback arrives within DrainUntil's limit, so callers assert on the
        // optional before they read it.
        std::optional<HttpResponse> answer;
        start([&](const HttpResponse& r) { answer = r; });
        DrainUntil([&] { return answer.has_value(); });
        return answer;
    }

    static VeriviTest::TempDir* dir_;
    static VeriviTest::ServerProcess* server_;
    HttpClient client_;
    MisbehavingServer misbehaving_;
};

VeriviTest::TempDir* HttpClientTest::dir_ = nullptr;
VeriviTest::ServerProcess* HttpClientTest::server_ = nullptr;

TEST_F(HttpClientTest, StatusFileIsOkWithHeadersFoundInAnyCase) {
    const auto r = Run([&](auto cb) { client_.Get(server_->BaseUrl() + "/status.json", 5000ms, cb); });
    ASSERT_TRUE(r);
    EXPECT_EQ(r->category, HttpResultCategory::Ok) << r->error;
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(nlohmann::json::parse(r->body), (nlohmann::json{{"status", "ok"}}));
    const auto date = r->headers.Find("Date");
    ASSERT_TRUE(date);
    EXPECT_EQ(r->headers.Find("date"), date);
    EXPECT_EQ(r->headers.Find("DATE"), date);
    // A prefix of a real header name finds nothing: the lookup ignores case but still compares the
    // whole name.
    EXPECT_FALSE(r->headers.Find("Dat"));

    // Here the spelling on the wire is known. Each lookup uses a different case from the one sent,
    // once from a lower-case header and once from an upper-case one.
    const auto mixed = Run([&](auto cb) { client_.Get(misbehaving_.Url("/mixed-case"), 5000ms, cb); });
    ASSERT_TRUE(mixed);
    EXPECT_EQ(mixed->headers.Find("X-Lower-Case"), "lower");
    EXPECT_EQ(mixed->headers.Find("x-upper-case"), "upper");
}

TEST_F(HttpClientTest, FailuresFallIntoTheirCategories) {
    struct Case {
        const char* what;
        std::string url;
        HttpResultCategory category;
        int status;
    };
    // Only an HttpError keeps the server's status. The other categories report 0, even for the
    // oversized body, whose headers did arrive. The two unusable URLs count as transfer failures,
    // not as a missing connection.
    const Case cases[] = {
        {"HTTP 500", misbehaving_.Url("/fail"), HttpResultCategory::HttpError, 500},
        {"HTTP 404", server_->BaseUrl() + "/no/such/file", HttpResultCategory::HttpError, 404},
        {"nothing listens", "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/status.json",
         HttpResultCategory::NoConnection, 0},
        {"not http", "ftp://127.0.0.1/status.json", HttpResultCategory::TransferFailure, 0},
        {"no host", "http:///status.json", HttpResultCategory::TransferFailure, 0},
        {"body over the cap", misbehaving_.Url("/huge"), HttpResultCategory::TransferFailure, 0},
    };
    for (const auto& c : cases) {
        const auto r = Run([&](auto cb) { client_.Get(c.url, 5000ms, cb); });
        ASSERT_TRUE(r) << c.what;
        EXPECT_EQ(r->category, c.category) << c.what << ": " << Platform::ToString(r->category);
        EXPECT_EQ(r->status, c.status) << c.what;
        EXPECT_FALSE(r->Ok()) << c.what;
        EXPECT_FALSE(r->error.empty()) << c.what;
    }
}

// The time-out covers the whole transfer: a server that says nothing and one that keeps sending
// a byte now and then both end at the deadline.
TEST_F(HttpClientTest, StallsAndTricklesTimeOutAtTheDeadline) {
    // Left alone, /stall would answer after 5 s and /trickle after about 3 s, so an end between
    // 300 ms and 1500 ms can only be the deadline. A limit on idle time alone would miss /trickle,
    // where a byte comes every 50 ms.
    for (const char* path : {"/stall", "/trickle"}) {
        const auto started = Clock::now();
        const auto r = Run([&](auto cb) { client_.Get(misbehaving_.Url(path), 300ms, cb); });
        const auto took = Clock::now() - started;
        ASSERT_TRUE(r) << path;
        EXPECT_EQ(r->category, HttpResultCategory::TimeOut) << path << ": " << r->error;
        EXPECT_GE(took, 300ms) << path;
        EXPECT_LT(took, 1500ms) << path;
    }
}

TEST_F(HttpClientTest, CompletionWaitsForTheMainThreadQueue) {
    // Atomic so that the count stays well defined even if the callback were to run on the
    // transfer's thread.
    std::atomic<int> calls{0};
    std::thread::id ranOn;
    client_.Get(server_->BaseUrl() + "/status.json", 5000ms, [&](const HttpResponse& r) {
        ranOn = std::this_thread::get_id();
        EXPECT_TRUE(r.Ok());
        ++calls;
    });
    const auto deadline = Clock::now() + 5s;
    // Watches the queue without draining it: the transfer gets to finish while its callback is
    // still held back.
    while (Engine::MainThreadQueue::PendingCount() == 0 && Clock::now() < deadline) {
        std::this_thread::sleep_for(2ms);
    }
    ASSERT_EQ(Engine::MainThreadQueue::PendingCount(), 1u);
    // Gives a callback that wrongly bypassed the queue time to show up in the count.
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(calls, 0) << "answered before the queue was drained";
    Engine::MainThreadQueue::Drain();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(HttpClientTest, ACancelledRequestNeverAnswers) {
    int calls = 0;
    // Cancelled while the transfer runs.
    const auto running = client_.Get(misbehaving_.Url("/stall"), 300ms, [&](const HttpResponse&) { ++calls; });
    // Long enough for the transfer to be under way, and well short of its 300 ms deadline.
    std::this_thread::sleep_for(50ms);
    client_.Cancel(running);
    // Cancelled when its answer already waits in the queue.
    const auto answered = client_.Get(server_->BaseUrl() + "/status.json", 5000ms,
                                      [&](const HttpResponse&) { ++calls; });
    const auto deadline = Clock::now() + 5s;
    while (Engine::MainThreadQueue::PendingCount() == 0 && Clock::now() < deadline) {
        std::this_thread::sleep_for(2ms);
    }
    // The transfer is over and its completion is queued, so cancelling has to work on the waiting
    // answer: the drain below must pass over it without calling back.
    client_.Cancel(answered);
    // Past the first one's deadline, and a request after both still answers.
    bool later = false;
    // If the first request still produced a time-out answer, it would be in the queue by now,
    // ahead of the one from the next request, and the drain would count it.
    std::this_thread::sleep_for(500ms);
    client_.Get(server_->BaseUrl() + "/status.json", 5000ms, [&](const HttpResponse&) { later = true; });
    EXPECT_TRUE(DrainUntil([&] { return later; }));
    EXPECT_EQ(calls, 0);
    // Cancelled requests must also leave the client's active set, not merely stay silent.
    EXPECT_TRUE(DrainUntil([&] { return client_.ActiveCount() == 0; }));
}

// The library writes requests with plain send(): when a cancelled transfer's socket is shut
// between its liveness check and its next write, that write meets a broken pipe. Once a client
// exists such a write must fail with EPIPE and leave the process running. The window is too
// narrow to hit on purpose, so the write is made here on a socket whose peer is gone, with the
// signal's default action back in place (a test server of this suite ignores it too).
TEST(HttpClientBrokenPipe, AWriteToAPeerThatIsGoneFailsInsteadOfEndingTheProcess) {
    // Has to come before the client is made: the client's construction is what must replace the
    // default action, and the other order would undo it.
    std::signal(SIGPIPE, SIG_DFL);
    HttpClient client;
    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    close(pair[1]);
    // Cleared so that the value checked below can only come from this send.
    errno = 0;
    const char byte = 'x';
    // The flags are 0, as in a plain write, so nothing in the call itself holds the signal back.
    // With the default action still in force the process would end here instead of returning -1.
    EXPECT_EQ(send(pair[0], &byte, 1, 0), -1);
    EXPECT_EQ(errno, EPIPE);
    close(pair[0]);
}

TEST_F(HttpClientTest, DestroyingTheClientEndsItsTransfersSilently) {
    int calls = 0;
    const auto started = Clock::now();
    {
        // The inner block ends the client's life while its three requests are still stalled.
        HttpClient shortLived;
        for (int i = 0; i < 3; ++i) {
            shortLived.Get(misbehaving_.Url("/stall"), 5000ms, [&](const HttpResponse&) { ++calls; });
        }
        std::this_thread::sleep_for(50ms);
    }
    // Both the stall and the request time-out last 5 s, so finishing in under 2 s shows that the
    // destructor aborts its transfers and doesn't wait them out.
    EXPECT_LT(Clock::now() - started, 2s);
    std::this_thread::sleep_for(50ms);
    // A completion queued before or during the destruction would run here, after its client is
    // gone, and raise the count.
    Engine::MainThreadQueue::Drain();
    EXPECT_EQ(calls, 0);
}

TEST_F(HttpClientTest, JsonPostsCarryTheBearerToken) {
    // The steps form a chain: the log-in goes out with an empty token, its sessionToken authorises
    // the write, and the read with the same token must return what was written.
    const auto login = Run([&](auto cb) {
        client_.PostJson(server_->BaseUrl() + "/account/login/custom",
                         R"({"customId":"platform-test-device"})", "", 5000ms, cb);
    });
    ASSERT_TRUE(login);
    ASSERT_EQ(login->category, HttpResultCategory::Ok) << login->error << " " << login->body;
    const std::string token = nlohmann::json::parse(login->body)["sessionToken"];

    const auto write = Run([&](auto cb) {
        // The stored value is a string that happens to contain JSON, hence the double escaping. It
        // comes back as the text {"coins":5} and not as an object.
        client_.PostJson(server_->BaseUrl() + "/account/data",
                         R"({"data":{"RevaroPlayerData":"{\"coins\":5}"}})", token, 5000ms, cb);
    });
    ASSERT_TRUE(write);
    EXPECT_EQ(write->category, HttpResultCategory::Ok) << write->body;

    const auto read = Run([&](auto cb) {
        client_.GetAuthorized(server_->BaseUrl() + "/account/data", token, 5000ms, cb);
    });
    ASSERT_TRUE(read);
    EXPECT_EQ(nlohmann::json::parse(read->body)["data"]["RevaroPlayerData"], R"({"coins":5})");

    // The same address with a token the log-in didn't issue. The refusal is an ordinary HttpError
    // with its status kept, so a caller can tell a 401 from a lost connection.
    const auto refused = Run([&](auto cb) {
        client_.PostJson(server_->BaseUrl() + "/account/data", R"({"data":{"k":"v"}})",
                         std::string(64, '0'), 5000ms, cb);
    });
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->category, HttpResultCategory::HttpError);
    EXPECT_EQ(refused->status, 401);
}

TEST_F(HttpClientTest, PicturesDownloadSideBySide) {
    const auto social = Run([&](auto cb) {
        client_.PostJson(server_->BaseUrl() + "/social/login", R"({"name":"Picture Test"})", "", 5000ms, cb);
    });
    ASSERT_TRUE(social && social->Ok());
    const std::string token = nlohmann::json::parse(social->body)["accessToken"];
    // The picture's address is taken from the profile answer, so the downloads below depend on
    // both calls having succeeded.
    const auto me = Run([&](auto cb) {
        client_.GetAuthorized(server_->BaseUrl() + "/social/me?fields=name,picture.type(large)", token,
                              5000ms, cb);
    });
    ASSERT_TRUE(me && me->Ok());
    const std::string url = nlohmann::json::parse(me->body)["picture"]["data"]["url"];

    // Sized once and never resized: each callback holds a reference to its slot, and a
    // reallocation would leave it dangling.
    std::vector<std::optional<HttpResponse>> pictures(3);
    for (auto& slot : pictures) {
        // All three requests start before anything is drained, so they are in flight together.
        client_.DownloadTexture(url, 5000ms, [&slot](const HttpResponse& r) { slot = r; });
    }
    ASSERT_TRUE(DrainUntil([&] {
        return std::all_of(pictures.begin(), pictures.end(), [](const auto& p) { return p.has_value(); });
    }));
    for (const auto& p : pictures) {
        EXPECT_EQ(p->category, HttpResultCategory::Ok) << p->error;
        // The fixed eight-byte signature that opens a PNG file.
        EXPECT_EQ(p->body.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
        // Identical bytes in the three slots show that parallel transfers don't mix their bodies.
        EXPECT_EQ(p->body, pictures[0]->body);
    }

    // The first test gets this same file with status 200, so the failure comes from the content:
    // DownloadTexture accepts only a body that is a picture.
    const auto notAPicture = Run([&](auto cb) {
        client_.DownloadTexture(server_->BaseUrl() + "/status.json", 5000ms, cb);
    });
    ASSERT_TRUE(notAPicture);
    EXPECT_EQ(notAPicture->category, HttpResultCategory::TransferFailure);
}

}  // namespace
