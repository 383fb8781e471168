#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/DDOL.h"
#include "core/DataManager.h"
#include "core/RoomData.h"
#include "core/RoomManager.h"
#include "flow/GameManager.h"
#include "online/IMatchmakingScreen.h"
#include "online/IOnlineMatchHost.h"
#include "online/NetworkManager.h"
#include "online/PunNetwork.h"
#include "platform/rooms/IRoomClient.h"
#include "scenes/PersistentObjects.h"
#include "tests/core/support/CoreWorld.h"
#include "tests/support/TestApp.h"

namespace VeriviTest {

// The scene flow's side of a room match, written down: what the room layer asked of it. The scene
// load finishes at once unless the test holds it.
class RecordingHost : public Kovra::Verivi::IOnlineMatchHost {
public:
    std::vector<std::string> calls;
    bool holdLoad = false;
    std::function<void()> pendingLoad;

    void LoadGameplaySceneForOnline(std::function<void()> onLoaded, bool) override {
        calls.push_back("load");
        if (holdLoad) pendingLoad = std::move(onLoaded);
        else if (onLoaded) onLoaded();
    }
    void StartGame() override { calls.push_back("start"); }
    void SetFriendlyMatchData(Kovra::Verivi::VeriviGame game, int roomId) override {
        calls.push_back("friendly " + std::to_string(static_cast<int>(game)) + " " + std::to_string(roomId));
    }
    void StartFakeAIGame() override { calls.push_back("computer match"); }
    void ShowMessage(const std::string& title, const std::string& message) override {
        calls.push_back("message " + title + " / " + message);
    }
    void CancelMatch(const std::string& reason) override { calls.push_back("cancel " + reason); }

    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call ? 1 : 0;
        return n;
    }
};

// What the matchmaking screen was told.
class RecordingScreen : public Kovra::Verivi::IMatchmakingScreen {
public:
    std::vector<int> estimates;
    std::vector<std::string> roomNames;
    void ShowEstimatedTime(int seconds) override { estimates.push_back(seconds); }
    void SetRoomName(const std::string& roomName) override { roomNames.push_back(roomName); }
};

// One phone as the game assembles it: the objects every scene shares (whose scene-flow manager
// makes the network manager with its room layer and ping meter), the player records with the room
// table from the assets, a selected variant and room, and the recording scene-flow side and screen.
// `client` is bound first when given (a test's fake); otherwise the network manager makes the
// real room client.
class OnlinePhone {
public:
    static constexpr int START_COINS = 5000;

    explicit OnlinePhone(Platform::Rooms::IRoomClient* client = nullptr) {
        using namespace Kovra::Verivi;
        Testing::ResetCoreState();
        DDOL::objs().clear();
        PunNetwork::isJoining = false;
        PunNetwork::isCreateOrJoinGame = false;
        app = std::make_unique<Testing::TestApp>();
        if (client != nullptr) clientBinding.emplace(Platform::Rooms::IRoomClient::Instance, *client);
        data = Testing::MakeRecords();
        data->gameObject()->AddComponent<DDOL>();
        data->playerData.playerName = "Asha";
        data->revaroPlayerData.coins = START_COINS;
        rooms = data->gameObject()->AddComponent<RoomManager>();
        if (auto table = RoomData::LoadFromAssets()) rooms->roomData = std::make_shared<RoomData>(*table);
        game = Scenes::CreatePersistentObjects();
        network = NetworkManager::Instance.get();
        pun = network != nullptr ? network->punNetwork.get() : nullptr;
        hostBinding.emplace(IOnlineMatchHost::Instance, host);
        screenBinding.emplace(IMatchmakingScreen::Instance, screen);
        app->Step();
    }

    ~OnlinePhone() {
        screenBinding.reset();
        hostBinding.reset();
        app.reset();
        clientBinding.reset();
        Kovra::Verivi::PunNetwork::isJoining = false;
        Kovra::Verivi::PunNetwork::isCreateOrJoinGame = false;
        Testing::ResetCoreState();
    }

    // The variant and the room of the coming match, as the room selection leaves them.
    void Select(Kovra::Verivi::VeriviGame variant, const Kovra::Verivi::RoomModel& room) {
        game->SetOnlineGameType(variant);
        data->currentSelectedRoom(room);
    }
    const Kovra::Verivi::RoomModel& Room(int id) const { return *rooms->GetRoomModel(id); }

    // Runs `action` inside a frame's update step, as a screen's button would.
    void Do(const std::function<void()>& action) { app->StepWith(action); }

    std::unique_ptr<Testing::TestApp> app;
    std::optional<Engine::Binding<Platform::Rooms::IRoomClient>::Scope> clientBinding;
    Kovra::Verivi::DataManager* data = nullptr;
    Kovra::Verivi::RoomManager* rooms = nullptr;
    Kovra::Verivi::GameManager* game = nullptr;
    Kovra::Verivi::NetworkManager* network = nullptr;
    Kovra::Verivi::PunNetwork* pun = nullptr;
    RecordingHost host;
    RecordingScreen screen;
    std::optional<Engine::Binding<Kovra::Verivi::IOnlineMatchHost>::Scope> hostBinding;
    std::optional<Engine::Binding<Kovra::Verivi::IMatchmakingScreen>::Scope> screenBinding;
};

}  // namespace VeriviTest
