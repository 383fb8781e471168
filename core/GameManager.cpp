/*
 * Holds the state of the coming or running match and answers questions about it for the rest of
 * the game. Awake publishes the object under both static instances and OnDestroy withdraws them.
 * The online and local checks work from currentGameMode on each call, so after Reset they are all
 * false until a mode is set. The selected room lives in DataManager and is only passed through.
 */
#include "core/GameManager.h"

#include "core/DataManager.h"
#include "core/ListExtention.h"
#include "core/Logger.h"
#include "core/RoomManager.h"
#include "engine/glue/Device.h"
#include "engine/log/Debug.h"
#include "engine/routine/Waits.h"
#include "rules/BaseGameMode.h"
#include "rules/BaseVeriviGame.h"
#include "rules/OfflineAIGameMode.h"

namespace Kovra::Verivi {

void GameManager::Awake() {
    Instance = Engine::Ref<GameManager>(this);
    IGameManager::Instance = this;
    Engine::Device::SetKeepScreenOn(true);
}

void GameManager::OnEnable() { Engine::SceneManager::sceneLoaded().Add(this, &GameManager::OnSceneLoaded); }

void GameManager::OnDisable() { Engine::SceneManager::sceneLoaded().Remove(this, &GameManager::OnSceneLoaded); }

void GameManager::OnDestroy() {
    // Each binding is cleared only while it still names this object, so a manager whose Awake ran
    // later keeps its own.
    if (Instance.get() == this) Instance = {};
    if (IGameManager::Instance == this) IGameManager::Instance = nullptr;
}

void GameManager::OnSceneLoaded(Engine::Scene scene) { Logger::Log("Scene Loaded " + scene.name); }

void GameManager::CricketCoinTypes(const std::vector<CricketCoinType>& types) {
    cricketCoinTypes.assign(types.begin(), types.end());
}

// Both arguments are taken by value, so the routine's own copies outlast the wait even when the
// caller's are gone.
Engine::Routine GameManager::WaitAndCall(float waitTime, std::function<void()> actionToCall) {
    co_await Engine::WaitForSeconds{waitTime};
    if (actionToCall) actionToCall();
}

std::vector<int>& GameManager::GetRandomPointsList() {
    pointsList.clear();
    // The remainder keeps points within 1 to 3: puck 3 gets 3, puck 4 starts again at 1, so nine
    // pucks hold three of each.
    for (int i = 1; i <= coinCount; ++i) pointsList.push_back((i - 1) % 3 + 1);
    ListExtention::Shuffle(pointsList);
    return pointsList;
}

void GameManager::Reset() {
    Logger::Log("GameManager Reset");
    gameState = GameState::NONE;
    // Zero, not the default 9, so GetRandomPointsList returns an empty list until a new count is
    // set.
    coinCount = 0;
    currentVeriviGame = nullptr;
    currentGameMode = nullptr;
}

bool GameManager::IsFakeOnlineGame() const {
    return currentGameMode != nullptr && currentGameMode->gameMode == GameMode::OFFLINE_AI &&
           offlineAIGameMode != nullptr && offlineAIGameMode->modeType == OfflineAIGameModeType::FAKE_ONLINE;
}

bool GameManager::IsPureOnlineGame() const {
    return currentGameMode != nullptr && currentGameMode->gameMode == GameMode::ONLINE;
}

bool GameManager::IsLocalGame() const {
    return currentGameMode != nullptr && currentGameMode->gameMode == GameMode::OFFLINE;
}

std::optional<RoomModel> GameManager::CurrentSelectedRoom() const {
    DataManager* data = DataManager::Instance.get();
    if (data == nullptr) return std::nullopt;
    return data->currentSelectedRoom();
}

void GameManager::CurrentSelectedRoom(const RoomModel& room) {
    if (DataManager* data = DataManager::Instance.get()) data->currentSelectedRoom(room);
}

bool GameManager::IsRoomBiggerOrEqualToThisRoom(std::string_view roomName) const {
    const RoomManager* rooms = RoomManager::Instance.get();
    const RoomModel* other = rooms != nullptr ? rooms->GetRoomModel(roomName) : nullptr;
    const std::optional<RoomModel> selected = CurrentSelectedRoom();
    // Having no selected room gives false too; equal ids, such as 2 and 2, give true.
    return other != nullptr && selected && selected->roomId >= other->roomId;
}

void GameManager::SetLogs() { Engine::Debug::SetEnabled(false); }

std::optional<VeriviGame> GameManager::CurrentVeriviGame() const {
    if (currentVeriviGame == nullptr) return std::nullopt;
    return currentVeriviGame->veriviGame;
}

}  // namespace Kovra::Verivi
