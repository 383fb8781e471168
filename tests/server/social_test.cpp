/*
 * Starts a server process for each test and checks its social log-in, profile, picture and account
 * log-in over HTTP. A name posted to the social log-in gives a user id and an access token. That
 * token then goes either as a bearer header to the profile query or in the body of the account
 * log-in, which answers with a session token of its own. Each test has its own directory and
 * server, so users and accounts made in one are not seen in another.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <regex>

#include "tests/server/support/Http.h"

namespace {

using namespace VeriviTest;
using nlohmann::json;

class Social : public ::testing::Test {
protected:
    // The assertion here keeps the test body from running against a server that did not start.
    void SetUp() override {
        server_ = std::make_unique<ServerProcess>(dir_.Path());
        ASSERT_TRUE(server_->Started());
    }
    const ServerProcess& server() const { return *server_; }

    // Declared before server_, so the directory outlives the process object that uses it.
    TempDir dir_;
    std::unique_ptr<ServerProcess> server_;
};

TEST_F(Social, LogInGraphQueryAndPicture) {
    // The spaces around the name are there to be trimmed; the one inside it must stay.
    const auto login = Post(server(), "/social/login", json{{"name", "  Asha Rao "}});
    ASSERT_EQ(login.status, 200) << login.body;
    const std::string token = login.json["accessToken"];
    const std::string id = login.json["userId"];
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9]{16}"))) << id;
    EXPECT_EQ(login.json["name"], "Asha Rao");

    const auto me = Get(server(), "/social/me?fields=name,picture.type(large)", Bearer(token));
    ASSERT_EQ(me.status, 200) << me.body;
    EXPECT_EQ(me.json["id"], id);
    EXPECT_EQ(me.json["name"], "Asha Rao");
    const std::string url = me.json["picture"]["data"]["url"];
    EXPECT_EQ(url, server().BaseUrl() + "/social/" + id + "/picture?type=large");

    // The profile gives a full URL while Get wants a path, so the base is cut off. No token is
    // sent: the picture can be had without one.
    const auto picture = Get(server(), url.substr(server().BaseUrl().size()));
    ASSERT_EQ(picture.status, 200);
    EXPECT_EQ(picture.headers.find("Content-Type")->second, "image/png");
    ASSERT_GT(picture.body.size(), 8u);
    EXPECT_EQ(picture.body.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    // SDL reads straight from picture.body without copying it, so the reply must live until the
    // decoding is done. The 1 passed to IMG_Load_RW makes it close the stream, even when decoding
    // fails.
    SDL_RWops* in = SDL_RWFromConstMem(picture.body.data(), static_cast<int>(picture.body.size()));
    SDL_Surface* decoded = IMG_Load_RW(in, 1);
    ASSERT_NE(decoded, nullptr) << IMG_GetError();
    EXPECT_EQ(decoded->w, 200);
    EXPECT_EQ(decoded->h, 200);
    SDL_FreeSurface(decoded);

    // Only the fields asked for, and the id always.
    EXPECT_EQ(Get(server(), "/social/me?fields=name", Bearer(token)).json,
              (json{{"id", id}, {"name", "Asha Rao"}}));
}

TEST_F(Social, SameNameSameUserAndEachUserItsOwnPicture) {
    const auto first = Post(server(), "/social/login", json{{"name", "Asha"}});
    const auto again = Post(server(), "/social/login", json{{"name", "Asha"}});
    const auto other = Post(server(), "/social/login", json{{"name", "Ravi"}});
    ASSERT_EQ(first.status, 200);
    // The name decides the user: equal names give one id, while each log-in still hands out a new
    // token.
    EXPECT_EQ(again.json["userId"], first.json["userId"]);
    EXPECT_NE(again.json["accessToken"], first.json["accessToken"]);
    EXPECT_NE(other.json["userId"], first.json["userId"]);
    // Both tokens of the same user work.
    for (const auto* reply : {&first, &again}) {
        EXPECT_EQ(Get(server(), "/social/me?fields=name", Bearer(reply->json["accessToken"])).json["name"],
                  "Asha");
    }
}

TEST_F(Social, AccountLogInWithTheSocialToken) {
    const auto social = Post(server(), "/social/login", json{{"name", "Asha"}});
    ASSERT_EQ(social.status, 200);
    const auto first = Post(server(), "/account/login/social", json{{"accessToken", social.json["accessToken"]}});
    ASSERT_EQ(first.status, 200);
    EXPECT_TRUE(first.json["newlyCreated"].get<bool>());

    // A later social log-in of the same user (new token) reaches the same account.
    const auto relog = Post(server(), "/social/login", json{{"name", "Asha"}});
    // The account hangs on the social user and not on the token, so a token the account log-in has
    // not met before still finds the first account.
    const auto second = Post(server(), "/account/login/social", json{{"accessToken", relog.json["accessToken"]}});
    ASSERT_EQ(second.status, 200);
    EXPECT_FALSE(second.json["newlyCreated"].get<bool>());
    EXPECT_EQ(second.json["accountId"], first.json["accountId"]);
    const auto info = Get(server(), "/account/info", Bearer(second.json["sessionToken"]));
    EXPECT_EQ(info.json["kind"], "social");
    EXPECT_EQ(info.json["socialId"], social.json["userId"]);

    // A guest with the same text as custom id is another account.
    const auto guest = Post(server(), "/account/login/custom", json{{"customId", social.json["userId"]}});
    // The social id used as a custom id must not open the social account, or anyone who knows the
    // id could enter it.
    EXPECT_NE(guest.json["accountId"], first.json["accountId"]);

    // A token of 64 characters that was not given out, a number where text belongs, and a token of
    // the wrong kind all get 401.
    EXPECT_EQ(Post(server(), "/account/login/social", json{{"accessToken", std::string(64, 'a')}}).status, 401);
    EXPECT_EQ(Post(server(), "/account/login/social", json{{"accessToken", 5}}).status, 401);
    EXPECT_EQ(Post(server(), "/account/login/social",
                   json{{"accessToken", first.json["sessionToken"]}}).status, 401)
        << "a session token is not a social token";
}

TEST_F(Social, RefusesBadNamesTokensFieldsAndIds) {
    // Empty, nothing left after trimming, 65 characters, a line break inside, and two values that
    // are not text.
    for (const json& name : {json(""), json("   "), json(std::string(65, 'n')), json("a\nb"),
                             json(7), json(nullptr)}) {
        EXPECT_EQ(Post(server(), "/social/login", json{{"name", name}}).status, 400) << name;
    }
    const auto login = Post(server(), "/social/login", json{{"name", "Asha"}});
    const std::string token = login.json["accessToken"];
    EXPECT_EQ(Get(server(), "/social/me?fields=name").status, 401);
    EXPECT_EQ(Get(server(), "/social/me?fields=name", Bearer(std::string(64, 'f'))).status, 401);
    // With a good token the unknown field is what is refused, hence 400 and not 401.
    EXPECT_EQ(Get(server(), "/social/me?fields=email", Bearer(token)).status, 400);
    // Sixteen digits have the form of an id but belong to nobody here, so the answer is 404. A
    // real id with an unknown size gets 400 below.
    EXPECT_EQ(Get(server(), "/social/1234567890123456/picture?type=large").status, 404);
    EXPECT_EQ(Get(server(), "/social/../picture").status, 404);
    EXPECT_EQ(Get(server(), "/social/" + login.json["userId"].get<std::string>() + "/picture?type=tiny").status,
              400);
}

}  // namespace
