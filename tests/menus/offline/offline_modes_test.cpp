#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ai/behaviour/AIBehaviour.h"
#include "ai/behaviour/AIProfiles.h"
#include "ai/behaviour/BaseBehaviourProfile.h"
#include "board/player/AIPlayer.h"
#include "board/player/BasePlayer.h"
#include "core/DataManager.h"
#include "core/RoomManager.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Selectable.h"
#include "flow/GameManager.h"
#include "flow/UIManager.h"
#include "flow/UserHandler.h"
#include "menus/popups/NoInternetConnectionView.h"
#include "menus/OfflineModesView.h"
#include "menus/OfflineView.h"
#include "rules/BaseGameMode.h"
#include "rules/OfflineAIGameMode.h"
#include "scenes/GameScenes.h"
#include "scenes/MatchScene.h"
#include "tests/flow/startup/support/StartupPhone.h"

namespace {

using namespace Kovra::Verivi;
using StartupTest::ReturningGuest;
using StartupTest::StartupPhone;

bool HomeShown() {
    const UIManager* registry = UIManager::Instance.get();
    return registry != nullptr && registry->panelMainView && registry->panelMainView->activeInHierarchy();
}

bool ModesShown() { return OfflineModesView::Instance && OfflineModesView::Instance->IsShown(); }

// A returning guest's phone at home, with the real match scene behind the launches.
struct OfflinePhone {
    StartupPhone phone{ReturningGuest};

    OfflinePhone() {
        Engine::SceneManager::Register(Scenes::kGameplay, 1, Scenes::BuildMatchScene);
        EXPECT_TRUE(phone.server.Started());
        phone.Launch();
        EXPECT_TRUE(phone.Wait(HomeShown));
    }

    // A press on a button of the menu scene, found by its path under `root`, in a frame's update
    // as the event system delivers it.
    void Press(Engine::Transform* root, const std::string& path) {
        Engine::Transform* node = root != nullptr ? root->Find(path) : nullptr;
        ASSERT_NE(node, nullptr) << path;
        auto* button = node->gameObject()->GetComponent<Engine::Button>();
        ASSERT_NE(button, nullptr) << path;
        ASSERT_TRUE(node->gameObject()->activeInHierarchy()) << path;
        phone.app->StepWith([button] { button->onClick.Raise(); });
    }
    void PressOnHome(const std::string& path) { Press(UIManager::Instance->panelMainView->transform(), path); }
    void PressOnModes(const std::string& path) { Press(OfflineModesView::Instance->transform(), path); }

    // Opens the popup from the home page and lets its show animation end.
    void OpenFromHome() {
        PressOnHome("Pages/Content/HomePage/PlayOffline");
        phone.app->StepSeconds(1.0);
    }

