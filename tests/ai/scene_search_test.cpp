#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "ai/search/AimBot.h"
#include "board/player/BasePlayer.h"
#include "board/table/CoinPosition.h"
#include "board/table/Verivi.h"
#include "flow/GameManager.h"
#include "engine/object/GameObject.h"
#include "rules/BaseGameMode.h"
#include "rules/BaseVeriviGame.h"
#include "board/match/PlayerTeam.h"
#include "tests/ai/support/SearchRuns.h"
#include "tests/support/OnePhoneMatch.h"
#include "tests/support/TestApp.h"

namespace {

using namespace Kovra::Verivi;

std::string Golden(const std::string& name) {
    std::ifstream in(std::string(VERIVI_AI_GOLDEN_DIR) + "/" + name + ".txt");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The real "Gameplay_2D" scene with a black-and-white match on one phone; the back seat's player
// plays black, as the bot of the opening-rack fixture does. The rules rack in a rotation not used
// yet, so with all but the first marked used the scene racks in the fixture's rotation.
TEST(SceneSearch, TheBackSeatsSearchOnTheLiveOpeningRackGivesTheFixturesList) {
    Testing::TestApp app;
    Testing::OnePhoneMatch match(app);
    GameManager& manager = match.manager();
    manager.SetDefaultCoinCount();
    BaseVeriviGame* rules = manager.blackAndWhiteVeriviGame;
    ASSERT_NE(rules, nullptr);
    const CoinPosition* layout = rules->GetCoinPosition();
    ASSERT_NE(layout, nullptr);
    rules->usedRotationsArray.clear();
    for (int r = 1; r < static_cast<int>(layout->clusterRotationPositions.size()); ++r) rules->usedRotationsArray.push_back(r);
    match.Launch();
    ASSERT_TRUE(match.WaitForAim());
    ASSERT_EQ(Verivi::Instance->coinRotation, 0);
    BaseGameMode* mode = match.mode();
    ASSERT_EQ(mode->players.size(), 2u);
    BasePlayer* back = mode->players[1];
    ASSERT_EQ(back->team->coinType, CoinType::B);

    auto* search = Engine::GameObject::Create("BackSeatSearch")->AddComponent<AimBot>();
    search->player = back;
    BehaviourProfile profile;
    AiTesting::ConfigureSearch(*search, profile);
    const auto run = AiTesting::RunSearch(app, *search);
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(AiTesting::SearchReport(*search, *Verivi::Instance, run), Golden("opening_black_and_white"));
}

}  // namespace
