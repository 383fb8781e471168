#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "tests/flow/startup/support/StartupPhone.h"

// The game's start-up, headless and paced in real time so that its checks run as on a phone,
// against a server of the test's own that answers one crafted way: the game stays up, goes on
// with its checks, and writes the failure to its log.

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using StartupTest::StartupPhone;

std::string Now() {
    char text[40];
    const std::time_t t = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&t, &utc);
    std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &utc);
    return text;
}

// A well-formed answer of every section, from the authored files.
std::string AllSections() {
    nlohmann::json sections = nlohmann::json::object();
    for (const auto& entry : fs::directory_iterator(fs::path(VERIVI_SOURCE_ASSETS) / "remoteconfig")) {
        std::ifstream in(entry.path());
        sections[entry.path().stem().string()] = nlohmann::json::parse(in);
    }
    return nlohmann::json{{"sections", sections}, {"errors", nlohmann::json::object()}}.dump();
}

using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

void Json(httplib::Response& res, const std::string& body) {
    res.set_header("Date", Now());
    res.set_content(body, "application/json");
}

// What the server answers by default: what a good server would, so that the game reaches the one
// reader a case spoils.
std::map<std::string, Handler> GoodAnswers() {
    const std::string sections = AllSections();
    return {
        {"/status.json", [](const httplib::Request&, httplib::Response& res) { Json(res, R"({"status":"ok"})"); }},
        {"/remoteconfig", [sections](const httplib::Request&, httplib::Response& res) { Json(res, sections); }},
        {"/account/login/custom",
         [](const httplib::Request&, httplib::Response& res) {
             Json(res, R"({"accountId":"0123456789ABCDEF","sessionToken":")" + std::string(64, 'a') +
                           R"(","newlyCreated":false})");
         }},
        {"/account/data", [](const httplib::Request&, httplib::Response& res) { Json(res, R"({"data":{}})"); }},
    };
}

// Set when a test's server stops, so that a trickling answer ends with it.
std::atomic<bool> g_stopping{false};

// A body that drips out a byte at a time, slower than any of the game's time-outs.
void Trickle(httplib::Response& res) {
    res.set_header("Date", Now());
    res.set_chunked_content_provider("application/json", [](std::size_t offset, httplib::DataSink& sink) {
        if (offset > 200 || g_stopping) return false;
        std::this_thread::sleep_for(200ms);
        return sink.write("{", 1);
    });
}

struct Case {
    const char* name;
    std::map<std::string, Handler> spoilt;  // path -> answer, over the good ones
    const char* logged;                     // what the game's log must show
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::vector<Case> Cases() {
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    const std::string tenMiB(10 * 1024 * 1024, ' ');
    auto all = [](Handler h) {
        std::map<std::string, Handler> every;
        for (const char* path : {"/status.json", "/remoteconfig", "/account/login/custom", "/account/data"}) every[path] = h;
        return every;
    };
    return {
        {"WrongTypes",
         {{"/account/login/custom",
           [](const httplib::Request&, httplib::Response& res) {
               Json(res, R"({"accountId":"0123456789ABCDEF","sessionToken":")" + std::string(64, 'a') +
                             R"(","newlyCreated":"yes"})");
           }}},
         "newlyCreated is not true or false"},
        {"WrongTypedSections",
         {{"/remoteconfig",
           [](const httplib::Request&, httplib::Response& res) { Json(res, R"({"sections":[1,2],"errors":"none"})"); }}},
         "Fetch encountered an error."},
        {"HugeAge",
         {{"/status.json",
           [](const httplib::Request&, httplib::Response& res) {
               res.set_header("Age", "99999999999999999999");
               Json(res, R"({"status":"ok"})");
           }}},
         "is not believable"},
        {"HugeRetryAfter",
         {{"/remoteconfig",
           [](const httplib::Request&, httplib::Response& res) {
               res.status = 429;
               res.set_header("Retry-After", "9223372036854775807");
               Json(res, "{}");
           }}},
         "is capped at 3600"},
        {"Garbage", all([deep](const httplib::Request&, httplib::Response& res) { Json(res, "\xff\x00<html>" + deep); }),
         "Fetch encountered an error."},
        {"Trickle", all([](const httplib::Request&, httplib::Response& res) { Trickle(res); }), "no answer within"},
        {"TenMiBBody", all([tenMiB](const httplib::Request&, httplib::Response& res) { Json(res, "{" + tenMiB + "}"); }),
         "response body over the cap"},
    };
}

class BadServer : public ::testing::TestWithParam<Case> {};

TEST_P(BadServer, TheGameStaysUpAndLogsTheFailure) {
    std::map<std::string, Handler> answers = GoodAnswers();
    for (const auto& [path, handler] : GetParam().spoilt) answers[path] = handler;
    std::atomic<int> checks{0};
    httplib::Server server;
    for (const auto& [path, handler] : answers) {
        const bool status = path == "/status.json";
        auto counted = [handler, status, &checks](const httplib::Request& req, httplib::Response& res) {
            if (status) ++checks;
            handler(req, res);
        };
        server.Get(path, counted);
        server.Post(path, counted);
    }
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    {
        StartupPhone phone(StartupTest::ReturningGuest, "http://127.0.0.1:" + std::to_string(port));
        phone.Launch();
        EXPECT_TRUE(phone.WaitInRealTime([&] { return phone.log.Contains(GetParam().logged); }, 40))
            << "the log lacks: " << GetParam().logged;
        // The game goes on: frames run and the connection check keeps asking.
        const int before = checks;
        phone.WaitInRealTime([] { return false; }, 7);
        EXPECT_GT(checks.load(), before);
    }
    g_stopping = true;
    server.stop();
    serving.join();
    g_stopping = false;
}

INSTANTIATE_TEST_SUITE_P(Answers, BadServer, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& c) { return std::string(c.param.name); });

}  // namespace
