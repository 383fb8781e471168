// The lobby filter's grammar on its own, and the rejoin secret's comparison.
#include <gtest/gtest.h>

#include "server/rooms/LobbyFilter.h"
#include "server/rooms/RejoinSecret.h"

namespace VeriviServer {
namespace {

using Platform::Rooms::RoomProperties;

// Every filter is matched against the same listing. An empty filter matches it, the order of terms
// and extra spaces make no difference, and one false term is enough to fail.
TEST(LobbyFilter, MatchesEveryTermOnIntProperties) {
    const RoomProperties listed{{"C0", 2}, {"C1", 9}};
    struct Case {
        const char* filter;
        bool matches;
    };
    for (const Case& c : {Case{"", true}, Case{"C0 = 2", true}, Case{"C0 = 2 AND C1 = 9", true},
                          Case{"  C1 = 9  AND  C0 = 2 ", true}, Case{"C0 = 2 AND C1 = 8", false},
                          Case{"C1 = -9", false}}) {
        SCOPED_TRACE(c.filter);
        const auto filter = LobbyFilter::Parse(c.filter);
        // Stops before a failed parse is dereferenced. "C1 = -9" must get past this too: a
        // negative number is valid grammar that simply does not match 9.
        ASSERT_TRUE(filter);
        EXPECT_EQ(filter->Matches(listed), c.matches);
    }
    EXPECT_FALSE(LobbyFilter::Parse("C0 = 2")->Matches({{"C0", std::string("2")}})) << "text is not an int";
    EXPECT_FALSE(LobbyFilter::Parse("C0 = 2")->Matches({})) << "an unlisted key never matches";
}

TEST(RejoinSecret, FreshPerSeatAndComparedWhole) {
    const std::string a = RejoinSecret::Generate();
    EXPECT_EQ(a.size(), 64u);
    EXPECT_NE(a, RejoinSecret::Generate());
    EXPECT_TRUE(RejoinSecret::Matches(a, a));
    // One character short and one too many must both fail, so a shared prefix is not enough.
    EXPECT_FALSE(RejoinSecret::Matches(a, a.substr(0, a.size() - 1)));
    EXPECT_FALSE(RejoinSecret::Matches(a, a + "0"));
    // Two empty strings are equal, yet they must not match.
    EXPECT_FALSE(RejoinSecret::Matches("", ""));
}

}  // namespace
}  // namespace VeriviServer
