/*
 * Checks how the account client and its error reader cope with replies of many shapes. A case
 * first sets the reply on CannedServer, then calls the client and pumps until the callback has
 * stored a result. The data test needs a logged-in client, so it serves a good log-in answer
 * before it swaps in the bad body. The last test uses no network and hands AccountErrorFrom a
 * response built by hand.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/MainThreadQueue.h"
#include "tests/platform/support/PumpUntil.h"
#include "engine/log/Debug.h"
#include "platform/accounts/AccountClient.h"

// The account client against a server of the test's own that answers whatever a case says: an
// answer of the wrong shape is a failed call with a log line, never an exception.

namespace {

using namespace std::chrono_literals;
using Platform::AccountClient;

// Gives the same answer to each GET and POST whatever the path, so the cases don't depend on the
// client's endpoints. Handlers run on the server's threads while the test changes the answer, so
// status_ and body_ are touched only under mutex_.
class CannedServer {
public:
    CannedServer() {
        auto answer = [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            res.status = status_;
            res.set_content(body_, "application/json");
        };
        server_.Post(".*", answer);
        server_.Get(".*", answer);
        // The system picks a free port, and it is bound before the thread starts, so Url() is
        // valid as soon as the constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~CannedServer() {
        // The listening loop ends only when the server is stopped; joining first would wait
        // forever.
        server_.stop();
        thread_.join();
    }
    void Answer(int status, std::string body) {
        std::lock_guard lock(mutex_);
        status_ = status;
        body_ = std::move(body);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    int status_ = 200;
    std::string body_;
};

using PlatformTest::PumpUntil;

Platform::AccountLoginResult LogIn(AccountClient& client) {
    std::optional<Platform::AccountLoginResult> result;
    client.LoginWithCustomID("device-1", true, [&](const Platform::AccountLoginResult& r) { result = r; });
    EXPECT_TRUE(PumpUntil([&] { return result.has_value(); }));
    // If no answer came, the expectation above has already failed; the default result lets the
    // caller go on without reading an empty optional.
    return result.value_or(Platform::AccountLoginResult{});
}

// Nested(2) is {"a":[[]]}. The brackets balance, so the text is valid JSON and depth is its only
// difficulty: at 100000 levels a reader that recurses without a limit could exhaust its stack.
std::string Nested(int depth) { return "{\"a\":" + std::string(depth, '[') + std::string(depth, ']') + "}"; }

// Has no outer braces, so that a case can append further members before closing the object.
const std::string kGood = R"("accountId":"A1B2C3D4E5F60718","sessionToken":"tok")";

TEST(AccountClientAnswers, ALogInAnswerOfTheWrongShapeIsAFailedLogIn) {
    struct Case {
        std::string body;
        const char* logged;
    };
    // The first three bodies carry a good id and token, so newlyCreated alone makes them fail. An
    // explicit null is refused too, while a missing member is accepted, as the next test shows.
    const Case cases[] = {
        {"{" + kGood + R"(,"newlyCreated":"yes"})", "newlyCreated is not true or false"},
        {"{" + kGood + R"(,"newlyCreated":1})", "newlyCreated is not true or false"},
        {"{" + kGood + R"(,"newlyCreated":null})", "newlyCreated is not true or false"},
        {R"({"accountId":5,"sessionToken":"tok"})", "no account id or session token"},
        {R"({"accountId":"A","sessionToken":true})", "no account id or session token"},
        {R"({"accountId":"A","sessionToken":""})", "no account id or session token"},
        {R"(["accountId","sessionToken"])", "no account id or session token"},
        {"<html>maintenance</html>", "no account id or session token"},
        {Nested(100000), "no account id or session token"},
    };
    CannedServer server;
    for (const Case& c : cases) {
        // Cut short because the deeply nested body is over 200000 characters long and would flood
        // a failure report.
        SCOPED_TRACE(c.body.substr(0, 80));
        server.Answer(200, c.body);
        // A new client for each case, so that the logged-in check can't be answered by state from
        // an earlier one.
        AccountClient client(server.Url(), 5000ms);
        Engine::LogCapture log;
        const auto result = LogIn(client);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error.error, "InvalidAnswer");
        EXPECT_FALSE(client.IsClientLoggedIn());
        EXPECT_TRUE(log.Contains(c.logged));
    }
}

TEST(AccountClientAnswers, AWellFormedLogInAnswerIsRead) {
    CannedServer server;
    // The third pair adds nothing to the body: an absent newlyCreated reads as false and the
    // log-in still succeeds.
    for (const auto& [created, expected] : {std::pair{std::string(R"(,"newlyCreated":true)"), true},
                                            std::pair{std::string(R"(,"newlyCreated":false)"), false},
                                            std::pair{std::string(), false}}) {
        server.Answer(200, "{" + kGood + created + "}");
        AccountClient client(server.Url(), 5000ms);
        const auto result = LogIn(client);
        EXPECT_TRUE(result.ok) << created;
        EXPECT_EQ(result.accountId, "A1B2C3D4E5F60718");
        EXPECT_EQ(result.newlyCreated, expected) << created;
        EXPECT_TRUE(client.IsClientLoggedIn());
    }
}

TEST(AccountClientAnswers, ADataAnswerOfTheWrongShapeIsAFailedRead) {
    CannedServer server;
    // In turn: an entry that is not a string, data as text, data as an array, no data member, no
    // JSON at all, and nested JSON that has no data member either.
    const std::vector<std::string> bodies = {R"({"data":{"RevaroPlayerData":5}})", R"({"data":"text"})",
                                             R"({"data":[]})", R"({"values":{}})", "not json", Nested(1000)};
    for (const std::string& body : bodies) {
        SCOPED_TRACE(body.substr(0, 80));
        server.Answer(200, "{" + kGood + "}");
        AccountClient client(server.Url(), 5000ms);
        ASSERT_TRUE(LogIn(client).ok);
        server.Answer(200, body);
        // Starts after the log-in, so a matching line can only come from the read.
        Engine::LogCapture log;
        std::optional<Platform::AccountDataResult> result;
        client.GetUserData([&](const Platform::AccountDataResult& r) { result = r; });
        ASSERT_TRUE(PumpUntil([&] { return result.has_value(); }));
        EXPECT_FALSE(result->ok);
        EXPECT_TRUE(result->data.empty());
        EXPECT_EQ(result->error.error, "InvalidAnswer");
        EXPECT_TRUE(log.Contains("the data read could not be read"));
    }
}

// An error body is the service's own report when it has the expected shape; members of another
// type are shown as their JSON or left to the transport's words.
TEST(AccountClientAnswers, ErrorBodiesOfAnyShapeGiveAReport) {
    Platform::HttpResponse response;
    response.status = 400;
    response.category = Platform::HttpResultCategory::HttpError;
    response.error = "HTTP 400";
    // The number and the array can't serve as error and errorMessage, so both fall back. In
    // errorDetails, "two" keeps its text without quotes, 1 and the object become their JSON text,
    // and the lone true under c becomes a list of one.
    response.body = R"({"error":5,"errorMessage":["x"],"errorDetails":{"a":[1,"two",{"b":null}],"c":true}})";
    const auto report = Platform::AccountErrorFrom(response);
    EXPECT_EQ(report.code, 400);
    EXPECT_EQ(report.error, "HTTP error");
    EXPECT_EQ(report.errorMessage, "HTTP 400");
    EXPECT_EQ(report.errorDetails.at("a"), (std::vector<std::string>{"1", "two", R"({"b":null})"}));
    EXPECT_EQ(report.errorDetails.at("c"), (std::vector<std::string>{"true"}));

    // Invalid UTF-8, excessive depth, and errorDetails as an array where an object is expected:
    // each leaves the details empty instead of throwing.
    for (const std::string& body : std::vector<std::string>{"\xff\xfe", Nested(100000), R"({"errorDetails":[1]})"}) {
        response.body = body;
        const auto fallback = Platform::AccountErrorFrom(response);
        EXPECT_EQ(fallback.error, "HTTP error");
        EXPECT_TRUE(fallback.errorDetails.empty());
    }
}

}  // namespace
