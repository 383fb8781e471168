/*
 * Exercises the account routes of a real server process over HTTP, from log-in and keyed data to
 * refusals, deletion and restarts. Guest logs in and returns a Session, whose token ReadAll and
 * Write then send as the bearer header; that token, not an account id in the request, selects the
 * account. Each fixture test has its own server on its own temporary directory, so ids such as
 * device-1 start unused every time. The restart test runs its servers itself, because it needs two
 * in turn on one directory.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tests/server/support/Http.h"

namespace {

using namespace VeriviTest;
using nlohmann::json;

struct Session {
    std::string accountId;
    std::string token;
    bool newlyCreated = false;
};

// Logs in with a custom id, creating the account if the id is new. The check is an EXPECT because
// gtest's ASSERT macros need a function returning void; a refused log-in is therefore recorded and
// the test goes on with whatever fields the reply had, empty where absent.
Session Guest(const ServerProcess& server, const std::string& customId) {
    const auto reply = Post(server, "/account/login/custom", json{{"customId", customId}});
    EXPECT_EQ(reply.status, 200) << reply.body;
    return {reply.json.value("accountId", ""), reply.json.value("sessionToken", ""),
            reply.json.value("newlyCreated", false)};
}

// Returns the account's whole data object. The reply is const, so "data" is looked up without
// being inserted and has to be present.
json ReadAll(const ServerProcess& server, const Session& s) {
    const auto reply = Get(server, "/account/data", Bearer(s.token));
    EXPECT_EQ(reply.status, 200) << reply.body;
    return reply.json["data"];
}

// Sends only the keys given and leaves the status to the caller. Keys not named keep their stored
// values.
int Write(const ServerProcess& server, const Session& s, const json& data) {
    return Post(server, "/account/data", json{{"data", data}}, Bearer(s.token)).status;
}

class Accounts : public ::testing::Test {
protected:
    void SetUp() override {
        server_ = std::make_unique<ServerProcess>(dir_.Path());
        ASSERT_TRUE(server_->Started());
    }
    const ServerProcess& server() const { return *server_; }

    // Declared before the server, so it is destroyed after it and the directory outlasts the
    // process using it.
    TempDir dir_;
    std::unique_ptr<ServerProcess> server_;
};

TEST_F(Accounts, CustomIdCreatesTheAccountOnceAndFindsItAfter) {
    const auto first = Guest(server(), "device-1");
    EXPECT_TRUE(first.newlyCreated);
    EXPECT_EQ(first.accountId.size(), 16u);
    EXPECT_EQ(first.token.size(), 64u);

    const auto again = Guest(server(), "device-1");
    EXPECT_FALSE(again.newlyCreated);
    EXPECT_EQ(again.accountId, first.accountId);
    // Every log-in issues a new token, even when it finds an existing account.
    EXPECT_NE(again.token, first.token);

    const auto other = Guest(server(), "device-2");
    EXPECT_TRUE(other.newlyCreated);
    EXPECT_NE(other.accountId, first.accountId);

    // Without creation a missing account is an error, an existing one is entered.
    EXPECT_EQ(Post(server(), "/account/login/custom",
                   json{{"customId", "device-3"}, {"createAccount", false}}).status, 404);
    const auto existing = Post(server(), "/account/login/custom",
                               json{{"customId", "device-1"}, {"createAccount", false}});
    // With creation switched off, the known id still logs in and reaches the same account.
    EXPECT_EQ(existing.status, 200);
    EXPECT_EQ(existing.json.value("accountId", ""), first.accountId);
}

TEST_F(Accounts, UserDataIsWrittenByKeyAndReadWhole) {
    const auto s = Guest(server(), "device-1");
    EXPECT_TRUE(ReadAll(server(), s).empty());
    ASSERT_EQ(Write(server(), s, {{"RevaroPlayerData", R"({"coins":500})"},
                                 {"PlayerProfileData", R"({"playerName":"A"})"}}), 200);
    // Names one key of the two, so the read below shows both effects: coins go from 500 to 750 and
    // the profile stays. The values are JSON text stored as strings, not nested objects.
    ASSERT_EQ(Write(server(), s, {{"RevaroPlayerData", R"({"coins":750})"}}), 200);
    // The parentheses around the expected value keep the macro from splitting the braced list at
    // its commas.
    EXPECT_EQ(ReadAll(server(), s), (json{{"RevaroPlayerData", R"({"coins":750})"},
                                          {"PlayerProfileData", R"({"playerName":"A"})"}}));

    const auto session = Get(server(), "/account/session", Bearer(s.token));
    EXPECT_EQ(session.status, 200);
    EXPECT_EQ(session.json, (json{{"loggedIn", true}, {"accountId", s.accountId}}));
    const auto info = Get(server(), "/account/info?accountId=" + s.accountId, Bearer(s.token));
    EXPECT_EQ(info.status, 200);
    EXPECT_EQ(info.json.value("accountId", ""), s.accountId);
    EXPECT_EQ(info.json.value("kind", ""), "guest");
}

TEST_F(Accounts, ATokenReachesOnlyItsOwnAccount) {
    const auto a = Guest(server(), "device-a");
    const auto b = Guest(server(), "device-b");
    ASSERT_EQ(Write(server(), a, {{"RevaroPlayerData", "a"}}), 200);
    ASSERT_EQ(Write(server(), b, {{"RevaroPlayerData", "b"}}), 200);
    EXPECT_EQ(ReadAll(server(), a), (json{{"RevaroPlayerData", "a"}}));
    EXPECT_EQ(ReadAll(server(), b), (json{{"RevaroPlayerData", "b"}}));

    // Naming the other account anywhere changes nothing: the session decides.
    EXPECT_EQ(Get(server(), "/account/info?accountId=" + a.accountId, Bearer(b.token)).status, 404);
    EXPECT_EQ(Post(server(), "/account/data",
                   json{{"data", {{"RevaroPlayerData", "x"}}}, {"accountId", a.accountId}},
                   Bearer(b.token)).status, 200);
    // The write above named the first account but landed in the second, and this read, naming the
    // first again, still returns the second's data.
    EXPECT_EQ(Get(server(), "/account/data?accountId=" + a.accountId, Bearer(b.token)).json["data"],
              (json{{"RevaroPlayerData", "x"}}));
    EXPECT_EQ(Post(server(), "/account/delete-guest", json{{"accountId", a.accountId}},
                   Bearer(b.token)).status, 200);
    // The first account still holds its own value, so neither the write nor the deletion that
    // named it touched it. The deletion removed the caller instead, whose token is refused below.
    EXPECT_EQ(ReadAll(server(), a), (json{{"RevaroPlayerData", "a"}}));
    EXPECT_EQ(Get(server(), "/account/data", Bearer(b.token)).status, 401);
}

TEST_F(Accounts, MissingOrBadTokensAreRefused) {
    const auto s = Guest(server(), "device-1");
    std::string unknown = s.token;
    // Changes one character and keeps the length: a token starting with 7 now starts with a, one
    // starting with a now starts with b. It looks genuine but was never issued.
    unknown[0] = unknown[0] == 'a' ? 'b' : 'a';
    // In order: no header, a token never issued, one of the wrong shape, a good one with a
    // character too many, the wrong scheme, no scheme, and two headers at once. Headers is a
    // multimap, so both entries of the last case are sent, and the good token coming first does
    // not rescue the request.
    const httplib::Headers refused[] = {
        {},
        Bearer(unknown),
        Bearer("not-a-token"),
        Bearer(s.token + "0"),
        {{"Authorization", "Basic " + s.token}},
        {{"Authorization", s.token}},
        {{"Authorization", "Bearer " + s.token}, {"Authorization", "Bearer " + unknown}},
    };
    // The write carries a valid body, so its 401 can only come from the token and not from a
    // complaint about the data.
    for (std::size_t i = 0; i < std::size(refused); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Get(server(), "/account/data", refused[i]).status, 401);
        EXPECT_EQ(Post(server(), "/account/data", json{{"data", {{"k", "v"}}}}, refused[i]).status, 401);
        EXPECT_EQ(Get(server(), "/account/session", refused[i]).status, 401);
        EXPECT_EQ(Get(server(), "/account/info", refused[i]).status, 401);
        EXPECT_EQ(Post(server(), "/account/delete-guest", json::object(), refused[i]).status, 401);
    }
    // The good token still works and the account is still empty, so none of the refused writes or
    // deletions took effect.
    EXPECT_TRUE(ReadAll(server(), s).empty());
}

TEST_F(Accounts, OversizeAndMalformedWritesAreRefusedWhole) {
    const auto s = Guest(server(), "device-1");
    // Exactly 262,144 characters, the largest value accepted; one more is refused below.
    const std::string maxValue(256 * 1024, 'v');
    EXPECT_EQ(Write(server(), s, {{"big", maxValue}}), 200);

    struct Case {
        const char* what;
        std::string body;
        int status;
    };
    json tooManyKeys = json::object();
    // These 64 keys would fit an empty account, but "big" is already stored, so the request would
    // bring it to 65.
    for (int i = 0; i < 64; ++i) tooManyKeys["key" + std::to_string(i)] = "v";
    // Several cases pair a good key with the bad one, so a write applied in part would show up in
    // the final read. The four values of 256 KiB are each allowed alone, but together they fill 1
    // MiB before any JSON around them is counted.
    const Case cases[] = {
        {"value over 256 KiB", json{{"data", {{"ok", "v"}, {"big", maxValue + "v"}}}}.dump(), 400},
        {"request over 1 MiB",
         json{{"data", {{"a", maxValue}, {"b", maxValue}, {"c", maxValue}, {"d", maxValue}}}}.dump(),
         413},
        {"account over 64 keys", json{{"data", tooManyKeys}}.dump(), 413},
        {"value not text", json{{"data", {{"ok", "v"}, {"n", 5}}}}.dump(), 400},
        {"key with a slash", json{{"data", {{"ok", "v"}, {"a/b", "v"}}}}.dump(), 400},
        {"empty data", json{{"data", json::object()}}.dump(), 400},
        {"not JSON", "{\"data\":", 400},
    };
    // The bodies are sent as ready text, since one of them is cut off and could not be built as a
    // json value.
    for (const auto& c : cases) {
        EXPECT_EQ(Post(server(), "/account/data", c.body, Bearer(s.token)).status, c.status) << c.what;
    }
    // Nothing of a refused request was kept.
    EXPECT_EQ(ReadAll(server(), s), (json{{"big", maxValue}}));

    // An empty id, one of 129 characters, one with a blank and one with quote and semicolon are
    // each refused before any account is made.
    for (const std::string& id : {std::string(), std::string(129, 'x'), std::string("a b"),
                                  std::string("x';--")}) {
        EXPECT_EQ(Post(server(), "/account/login/custom", json{{"customId", id}}).status, 400) << id;
    }
}

TEST_F(Accounts, AGuestDeletesOnlyItselfAndASocialAccountCannot) {
    const auto guest = Guest(server(), "device-1");
    ASSERT_EQ(Write(server(), guest, {{"RevaroPlayerData", "g"}}), 200);
    const auto other = Guest(server(), "device-2");
    ASSERT_EQ(Write(server(), other, {{"RevaroPlayerData", "o"}}), 200);

    EXPECT_EQ(Post(server(), "/account/delete-guest", json::object(), Bearer(guest.token)).status, 200);
    EXPECT_EQ(Get(server(), "/account/session", Bearer(guest.token)).status, 401);
    // The same id after deletion gives a fresh account with a new accountId and no data; nothing
    // is revived.
    const auto again = Guest(server(), "device-1");
    EXPECT_TRUE(again.newlyCreated);
    EXPECT_NE(again.accountId, guest.accountId);
    EXPECT_TRUE(ReadAll(server(), again).empty());
    EXPECT_EQ(ReadAll(server(), other), (json{{"RevaroPlayerData", "o"}}));

    const auto social = Post(server(), "/social/login", json{{"name", "Asha"}});
    ASSERT_EQ(social.status, 200);
    // A social log-in takes two steps: the access token from the social route is exchanged here
    // for a session token, and only the latter works on the account routes.
    const auto login = Post(server(), "/account/login/social",
                            json{{"accessToken", social.json["accessToken"]}});
    ASSERT_EQ(login.status, 200);
    const std::string token = login.json["sessionToken"];
    // The answer is 403 and not 401 because the token is good but this kind of account may not be
    // deleted here. The session stays usable afterwards.
    EXPECT_EQ(Post(server(), "/account/delete-guest", json::object(), Bearer(token)).status, 403);
    EXPECT_EQ(Get(server(), "/account/session", Bearer(token)).status, 200);
}

// A clean stop and a crash alike keep what was written, sessions included.
TEST(AccountsRestart, DataSurvivesTheServer) {
    for (const bool crash : {false, true}) {
        SCOPED_TRACE(crash ? "killed" : "stopped");
        TempDir dir;
        Session s;
        {
            // Lives in an inner scope, so the first server is gone before the second opens the
            // same directory.
            ServerProcess server(dir.Path());
            ASSERT_TRUE(server.Started());
            s = Guest(server, "device-1");
            ASSERT_EQ(Write(server, s, {{"RevaroPlayerData", "kept"}}), 200);
            if (crash) {
                server.Kill();
            } else {
                EXPECT_TRUE(server.Stop());
            }
        }
        ServerProcess server(dir.Path());
        ASSERT_TRUE(server.Started());
        // Uses the token from before the restart without logging in again, which is what proves
        // that sessions are stored on disk.
        EXPECT_EQ(ReadAll(server, s), (json{{"RevaroPlayerData", "kept"}}));
        const auto again = Guest(server, "device-1");
        EXPECT_FALSE(again.newlyCreated);
        EXPECT_EQ(again.accountId, s.accountId);
    }
}

}  // namespace
