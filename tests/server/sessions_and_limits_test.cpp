/*
 * Runs the rate limiter and the session rules of the account store inside the test process,
 * without starting a server. Both take their time from a lambda that reads a variable of the test,
 * so adding to that variable moves the clock and nothing has to sleep. The limiter tests spend and
 * refill turns for one address at a time. The session tests log in or write rows by hand, then
 * look a token up at chosen ages in a database of their own.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

#include "server/accounts/AccountStore.h"
#include "server/common/RateLimit.h"
#include "server/common/Tokens.h"
#include "server/storage/Database.h"
#include "tests/server/process/ServerProcess.h"

namespace {

using VeriviServer::AccountStore;
using VeriviServer::Database;
using VeriviServer::RateLimit;

constexpr std::int64_t kDay = 24 * 60 * 60;

TEST(RateLimit, ABurstThenTheRefillRateForEachAddressAlone) {
    auto now = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
    RateLimit limit(3, 6, [&] { return now; });  // a turn every 10 s
    // The clock stands still here, so the three turns are the whole burst and the fourth call
    // finds nothing refilled.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(limit.Allow("10.0.0.1")) << i;
    EXPECT_FALSE(limit.Allow("10.0.0.1"));
    EXPECT_EQ(limit.SecondsUntilAllowed("10.0.0.1"), 10);
    EXPECT_TRUE(limit.Allow("10.0.0.2"));

    // Nine seconds earn nine tenths of a turn, which is not enough. The refused call must not cost
    // what has been earned: one second more completes the turn, and just one call gets through.
    now += std::chrono::seconds(9);
    EXPECT_FALSE(limit.Allow("10.0.0.1"));
    EXPECT_EQ(limit.SecondsUntilAllowed("10.0.0.1"), 1);
    now += std::chrono::seconds(1);
    EXPECT_TRUE(limit.Allow("10.0.0.1"));
    EXPECT_FALSE(limit.Allow("10.0.0.1"));

    // A long pause fills the bucket, never beyond the burst.
    now += std::chrono::hours(5);
    // Five hours at 6 turns a minute would come to 1800, yet three pass and the fourth is refused.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(limit.Allow("10.0.0.1")) << i;
    EXPECT_FALSE(limit.Allow("10.0.0.1"));
}

TEST(RateLimit, AFloodOfAddressesIsForgottenOnceOwedNothing) {
    auto now = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
    RateLimit limit(2, 60, [&] { return now; });
    for (int i = 0; i < 10000; ++i) EXPECT_TRUE(limit.Allow(std::to_string(i) + ".flood"));
    // The first address, long refilled, is a stranger again; a throttled one is still throttled.
    EXPECT_TRUE(limit.Allow("held"));
    // Spends the second and last turn of the burst, so the next call is refused although 10000
    // other addresses came before it.
    EXPECT_TRUE(limit.Allow("held"));
    EXPECT_FALSE(limit.Allow("held"));
    EXPECT_TRUE(limit.Allow("0.flood"));
}

class Sessions : public ::testing::Test {
protected:
    // Must stay above db_, whose initializer uses its path; members are also destroyed in reverse
    // order, so the database goes before its directory.
    VeriviTest::TempDir dir_;
    // In seconds, like kDay.
    std::int64_t now_ = 1'800'000'000;
    Database db_{(dir_.Path() / "server.sqlite").string()};
};

// Thirty days without use end a session; any use inside them starts the thirty days again.
TEST_F(Sessions, EndAfterThirtyDaysWithoutUseAndRenewOnUse) {
    AccountStore store(db_, [this] { return now_; });
    const auto login = store.LogInWithCustomId("device-1", true);
    ASSERT_TRUE(login.has_value());
    const std::string token = login->sessionToken;

    now_ += 29 * kDay;
    EXPECT_TRUE(store.AccountForSession(token).has_value());
    // This is day 58 after the log-in, past thirty days from the making, so it passes only because
    // the look-up on day 29 counted as a use.
    now_ += 29 * kDay;
    EXPECT_TRUE(store.AccountForSession(token).has_value()) << "the use 29 days ago renewed it";
    now_ += 30 * kDay + 1;
    EXPECT_FALSE(store.AccountForSession(token).has_value());
    // Back to one second after the last good use, an age that would pass if age alone decided. The
    // refusal shows that the failed look-up ended the session.
    now_ -= 30 * kDay;
    EXPECT_FALSE(store.AccountForSession(token).has_value()) << "an ended session is gone for good";

    // The account itself stays: a new log-in enters it with a new session.
    const auto again = store.LogInWithCustomId("device-1", false);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->account.id, login->account.id);
    EXPECT_TRUE(store.AccountForSession(again->sessionToken).has_value());
}

// A file from before sessions ended counts each session as last used when it was made.
TEST_F(Sessions, AnOlderFileKeepsItsSessionsForThirtyDaysFromTheirMaking) {
    const std::string token = VeriviServer::Tokens::NewToken();
    {
        // The block lets go of the lock and the statements before the store is made on the same
        // database. The tables must exist by then, with created_at as the sessions' one time
        // column, so that the store meets the older layout.
        auto lock = db_.Lock();
        db_.Exec("CREATE TABLE accounts (id TEXT PRIMARY KEY, kind INTEGER NOT NULL, custom_id_hash TEXT UNIQUE,"
                 " social_id TEXT UNIQUE, created_at INTEGER NOT NULL)");
        db_.Exec("CREATE TABLE sessions (token_hash TEXT PRIMARY KEY, account_id TEXT NOT NULL REFERENCES"
                 " accounts(id) ON DELETE CASCADE, created_at INTEGER NOT NULL)");
        VeriviServer::Statement account(db_, "INSERT INTO accounts VALUES ('0123456789ABCDEF', 1, 'h', NULL, ?1)");
        account.Bind(1, now_).Run();
        VeriviServer::Statement session(db_, "INSERT INTO sessions VALUES (?1, '0123456789ABCDEF', ?2)");
        // The table holds the token's hash; the plain token stays with the test, which presents it
        // later.
        session.Bind(1, VeriviServer::Tokens::Sha256Hex(token)).Bind(2, now_).Run();
    }
    const std::int64_t made = now_;
    AccountStore store(db_, [this] { return now_; });
    now_ = made + 10 * kDay;
    const auto account = store.AccountForSession(token);
    ASSERT_TRUE(account.has_value());
    EXPECT_EQ(account->id, "0123456789ABCDEF");
    // The look-up on day 10 was a use, so the thirty days run from there and end a second before
    // this.
    now_ = made + 10 * kDay + 30 * kDay + 1;
    EXPECT_FALSE(store.AccountForSession(token).has_value());
}

}  // namespace
