/*
 * Checks PlayerTeam without a running match: how a side takes over a colour, how its players are
 * looked up, and what a new side holds. The coin test needs BoardFixture's board, because the side
 * points at one of that board's own coin sets. The lookup test adds players in a known order and
 * then asks for them by id and by object, which answer differently when nothing is found.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/match/PlayerTeam.h"
#include "board/player/BasePlayer.h"
#include "board/table/PlayerCoins.h"
#include "board/table/Verivi.h"
#include "engine/object/GameObject.h"
#include "tests/board/table/BoardFixture.h"

namespace {

using namespace Kovra::Verivi;
using BoardTesting::BoardFixture;

TEST_F(BoardFixture, InitCoinsTakesTheColourItsRoleAndTheBoardsCoinSetOfThatColour) {
    struct Case {
        CoinType colour;
        TeamType role;
    };
    // A bats and each of the other three colours bowls, KING and NONE included.
    const Case cases[] = {{CoinType::A, TeamType::BATTING}, {CoinType::B, TeamType::BOWLING},
                          {CoinType::KING, TeamType::BOWLING}, {CoinType::NONE, TeamType::BOWLING}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.colour));
        PlayerTeam team;
        team.InitCoins(c.colour);
        EXPECT_EQ(team.coinType, c.colour);
        EXPECT_EQ(team.teamType, c.role);
        PlayerCoins* expected = nullptr;
        // Repeats the search independently: empty slots are skipped and the first set of the
        // colour wins. If no set has the colour, null is expected.
        for (const auto& set : board->playerCoins) {
            if (set && set->coinType == c.colour) {
                expected = set.get();
                break;
            }
        }
        EXPECT_EQ(team.myCoins, expected);
        // For the two playing colours a set must exist; otherwise the comparison above would also
        // pass with null on both sides.
        if (c.colour == CoinType::A || c.colour == CoinType::B) {
            ASSERT_NE(team.myCoins, nullptr);
            EXPECT_EQ(team.myCoins->coinType, c.colour);
        }
    }
}

// A player whose id is set apart from its seat.
class IdPlayer : public BasePlayer {
public:
    // Freely set, so that ids can be shared or unknown while the seats stay as added.
    int id = 0;
    int GetPlayerID() override { return id; }
};

TEST_F(BoardFixture, PlayersAreFoundBySeatAndById) {
    auto* first = Engine::GameObject::Create("First")->AddComponent<IdPlayer>();
    auto* second = Engine::GameObject::Create("Second")->AddComponent<IdPlayer>();
    auto* third = Engine::GameObject::Create("Third")->AddComponent<IdPlayer>();
    auto* stranger = Engine::GameObject::Create("Stranger")->AddComponent<IdPlayer>();
    first->id = 40;
    // Two players share id 7 on purpose, which makes the two lookups give different answers for
    // the third.
    second->id = 7;
    third->id = 7;
    stranger->id = 99;
    PlayerTeam team;
    team.AddPlayer(first);
    team.AddPlayer(second);
    team.AddPlayer(third);
    // The order of adding is the index that both lookups return, so it is settled before they are
    // tested.
    ASSERT_EQ(team.players, (std::vector<BasePlayer*>{first, second, third}));

    struct ById {
        int id;
        int index;
    };
    // An unknown id answers 0, the same as the first player; a shared id answers the first holder.
    const ById byId[] = {{40, 0}, {7, 1}, {99, 0}, {-1, 0}};
    for (const ById& c : byId) {
        SCOPED_TRACE(c.id);
        // An answer of 0 therefore does not prove that the id belongs to the side; a caller that
        // needs to know has to check the player it gets.
        EXPECT_EQ(team.GetIndexOfPlayer(c.id), c.index);
    }
    struct BySeat {
        const BasePlayer* player;
        int index;
    };
    // This lookup goes by the object: the third player is found at 2 although its id is shared,
    // and a stranger or null gives -1.
    const BySeat bySeat[] = {{first, 0}, {second, 1}, {third, 2}, {stranger, -1}, {nullptr, -1}};
    for (const BySeat& c : bySeat) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(team.GetIndexOfPlayerInTeam(c.player), c.index);
    }
    // Even a side without players answers 0 here, which is no valid index into its empty list.
    EXPECT_EQ(PlayerTeam().GetIndexOfPlayer(40), 0);
}

// Reads a side straight after construction, before InitCoins or AddPlayer; colour and role both
// start at NONE, and the coin set and the panel are null until they are assigned.
TEST(PlayerTeam, ANewSideStartsEmpty) {
    const PlayerTeam team;
    EXPECT_TRUE(team.players.empty() && team.myStriker.empty() && team.playerUserNames.empty() &&
                team.coins.empty() && team.playerProfiles.empty());
    EXPECT_EQ(team.coinIndex, 0);
    EXPECT_EQ(team.coinType, CoinType::NONE);
    EXPECT_EQ(team.teamType, TeamType::NONE);
    EXPECT_EQ(team.myCoins, nullptr);
    EXPECT_EQ(team.view, nullptr);
    EXPECT_FALSE(team.isOurCoinPocketedOnce || team.isKingCoverDoneByTeam || team.isMyTeamTurn);
    EXPECT_EQ(team.dueCounter, 0);
    EXPECT_EQ(team.score, 0);
}

}  // namespace
