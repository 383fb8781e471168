#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/Constants.h"
#include "core/RevaroPlayerData.h"
#include "engine/input/Input.h"
#include "engine/json/JsonUtility.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/InterfaceSystems.h"
#include "engine/ui/RectTransform.h"
#include "flow/UIManager.h"
#include "menus/FindingOpponentAnimationFx.h"
#include "menus/lobby/RoomSelection.h"
#include "menus/popups/TermsAndConditionPopup.h"
#include "online/NetworkManager.h"
#include "online/PunNetwork.h"
#include "scenes/GameScenes.h"
#include "scenes/MatchScene.h"
#include "tests/flow/startup/support/StartupPhone.h"
#include "tests/support/ScriptedInput.h"

namespace LobbyTest {

using namespace Kovra::Verivi;

inline bool HomeShown() {
    const UIManager* registry = UIManager::Instance.get();
    return registry != nullptr && registry->panelMainView && registry->panelMainView->activeInHierarchy();
}
inline bool RoomsShown() { return RoomSelection::Instance && RoomSelection::Instance->IsShown(); }
inline bool MatchmakingShown() { return FindingOpponentAnimationFx::Instance && FindingOpponentAnimationFx::Instance->IsShown(); }

inline Engine::Vector2 Middle(const Engine::Transform* node) {
    const Engine::UIRect r = static_cast<const Engine::RectTransform*>(node)->ScreenRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

// A returning guest whose record holds these coins, gems and level, every level reached shown.
struct Purse {
    int coins;
    int gems;
    int level;
};

inline void Seed(const Purse& purse) {
    TermsAndConditionPopup::TermsAndConditionAccepted(1);
    Engine::PlayerPrefs::SetInt(Constants::LOGIN_KEY, 1);
    RevaroPlayerData record;
    record.totalGames = 3;
    record.coins = purse.coins;
    record.gems = purse.gems;
    record.xpLevel = purse.level;
    record.previousXpLevel = purse.level;
    Engine::PlayerPrefs::SetString(Constants::PLAYER_DATA_PREFS, Engine::JsonUtility::ToJson(record));
}

// A phone at home, with its own server and room service; fingers go through the event system.
// Without a purse it is a new player's, who accepts the terms and plays as a guest. The match
// scene is the game's with `realMatch`, else an empty one whose loads are counted.
struct LobbyPhone {
    std::unique_ptr<StartupTest::StartupPhone> phone;
    std::unique_ptr<Testing::ScriptedInput> input;
    int matchLoads = 0;

    explicit LobbyPhone(const Purse& purse) : LobbyPhone(std::optional<Purse>(purse)) {}
    explicit LobbyPhone(std::optional<Purse> purse, bool realMatch = false) {
        phone = std::make_unique<StartupTest::StartupPhone>([purse] {
            if (purse) Seed(*purse);
        });
        EXPECT_TRUE(phone->server.Started());
        if (realMatch) {
            Engine::SceneManager::Register(Scenes::kGameplay, 1, Scenes::BuildMatchScene);
        } else {
            Engine::SceneManager::Register(Scenes::kGameplay, 1, [this] { ++matchLoads; });
        }
        Engine::InstallInterface(phone->app->app());
        Engine::Input::SetScreenSize({1080, 1920});
        input = std::make_unique<Testing::ScriptedInput>();
        phone->Launch();
        EXPECT_TRUE(phone->Wait([] { return NetworkManager::Instance && NetworkManager::Instance->punNetwork; }));
        if (NetworkManager::Instance) NetworkManager::Instance->punNetwork->serviceSettings.port = phone->server.RoomsPort();
        if (!purse) {
            EXPECT_TRUE(TapPath("TermsAndConditionPopup", "Panel/Accept"));
            EXPECT_TRUE(TapPath("GameEntryView", "Panel/PlayAsGuest"));
        }
        EXPECT_TRUE(phone->Wait(HomeShown));
        phone->app->StepSeconds(1.0);
    }
    ~LobbyPhone() {
        input.reset();
        phone.reset();
    }

    void TapAt(Engine::Vector2 at) {
        input->Press(at);
        phone->app->Step();
        input->Release(at);
        phone->app->Step();
    }
    // Waits for the widget at `path` under the object `root` to show, then taps its middle.
    bool TapPath(const std::string& root, const std::string& path) {
        Engine::Transform* found = nullptr;
        const bool shown = phone->Wait([&] {
            Engine::GameObject* top = Engine::GameObject::Find(root);
            found = top != nullptr ? top->transform()->Find(path) : nullptr;
            return found != nullptr && found->gameObject()->activeInHierarchy();
        });
        if (shown) TapAt(Middle(found));
        return shown;
    }
    bool OpenRooms(const std::string& variantButton = "Verivi") {
        return TapPath("MainView", "Pages/Content/HomePage/" + variantButton) && phone->Wait(RoomsShown);
    }
    // A finger drawn across the carousel by `dx` pixels in `frames` frames, then lifted.
    void Swipe(float dx, int frames = 8) {
        const Engine::Vector2 from{540 - dx * 0.5f, 1300};
        input->Press(from);
        phone->app->Step();
        for (int i = 1; i <= frames; ++i) {
            input->MoveTo({from.x + dx * static_cast<float>(i) / static_cast<float>(frames), from.y});
            phone->app->Step();
        }
        input->Release({from.x + dx, from.y});
        phone->app->Step();
    }
    RoomItemView* Centred() const {
        const Scroller* carousel = RoomSelection::Instance->scroller.get();
        return carousel->panels.at(static_cast<std::size_t>(carousel->currentRoomCounter)).get();
    }
    // The arrow taps and their slides that bring the room at `index` to the centre.
    bool CentreRoom(int index) {
        Scroller* carousel = RoomSelection::Instance->scroller.get();
        while (carousel->currentRoomCounter != index) {
            const bool right = carousel->currentRoomCounter < index;
            const int before = carousel->currentRoomCounter;
            if (!TapPath("RoomSelection", right ? "Right" : "Left")) return false;
            if (!phone->Wait([&] { return !carousel->isMoving; }, 3.0) || carousel->currentRoomCounter == before) return false;
        }
        return true;
    }
    bool PlayCentred() {
        TapAt(Middle(Centred()->transform()->Find("Front/Play")));
        return phone->Wait(MatchmakingShown, 3.0);
    }
};

}  // namespace LobbyTest