    // What a menu launch left for the match: a running mode in the match scene with its players.
    bool WaitForMatch(const BaseGameMode* mode) {
        return phone.Wait([mode] {
            const GameManager* game = GameManager::Instance.get();
            return Engine::SceneManager::GetActiveScene().name == Scenes::kGameplay && game->currentGameMode == mode &&
                   mode->players.size() == 2;
        }, 30.0);
    }
};

// Values a previous online visit could leave behind, which an offline start must not keep.
void LeaveOnlineSettings() {
    GameManager::Instance->coinCount = 5;
    GameManager::Instance->isOfflineGame = false;
    const RoomModel* dearer = RoomManager::Instance->GetRoomModel(2);
    ASSERT_NE(dearer, nullptr);
    DataManager::Instance->currentSelectedRoom(*dearer);
}

void ExpectOfflineSettings() {
    EXPECT_EQ(GameManager::Instance->coinCount, 9);
    EXPECT_TRUE(GameManager::Instance->isOfflineGame);
    const auto room = GameManager::Instance->CurrentSelectedRoom();
    ASSERT_TRUE(room.has_value());
    EXPECT_EQ(room->roomId, 0);
}

TEST(OfflineModes, PlayWithFriendFromHomeStartsASamePhoneMatchInTheFirstRoom) {
    OfflinePhone p;
    ASSERT_FALSE(ModesShown());
    p.OpenFromHome();
    ASSERT_TRUE(ModesShown());
    // The popup stands over the home screen.
    EXPECT_TRUE(HomeShown());

    ASSERT_NO_FATAL_FAILURE(LeaveOnlineSettings());
    BaseGameMode* local = GameManager::Instance->offlineGameMode;
    const int gamesBefore = local->noOfGames;
    p.PressOnModes("Card/PlayWithFriend");
    ExpectOfflineSettings();
    EXPECT_EQ(local->noOfGames, gamesBefore + 1);
    EXPECT_EQ(local->attemptType, AttemptType::NEW);

    ASSERT_TRUE(p.WaitForMatch(local));
    for (const BasePlayer* player : local->players) EXPECT_EQ(player->type, PlayerType::OFFLINE);
    ExpectOfflineSettings();
}

struct DifficultyCase {
    const char* button;
    BehaviourProfileMode mode;
};

class OfflineModesComputer : public ::testing::TestWithParam<DifficultyCase> {};

// The computer plays with one of the authored plain-match profiles of the chosen difficulty.
TEST_P(OfflineModesComputer, ADifficultyButtonStartsAComputerMatchWithThatDifficultysProfile) {
    OfflinePhone p;
    p.OpenFromHome();
    ASSERT_TRUE(ModesShown());
    ASSERT_NO_FATAL_FAILURE(LeaveOnlineSettings());
    OfflineAIGameMode* computer = GameManager::Instance->offlineAIGameMode;
    // A previous online-looking match leaves the mode in its other kind and at another difficulty.
    computer->SetForFakeOnlineMode();
    computer->behaviourProfileMode = GetParam().mode == BehaviourProfileMode::HARD ? 0 : 2;
    const int gamesBefore = computer->noOfGames;

    p.PressOnModes(std::string("Card/") + GetParam().button);
    ExpectOfflineSettings();
    EXPECT_EQ(computer->noOfGames, gamesBefore + 1);
    EXPECT_EQ(computer->modeType, OfflineAIGameModeType::AI);
    EXPECT_EQ(computer->behaviourProfileMode, static_cast<int>(GetParam().mode));

    ASSERT_TRUE(p.WaitForMatch(computer));
    EXPECT_FALSE(GameManager::Instance->IsFakeOnlineGame());
    AIPlayer* bot = computer->backPlayer.get();
    ASSERT_NE(bot, nullptr);
    auto* behaviour = dynamic_cast<AIBehaviour*>(bot->aiBehaviour.get());
    ASSERT_NE(behaviour, nullptr);
    ASSERT_NE(behaviour->currentBehaviourProfile, nullptr);
    ASSERT_TRUE(behaviour->aiProfiles);
    bool ofThatDifficulty = false;
    for (const AIBehavioursProfilesInfo& info : behaviour->aiProfiles->aIBehavioursProfilesInfos) {
        if (info.gameModeOfProfiles != 0) continue;
        for (const AIBehaviourDifficultyProfiles& grade : info.aIBehaviourDifficultyProfiles) {
            if (grade.behaviourProfileMode != GetParam().mode) continue;
            for (const auto& profile : grade.aiProfiles)
                ofThatDifficulty = ofThatDifficulty || static_cast<BehaviourProfile*>(profile.get()) == behaviour->currentBehaviourProfile;
        }
    }
    EXPECT_TRUE(ofThatDifficulty) << "the bot's profile is not one of the chosen difficulty";
    ExpectOfflineSettings();
}

INSTANTIATE_TEST_SUITE_P(Difficulties, OfflineModesComputer,
                         ::testing::Values(DifficultyCase{"Easy", BehaviourProfileMode::EASY},
                                           DifficultyCase{"Medium", BehaviourProfileMode::MEDIUM},
                                           DifficultyCase{"Hard", BehaviourProfileMode::HARD}),
                         [](const auto& p) { return std::string(p.param.button); });

TEST(OfflineModes, CloseFromHomeOnlyHidesThePopup) {
    OfflinePhone p;
    p.OpenFromHome();
    ASSERT_TRUE(ModesShown());
    p.PressOnModes("Card/Close");
    p.phone.app->StepSeconds(1.0);
    EXPECT_FALSE(ModesShown());
    EXPECT_TRUE(HomeShown());
    EXPECT_FALSE(GameManager::Instance->isOfflineGame);
    EXPECT_FALSE(NoInternetConnectionView::Instance->IsShown());
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name, Scenes::kUI);
}

// With the network gone the player picks offline play: the offline screen opens the popup, and
// closing it brings back the choice between retrying and playing offline, no longer offline.
TEST(OfflineModes, TheOfflineScreenOpensThePopupAndItsCloseReopensTheConnectionLostMessage) {
    OfflinePhone p;
    StartupPhone::PointChecksAtNobody();
    ASSERT_TRUE(p.phone.Wait([] { return !GameManager::Instance->isConnectedToInternet; }));
    NoInternetConnectionView* noInternet = NoInternetConnectionView::Instance.get();
    ASSERT_TRUE(noInternet->IsShown());
    p.phone.app->StepWith([noInternet] { noInternet->OnOfflineButtonClicked(); });
    p.phone.app->StepSeconds(1.0);
    ASSERT_TRUE(OfflineView::Instance->IsShown());
    EXPECT_TRUE(ModesShown());
    EXPECT_TRUE(GameManager::Instance->isOfflineGame);

    p.PressOnModes("Card/Close");
    p.phone.app->StepSeconds(1.0);
    EXPECT_FALSE(ModesShown());
    EXPECT_FALSE(GameManager::Instance->isOfflineGame);
    EXPECT_TRUE(noInternet->IsShown());
    EXPECT_TRUE(noInternet->OffersOffline());

    // The offline screen's own mode button opens the popup again.
    p.Press(OfflineView::Instance->transform(), "Panel/Modes");
    p.phone.app->StepSeconds(1.0);
    EXPECT_TRUE(ModesShown());
}

}  // namespace
