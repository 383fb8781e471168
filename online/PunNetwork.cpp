/*
 * Takes a phone from a room request to a started two-player match. An entry operation stores the
 * request and connects; the client's callbacks then join or create a room, and JoinedRoomStep
 * publishes this player's state and profile. The master writes the room action, first to load the
 * scene and then to generate the players, and both phones act on its echo until DoStartGame hands
 * over to the host. isCreateOrJoinGame marks a request still without an outcome, and isJoining
 * lasts until the match starts or the search ends; handlers test them so that late events change
 * nothing.
 */
#include "online/PunNetwork.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "board/player/BasePlayer.h"
#include "board/table/Verivi.h"
#include "board/views/GameplayUIManager.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/GoogleSheetData.h"
#include "core/IGameManager.h"
#include "core/Logger.h"
#include "core/NeighbourCalls.h"
#include "core/RoomManager.h"
#include "core/Utility.h"
#include "core/assets/CommonUIManager.h"
#include "core/net/RemoteConfigSections.h"
#include "core/net/ServiceAddress.h"
#include "engine/math/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/routine/Waits.h"
#include "online/IMatchmakingScreen.h"
#include "online/IOnlineMatchHost.h"
#include "online/NetworkManager.h"
#include "online/PropertyInt.h"
#include "online/PublishedProfile.h"
#include "platform/rooms/IRoomClient.h"
#include "platform/rooms/wire/WireKind.h"
#include "rules/BaseGameMode.h"
#include "rules/BaseVeriviGame.h"

namespace Kovra::Verivi {

namespace {

using Platform::Rooms::IRoomClient;
using Platform::Rooms::RoomProperties;
using RoomAction = PunRoomProperties::RoomAction;
using PlayerState = PunPlayerProperties::PlayerState;

// With the end excluded, codes run from 1111 to 9998, so a code has four digits.
constexpr int FRIEND_CODE_MIN = 1111;
constexpr int FRIEND_CODE_END = 9999;  // exclusive
constexpr float MATCH_REVEAL_SECONDS = 1.0f;
constexpr float SCENE_LOAD_WAIT_SECONDS = 4.0f;
constexpr int CRICKET_GATE_MIN = 5;
constexpr int CRICKET_GATE_END = 10;  // exclusive

// Gives the log a readable name. The switch has no default, so a number outside the enumeration
// falls through to the question mark.
const char* TypeName(CreateOrJoinRoomType type) {
    switch (type) {
        case CreateOrJoinRoomType::JOIN_RANDOM_ROOM: return "JOIN_RANDOM_ROOM";
        case CreateOrJoinRoomType::REJOIN_ROOM: return "REJOIN_ROOM";
        case CreateOrJoinRoomType::CREATE_ROOM_FOR_PLAY_WITH_FRIEND: return "CREATE_ROOM_FOR_PLAY_WITH_FRIEND";
        case CreateOrJoinRoomType::JOIN_ROOM_FOR_PLAY_WITH_FRIEND: return "JOIN_ROOM_FOR_PLAY_WITH_FRIEND";
        case CreateOrJoinRoomType::CREATE_ROOM_FOR_PRIVATE_ROOM: return "CREATE_ROOM_FOR_PRIVATE_ROOM";
        case CreateOrJoinRoomType::JOIN_ROOM_FOR_PRIVATE_ROOM: return "JOIN_ROOM_FOR_PRIVATE_ROOM";
        case CreateOrJoinRoomType::CHECK_FOR_ROOM: return "CHECK_FOR_ROOM";
    }
    return "?";
}

// The requests that lead into the load handshake. OnJoinedRoom and OnPlayerPropertiesUpdate do
// nothing for the other kinds.
bool IsMatchmakingType(CreateOrJoinRoomType type) {
    return type == CreateOrJoinRoomType::JOIN_RANDOM_ROOM ||
           type == CreateOrJoinRoomType::CREATE_ROOM_FOR_PLAY_WITH_FRIEND ||
           type == CreateOrJoinRoomType::JOIN_ROOM_FOR_PLAY_WITH_FRIEND;
}

bool IsFriendType(CreateOrJoinRoomType type) {
    return type == CreateOrJoinRoomType::CREATE_ROOM_FOR_PLAY_WITH_FRIEND ||
           type == CreateOrJoinRoomType::JOIN_ROOM_FOR_PLAY_WITH_FRIEND;
}

// The keys of a changed set, for the log: the values are another player's profile.
std::string Keys(const RoomProperties& changed) {
    std::string keys;
    for (const auto& entry : changed) {
        // The comma goes in only when something stands before it, so keys a and b read "a,b" and
        // an empty set gives an empty text.
        if (!keys.empty()) keys += ",";
        keys += entry.first;
    }
    return keys;
}

// The upper end is excluded: a range of 5 to 10 draws 5, 6, 7, 8 or 9.
int DrawBelow(const ChestSystem::Range& range) { return Engine::Random::Gameplay().Range(range.min, range.max); }

void HideBuffering() {
    if (CommonUIManager* common = CommonUIManager::Instance.get(); common != nullptr && common->bufferingView)
        common->bufferingView->HideView();
}

void ShowMessage(const std::string& title, const std::string& message) {
    // The busy overlay goes first, so the wait visibly ends even when no host is bound to show the
    // message.
    HideBuffering();
    if (IOnlineMatchHost* host = IOnlineMatchHost::Instance.get()) host->ShowMessage(title, message);
}

void ShowEstimatedTime(int seconds) {
    if (IMatchmakingScreen* screen = IMatchmakingScreen::Instance.get()) screen->ShowEstimatedTime(seconds);
}

// The number comes from a room another phone may have made, so it is compared with both
// enumerators before the cast. Both ends count as valid.
std::optional<VeriviGame> VariantNumbered(int number) {
    if (number < static_cast<int>(VeriviGame::BLACK_AND_WHITE) || number > static_cast<int>(VeriviGame::CRICKET_STYLE))
        return std::nullopt;
    return static_cast<VeriviGame>(number);
}

}  // namespace

// These ranges hold until OnRemoteConfig replaces them. They give a real wait of 5 to 9 seconds
// and add 3 to 7 for display, so the player reads 8 to 16.
PunNetwork::PunNetwork()
    : waitForRealPlayer(std::make_shared<ChestSystem::Range>(ChestSystem::Range{5, 10})),
      extraEstimatedTime(std::make_shared<ChestSystem::Range>(ChestSystem::Range{3, 8})) {}

IRoomClient* PunNetwork::Client() { return IRoomClient::Instance.get(); }

void PunNetwork::Awake() {
    serviceSettings.host = ServiceAddress::Host();
    // Bound from Awake to OnDestroy rather than while enabled, so settings can also arrive while
    // the component is disabled.
    configBinding_.emplace(IRemoteConfigReceiver<MatchMakingConfig>::Instance, *this);
}

void PunNetwork::OnRemoteConfig(const MatchMakingConfig& section) {
    const MatchMakingConfigData& data = section.matchMakingData;
    // Each range is replaced only when the section has it, so this method puts no null into either
    // pointer; WaitAndStartOfflineAIGame dereferences both without a test.
    if (data.waitForRealPlayer) waitForRealPlayer = data.waitForRealPlayer;
    if (data.extraEstimatedTime) extraEstimatedTime = data.extraEstimatedTime;
}

void PunNetwork::OnDestroy() { configBinding_.reset(); }

void PunNetwork::OnEnable() {
    if (IRoomClient* client = Client()) {
        client->AddCallbackTarget(*this);
        // The handlers stay with the client, so they hold a Ref, which tests false once this
        // component is gone, instead of a bare pointer.
        Engine::Ref<PunNetwork> self(this);
        client->RegisterRpc(SCENE_VIEW_ID, "SetVeriviRotation",
                            [self](const std::vector<Platform::Rooms::RoomValue>& args, const Platform::Rooms::RpcInfo&) {
                                // Arguments come from another phone: a call with the wrong count
                                // or type is dropped before it reaches the method.
                                if (!self || args.size() != 1) return;
                                if (const auto* rotation = std::get_if<std::int32_t>(&args[0])) self->SetVeriviRotation(*rotation);
                            });
        client->RegisterRpc(SCENE_VIEW_ID, "SetPoints_RPC",
                            [self](const std::vector<Platform::Rooms::RoomValue>& args, const Platform::Rooms::RpcInfo&) {
                                if (!self || args.size() != 1) return;
                                if (const auto* data = std::get_if<std::string>(&args[0])) self->SetPoints_RPC(*data);
                            });
        client->RegisterRpc(SCENE_VIEW_ID, "AddTime_RPC",
                            [self](const std::vector<Platform::Rooms::RoomValue>& args, const Platform::Rooms::RpcInfo& info) {
                                if (!self) return;
                                const auto* seconds = args.size() == 1 ? std::get_if<float>(&args[0]) : nullptr;
                                if (seconds == nullptr) {
                                    Logger::Log("AddTime_RPC dropped: not one number");
                                    return;
                                }
                                // The sender is taken from the call's info and not from its
                                // arguments, so AddTime_RPC can compare it with the player whose
                                // turn runs.
                                self->AddTime_RPC(*seconds, info.senderActor);
                            });
        RegisterChatRpcs(*client);
    }
    // Outside the client test, so the event is followed even when no client was bound at this
    // moment.
    EventManager::onDisconnectFromServer.Add(this, &PunNetwork::EventManager_onDisconnectFromServer);
}

void PunNetwork::OnDisable() {
    if (IRoomClient* client = Client()) {
        client->RemoveCallbackTarget(*this);
        // Names only the view, so the chat and emoji handlers go together with the three
        // registered in OnEnable.
        client->UnregisterRpcs(SCENE_VIEW_ID);
    }
    EventManager::onDisconnectFromServer.Remove(this, &PunNetwork::EventManager_onDisconnectFromServer);
}

void PunNetwork::EventManager_onDisconnectFromServer() {
    Logger::Log("EventManager_onDisconnectFromServer");
    if (IRoomClient* client = Client()) client->Disconnect();
}

// ---- Entry operations ----

void PunNetwork::Enter(CreateOrJoinRoomType type, std::function<void(bool)> callback) {
    // The request is stored before connecting, because ConnectUsingSettings may finish within the
    // call: a ready connection goes straight to OnMasterReady, which reads the type, and a failure
    // runs the callback.
    createOrJoinRoomType = type;
    isJoining = true;
    onEnterToLobby = std::move(callback);
    ConnectUsingSettings();
}

void PunNetwork::CreateOrJoinGame(std::function<void(bool)> callback) {
    Logger::Log("CreateOrJoinGame");
    Enter(CreateOrJoinRoomType::JOIN_RANDOM_ROOM, std::move(callback));
}

void PunNetwork::CreateGameForPlayWithFriend(std::function<void(bool)> callback) {
    Logger::Log("CreateGameForPlayWithFriend");
    // Reset per request and not per try: RetryFriendRoom calls CreateRoomToPlayWithFriends
    // directly, so the count grows over the retries.
    friendRoomAttempts_ = 0;
    Enter(CreateOrJoinRoomType::CREATE_ROOM_FOR_PLAY_WITH_FRIEND, std::move(callback));
}

// tempRoomName must hold the friend's code before this call, since a ready connection joins the
// room of that name at once.
void PunNetwork::JoinGameForPlayWithFriend(std::function<void(bool)> callback) {
    Logger::Log("JoinGameForPlayWithFriend");
    Enter(CreateOrJoinRoomType::JOIN_ROOM_FOR_PLAY_WITH_FRIEND, std::move(callback));
}

void PunNetwork::CreateGameForPrivateRoom(std::function<void(bool)> callback) {
    Logger::Log("CreateGameForPrivateRoom");
    Enter(CreateOrJoinRoomType::CREATE_ROOM_FOR_PRIVATE_ROOM, std::move(callback));
}

void PunNetwork::JoinGameForPrivateRoom(std::function<void(bool)> callback) {
    Logger::Log("JoinGameForPrivateRoom");
    Enter(CreateOrJoinRoomType::JOIN_ROOM_FOR_PRIVATE_ROOM, std::move(callback));
}

void PunNetwork::RejoinGame(const std::function<void(bool)>& callback) {
    NeighbourCalls::Note("PunNetwork.RejoinGame");
    if (callback) callback(false);
}

void PunNetwork::Disconnect() {
    NeighbourCalls::Note("PunNetwork.Disconnect");
    if (IRoomClient* client = Client()) client->Disconnect();
}

void PunNetwork::StopGameLoadingCorutine() {
    NeighbourCalls::Note("PunNetwork.StopGameLoadingCorutine");
    Logger::Log("StopGameLoadingCorutine");
    NetworkManager* manager = NetworkManager::Instance.get();
    if (manager == nullptr || !manager->punNetwork) return;
    // Stops the wait before the scene load and nothing else. The handshake timeout runs on and
    // still cancels the match if isJoining stays set.
    manager->punNetwork->loadGameScene_.Stop();
}

void PunNetwork::ConnectUsingSettings() {
    isCreateOrJoinGame = true;
    currentRoomAction = RoomAction::NONE;
    // WriteRoomAction accepts only a later step than the one noted here, so without this reset the
    // master could not write the load step for a second match.
    actionWritten_ = RoomAction::NONE;
    joinedRoom_ = false;
    IRoomClient* client = Client();
    if (client == nullptr) {
        Logger::LogError("PunNetwork: no room client");
        // Without a client no callback event can ever arrive, so the request is failed here.
        RaiseOnEnterToLobby(false);
        return;
    }
    const DataManager* data = DataManager::Instance.get();
    if (data != nullptr) {
        client->SetNickname(data->playerData.playerName);
        // An empty id is not passed on, so it cannot replace one the client already has.
        if (const std::string userId = data->UserId(); !userId.empty()) client->SetAuthUserId(userId);
    }
    if (client->IsConnectedAndReady()) {
        Logger::Log("Already Connected");
        // A connection that is ready already sends no new ready event, so the step it would
        // trigger is taken directly.
        OnMasterReady();
        return;
    }
    Logger::Log("Connect Using Settings Not Connected");
    // One service serves every region; the friend rooms' fixed region is only recorded.
    serviceSettings.fixedRegion = IsFriendType(createOrJoinRoomType) ? "in" : "";
    // A false result is a failure only when the client is not connected either. Otherwise the
    // request stays pending and goes on from OnConnectedToMaster.
    if (!client->ConnectUsingSettings(serviceSettings) && !client->IsConnected()) {
        Logger::LogError("PunNetwork: cannot reach the room service at " + serviceSettings.host + ":" +
                         std::to_string(serviceSettings.port));
        RaiseOnEnterToLobby(false);
    }
}

void PunNetwork::OnConnectedToMaster() {
    Logger::Log("OnConnectedToMaster");
    OnMasterReady();
}

void PunNetwork::OnMasterReady() {
    // The ready event can come after the player gave up, or with no request at all; then no room
    // is entered.
    if (!isCreateOrJoinGame) return;
    IRoomClient* client = Client();
    if (client == nullptr) return;
    switch (createOrJoinRoomType) {
        case CreateOrJoinRoomType::JOIN_RANDOM_ROOM: {
            const IGameManager* game = IGameManager::Instance.get();
            const DataManager* data = DataManager::Instance.get();
            // An empty selection compares unequal to CRICKET, so no separate test for a missing
            // variant is needed.
            const bool cricket = game != nullptr && game->CurrentVeriviGame() == VeriviGame::CRICKET;
            if (cricket && data != nullptr && data->AreCricketTutorialsPending()) {
                // The cricket rules overlay needs a match against the computer; no room is used.
                const int seconds = Engine::Random::Gameplay().Range(CRICKET_GATE_MIN, CRICKET_GATE_END);
                // The time shown is 2 to 7 seconds longer than the real wait. With 6 drawn and 4
                // added the player reads 10, and the match starts after 6.
                ShowEstimatedTime(seconds + Engine::Random::Gameplay().Range(2, 8));
                Engine::Ref<PunNetwork> self(this);
                aiGameWait_ = StartCoroutine(WaitAndCall(static_cast<float>(seconds), [self] {
                    if (!self) return;
                    // The flags go down before the host takes over, so room events that still
                    // arrive find no search to act on.
                    self->ResetBools();
                    if (IOnlineMatchHost* host = IOnlineMatchHost::Instance.get()) host->StartFakeAIGame();
                }));
                return;
            }
            const std::string filter = GetStringForMatchMaking();
            client->JoinRandomRoom(LOBBY, filter, 2);
            return;
        }
        case CreateOrJoinRoomType::REJOIN_ROOM: return;
        case CreateOrJoinRoomType::CREATE_ROOM_FOR_PLAY_WITH_FRIEND: CreateRoomToPlayWithFriends(); return;
        case CreateOrJoinRoomType::JOIN_ROOM_FOR_PLAY_WITH_FRIEND: {
            client->JoinRoom(tempRoomName);
            return;
        }
        default: return;
    }
}

// Builds the search from the same options OnJoinRandomFailed creates a room with, so two phones
// with equal selections meet. With C0 at 2 and C1 at 9 the text is "C0 = 2 AND C1 = 9".
std::string PunNetwork::GetStringForMatchMaking() const {
    const Platform::Rooms::RoomOptions options = SetMatchMakingConfigs();
    const std::string filter = "C0 = " + std::to_string(PropertyInt(options.customRoomProperties, "C0", 0)) +
                               " AND C1 = " + std::to_string(PropertyInt(options.customRoomProperties, "C1", 0));
    Logger::Log(filter);
    return filter;
}

Platform::Rooms::RoomOptions PunNetwork::SetMatchMakingConfigs() const {
    Platform::Rooms::RoomOptions options;
    const IGameManager* game = IGameManager::Instance.get();
    const std::optional<VeriviGame> variant = game != nullptr ? game->CurrentVeriviGame() : std::nullopt;
    const std::optional<RoomModel> room = game != nullptr ? game->CurrentSelectedRoom() : std::nullopt;
    int c1 = 0;
    // C1 has two meanings: the number of shots in cricket and the puck count in the other
    // variants. It stays 0 when no room is selected.
    if (room) c1 = variant == VeriviGame::CRICKET ? room->shots : room->GetPucks(variant);
    options.customRoomProperties = {{"C0", static_cast<std::int32_t>(variant ? static_cast<int>(*variant) : 0)},
                                    {"C1", static_cast<std::int32_t>(c1)}};
    // The random search filters on these two keys, so they are listed for the lobby as well as set
    // on the room.
    options.customRoomPropertiesForLobby = {"C0", "C1"};
    return options;
}

void PunNetwork::OnJoinRandomFailed(int code, const std::string& message) {
    Logger::Log("OnJoinRandomFailed " + std::to_string(code) + " " + message);
    IRoomClient* client = Client();
    // The player may have backed out while the search was on its way; then no room is made.
    if (client == nullptr || !isCreateOrJoinGame) return;
    client->CreateRoom("", SetMatchMakingConfigs(), LOBBY);
    Logger::Log("Fixed region: " + serviceSettings.fixedRegion);
    Logger::Log("ROOM CREATED");
    // No matching room is the normal case for the first of two phones: it opens its own room and
    // waits there. The wait starts with the request, and the routine looks at the room only when
    // the time is up.
    StartWaitForRealPlayer();
}

void PunNetwork::StartWaitForRealPlayer() {
    // OnPlayerLeftRoom also asks for this wait. One that is already running keeps its time, so
    // there are never two that could both start a computer match.
    if (aiGameWait_.IsRunning()) return;
    aiGameWait_ = StartCoroutine(WaitAndStartOfflineAIGame());
}

Engine::Routine PunNetwork::WaitAndStartOfflineAIGame() {
    Logger::Log("WaitAndStartOfflineAIGame");
    const int seconds = DrawBelow(*waitForRealPlayer);
    // The player is told more than the real wait: with 7 and 5 drawn the screen says 12, and the
    // computer match starts after 7.
    ShowEstimatedTime(seconds + DrawBelow(*extraEstimatedTime));
    co_await Engine::WaitForSeconds{static_cast<float>(seconds)};
    IRoomClient* client = Client();
    const Platform::Rooms::RoomState* room = client != nullptr ? client->CurrentRoom() : nullptr;
    // The state is read again after the wait, as it may have changed meanwhile. Only the master of
    // a room with nobody else in it goes on; if an opponent has come, the handshake decides
    // instead.
    if (client == nullptr || !client->IsConnected() || room == nullptr || !room->IsMasterClient() ||
        room->PlayerCount() != 1)
        co_return;
    // Cleared before the room is left, so the leave and the disconnect that OnLeftRoom brings are
    // not taken for a failed search.
    ResetBools();
    if (IOnlineMatchHost* host = IOnlineMatchHost::Instance.get()) host->StartFakeAIGame();
    client->LeaveRoom(true);
}

void PunNetwork::CreateRoomToPlayWithFriends() {
    IRoomClient* client = Client();
    if (client == nullptr) return;
    const std::string code = std::to_string(Engine::Random::Gameplay().Range(FRIEND_CODE_MIN, FRIEND_CODE_END));
    Platform::Rooms::RoomOptions options;
    // Kept out of sight of strangers; the friend enters by the code, which is the room's name.
    options.isVisible = false;
    const IGameManager* game = IGameManager::Instance.get();
    const std::optional<VeriviGame> variant = game != nullptr ? game->CurrentVeriviGame() : std::nullopt;
    const std::optional<RoomModel> room = game != nullptr ? game->CurrentSelectedRoom() : std::nullopt;
    // Here C1 carries the room id, unlike in SetMatchMakingConfigs, because CheckFriendRoom looks
    // the entry fee up by it. The two uses do not mix, as friend rooms are joined by name and not
    // by filter.
    options.customRoomProperties = {{"C0", static_cast<std::int32_t>(variant ? static_cast<int>(*variant) : 0)},
                                    {"C1", static_cast<std::int32_t>(room ? room->roomId : 0)}};
    options.customRoomPropertiesForLobby = {"C0", "C1"};
    // Counted before the request, so OnCreateRoomFailed sees a number that includes the try that
    // failed.
    ++friendRoomAttempts_;
    client->CreateRoom(code, options, LOBBY);
}

void PunNetwork::OnCreatedRoom() { Logger::Log("OnCreatedRoom"); }

void PunNetwork::OnCreateRoomFailed(int code, const std::string& message) {
    Logger::Log("OnCreateRoomFailed " + message);
    const bool friendRoom = createOrJoinRoomType == CreateOrJoinRoomType::CREATE_ROOM_FOR_PLAY_WITH_FRIEND;
    const bool taken = code == static_cast<int>(Platform::Rooms::WireCode::NameTaken);
    // The limit is the total number of tries: if it were 3, the first and second taken codes would
    // lead to another try and the third would be reported.
    if (friendRoom && taken && isCreateOrJoinGame && friendRoomAttempts_ < FRIEND_ROOM_ATTEMPTS) {
        // Only a taken code is worth another code; anything else would fail again the same way.
        friendRetry_ = StartCoroutine(RetryFriendRoom());
        return;
    }
    // OnJoinRandomFailed started the wait together with the creation; without a room it has
    // nothing to wait for.
    aiGameWait_.Stop();
    if (!isCreateOrJoinGame) return;
    if (friendRoom) ShowMessage("Something Wrong!", "The room could not be made. Please try again.");
    RaiseOnEnterToLobby(false);
}

// Both parameters are taken by value, so the coroutine's frame owns the action during the wait. A
// reference to the caller's temporary would dangle after the first suspension.
Engine::Routine PunNetwork::WaitAndCall(float waitTime, std::function<void()> actionToCall) {
    co_await Engine::WaitForSeconds{waitTime};
    if (actionToCall) actionToCall();
}

Engine::Routine PunNetwork::RetryFriendRoom() {
    co_await Engine::WaitForSeconds{FRIEND_ROOM_RETRY_SECONDS};
    // The request may have ended during the pause. A new try draws a new code instead of asking
    // for the taken one again.
    if (isCreateOrJoinGame) CreateRoomToPlayWithFriends();
}

void PunNetwork::OnJoinedRoom() {
    Logger::Log(std::string("OnJoinedRoom ") + TypeName(createOrJoinRoomType));
    if (IsMatchmakingType(createOrJoinRoomType)) JoinedRoomStep();
}

void PunNetwork::JoinedRoomStep() {
    IRoomClient* client = Client();
    const Platform::Rooms::RoomState* room = client != nullptr ? client->CurrentRoom() : nullptr;
    if (room == nullptr) return;
    Logger::Log("Room " + room->name);
    // Tells OnDisconnected which way to end: from here a lost connection cancels the match, while
    // before it the request fails through its callback.
    joinedRoom_ = true;
    if (createOrJoinRoomType == CreateOrJoinRoomType::CREATE_ROOM_FOR_PLAY_WITH_FRIEND) {
        if (IMatchmakingScreen* screen = IMatchmakingScreen::Instance.get()) screen->SetRoomName(room->name);
    }
    // Checked before success is reported. On false, CheckFriendRoom has already left the room and
    // told the player why.
    if (createOrJoinRoomType == CreateOrJoinRoomType::JOIN_ROOM_FOR_PLAY_WITH_FRIEND && !CheckFriendRoom()) return;
    // Success ends the request but leaves isJoining set, which the whole handshake below depends
    // on.
    RaiseOnEnterToLobby(true);
    // State and profile travel in one write. The master starts the load on seeing the state, and
    // SetNetworkPlayersData soon reads the profile, which must be there by then.
    client->SetLocalPlayerProperties(
        {{PunPlayerProperties::PLAYER_STATE, static_cast<std::int32_t>(PlayerState::READY_TO_LOAD_GAMEPLAY_SCENE)},
         {PunPlayerProperties::PLAYER_PROFILE_DATA, GetMyPlayerProfileData()}});
}

bool PunNetwork::CheckFriendRoom() {
    IRoomClient* client = Client();
    // Used without a null test: JoinedRoomStep, the caller, has just checked both the client and
    // its room.
    const Platform::Rooms::RoomState* room = client->CurrentRoom();
    const int roomId = PropertyInt(room->customProperties, "C1", -1);
    const std::optional<VeriviGame> variant = VariantNumbered(PropertyInt(room->customProperties, "C0", -1));
    const RoomManager* rooms = RoomManager::Instance.get();
    const RoomModel* model = rooms != nullptr ? rooms->GetRoomModel(roomId) : nullptr;
    // The friend's phone wrote these; a room or variant this phone does not know cannot be played.
    if (model == nullptr || !variant || !IsFriendVariant(*variant)) {
        // The flags are cleared before leaving, here and in the coin check, so the events of the
        // leave meet no pending search.
        ResetBools();
        client->LeaveRoom(true);
        ShowMessage("Something Wrong!", "Room could be full or not available.");
        return false;
    }
    const DataManager* data = DataManager::Instance.get();
    // Missing player data counts as not being able to pay. Exactly the fee is enough: 500 coins
    // enter a room that costs 500.
    if (data == nullptr || data->revaroPlayerData.coins < model->entryCoins) {
        ResetBools();
        client->LeaveRoom(true);
        ShowMessage("Oo Oh!", "You do not have enough coins to join this room.");
        return false;
    }
    // Reached only after both checks, so the host's selection stays as it was when the room is
    // refused.
    if (IOnlineMatchHost* host = IOnlineMatchHost::Instance.get()) host->SetFriendlyMatchData(*variant, roomId);
    return true;
}

void PunNetwork::OnJoinRoomFailed(int code, const std::string& message) {
    Logger::Log("OnJoinRoomFailed " + std::to_string(code) + " " + message);
    if (createOrJoinRoomType == CreateOrJoinRoomType::JOIN_ROOM_FOR_PLAY_WITH_FRIEND) {
        // The request stays pending on the same connection, so another code can be tried at once.
        Logger::Log("Something Wrong! Room could be full or not available.");
        ShowMessage("Something Wrong!", "Room could be full or not available.");
        return;
    }
    if (createOrJoinRoomType == CreateOrJoinRoomType::REJOIN_ROOM) return;
    RaiseOnEnterToLobby(false);
}

void PunNetwork::OnLeftRoom() {
    Logger::Log("OnLeftRoom");
    // Leaving a room ends the connection too, so the next request connects afresh. OnDisconnected
    // ignores a disconnect this phone asked for.
    if (IRoomClient* client = Client()) client->Disconnect();
}

void PunNetwork::OnPlayerLeftRoom(const Platform::Rooms::RoomPlayer& player) {
    Logger::Log("OnPlayerLeftRoom " + std::to_string(player.actorNumber));
    // DoStartGame clears isJoining, so a player who leaves a running match is not handled here.
    if (!isJoining) return;
    IRoomClient* client = Client();
    const Platform::Rooms::RoomState* room = client != nullptr ? client->CurrentRoom() : nullptr;
    if (room == nullptr || player.isLocal) return;
    if (currentRoomAction == RoomAction::LOAD_GAMEPLAY_SCENE) {
        Logger::Log("opponent Left while joining");
        ResetBools();
        // Stops the scene load and also the handshake timeout, which would otherwise cancel the
        // same match a second time.
        StopRoutines();
        client->LeaveRoom(true);
        if (IOnlineMatchHost* host = IOnlineMatchHost::Instance.get()) host->CancelMatch("Opponent Left While Joining.");
        return;
    }
    // Alone again while still searching (the creator gave up or its own wait ended first): this
    // phone waits for a real player itself, so it never sits on the screen without an end.
    if (currentRoomAction == RoomAction::NONE && createOrJoinRoomType == CreateOrJoinRoomType::JOIN_RANDOM_ROOM &&
        room->PlayerCount() == 1)
        StartWaitForRealPlayer();
}

void PunNetwork::OnMasterClientSwitched(const Platform::Rooms::RoomPlayer& newMaster) {
    Logger::Log("OnMasterClientSwitched " + std::to_string(newMaster.actorNumber));
    if (newMaster.isLocal) Logger::Log("Do some Stuff!!!!");
}

void PunNetwork::OnDisconnected(Platform::Rooms::DisconnectCause cause) {
    Logger::Log(std::string("OnDisconnected isJoining ") + (isJoining ? "True" : "False"));
    // This phone hung up itself (cancel, computer match, left room): whoever did so has decided.
    if (cause == Platform::Rooms::DisconnectCause::ClientDisconnect) return;
    // Both flags are needed: isJoining alone is also set while the phone is still connecting or
    // searching.
    if (isJoining && joinedRoom_) {
        // In a room the search is over; the match it was loading cannot go on.
        ResetBools();
        StopRoutines();
        // This component listens to the same event and answers with Disconnect, so the flags and
        // routines are settled first.
        EventManager::RaiseOnDisconnectFromServer();
        if (IOnlineMatchHost* host = IOnlineMatchHost::Instance.get())
            host->CancelMatch("Disconnected from server due to low network.");
        return;
    }
    if (!isCreateOrJoinGame) return;
    // Not in a room yet: the pending request fails, and a random match falls back to the computer.
    StopRoutines();
    if (createOrJoinRoomType == CreateOrJoinRoomType::JOIN_ROOM_FOR_PLAY_WITH_FRIEND) HideBuffering();
    RaiseOnEnterToLobby(false);
}

// Ends the search without running its callback, since the player chose to leave. The flags go down
// before the disconnect, so whatever that triggers finds nothing pending.
void PunNetwork::OnBackWhileFinding() {
    Logger::Log("OnBackWhileFinding");
    ResetBools();
    StopRoutines();
    if (IRoomClient* client = Client()) client->Disconnect();
    aiGameWait_ = {};
}

void PunNetwork::OnMatchFound() {
    // Ends the wait that would otherwise start a match against the computer.
    aiGameWait_.Stop();
    aiGameWait_ = {};
}

std::string PunNetwork::GetCurrentRoomName() const {
    Logger::Log("GetCurrentRoomName");
    const IRoomClient* client = Client();
    // Gives an empty name when there is no client, no connection or no room.
    const Platform::Rooms::RoomState* room = client != nullptr && client->IsConnected() ? client->CurrentRoom() : nullptr;
    return room != nullptr ? room->name : std::string();
}

void PunNetwork::RaiseOnEnterToLobby(bool isSuccess) {
    // The flags are settled before the callback runs. It may start a new request that sets both
    // again, and clearing them afterwards would kill that request.
    isCreateOrJoinGame = false;
    if (!isSuccess) isJoining = false;
    // Copied: the callback may start the next request, which stores its own.
    const std::function<void(bool)> callback = onEnterToLobby;
    if (callback) callback(isSuccess);
}

// Makes the joining handlers ignore later events but stops no routine; callers that must end
// running waits also call StopRoutines.
void PunNetwork::ResetBools() {
    isJoining = false;
    isCreateOrJoinGame = false;
}

void PunNetwork::StopRoutines() {
    // A new routine of the search belongs in this list, and in the one in HandshakeTimeout, or it
    // would outlive a cancelled search.
    for (Engine::RoutineHandle* handle : {&aiGameWait_, &loadGameScene_, &launch_, &startGame_, &handshakeTimeout_, &friendRetry_})
        handle->Stop();
}

// ---- The load handshake ----

std::string PunNetwork::GetMyPlayerProfileData() const {
    Logger::Log("GetMyPlayerProfileData");
    return PublishedProfile::Build().ToJson();
}

void PunNetwork::OnPlayerPropertiesUpdate(const Platform::Rooms::RoomPlayer& player, const RoomProperties& changed) {
    if (IsMatchmakingType(createOrJoinRoomType)) OnRandomRoomPlayerPropertiesUpdate(player, changed);
}

void PunNetwork::OnRandomRoomPlayerPropertiesUpdate(const Platform::Rooms::RoomPlayer& player,
                                                    const RoomProperties& changed) {
    Logger::Log("Player " + std::to_string(player.actorNumber) + " changed " + Keys(changed));
    if (!isJoining) return;
    const IRoomClient* client = Client();
    const Platform::Rooms::RoomState* room = client != nullptr ? client->CurrentRoom() : nullptr;
    // The master alone decides on the next step; the other phone follows the room property. While
    // the master is still alone its own ready state ends here, as the count is 1.
    if (room == nullptr || !room->IsMasterClient() || room->PlayerCount() != 2) return;
    // A change without the state, such as a new profile, must not be read as a step.
    if (!changed.count(PunPlayerProperties::PLAYER_STATE)) return;
    const PlayerState state = PunPlayerProperties::GetPlayerState(changed);
    // For example, the master is ready first and the joiner second: the joiner's update finds both
    // ready and starts the load. Whichever phone comes last triggers the step, so the order does
    // not matter.
    if (state == PlayerState::READY_TO_LOAD_GAMEPLAY_SCENE && IsAllPlayersIs(state)) CheckForNumberOfPlayers();
    if (state == PlayerState::IN_GAMEPLAY_SCENE && IsAllPlayersIs(state)) WriteRoomAction(RoomAction::GENERATE_PLAYER);
}

bool PunNetwork::IsAllPlayersIs(PlayerState state) const {
    const IRoomClient* client = Client();
    const Platform::Rooms::RoomState* room = client != nullptr ? client->CurrentRoom() : nullptr;
    if (room == nullptr) return false;
    // Reads the players' full properties and not the changed set, which holds one player's news.
    // An empty list would pass, so the caller checks for two players first.
    return std::all_of(room->players.begin(), room->players.end(), [state](const Platform::Rooms::RoomPlayer& p) {
        return PunPlayerProperties::GetPlayerState(p.customProperties) == state;
    });
}

void PunNetwork::CheckForNumberOfPlayers() {
    const IRoomClient* client = Client();
    const Platform::Rooms::RoomState* room = client != nullptr ? client->CurrentRoom() : nullptr;
    if (room == nullptr || !room->IsMasterClient()) return;
    if (room->PlayerCount() != 2 && !CheckForTotalNumberOfNetworkPlayers()) return;
    Logger::Log("Enough Players Found... Loading Game..");
    // Closed before the load is announced, so no third player can enter a match that is being set
    // up.
    CloseRoom();
    WriteRoomAction(RoomAction::LOAD_GAMEPLAY_SCENE);
}

// Steps are compared by the enumerators' numbers, so these must rise in the order of the
// handshake. Once GENERATE_PLAYER is noted, a late LOAD_GAMEPLAY_SCENE is dropped.
void PunNetwork::WriteRoomAction(RoomAction action) {
    // The echo of a property comes a frame or more later, so repeated or crossing updates must not
    // write the same step twice.
    if (static_cast<int>(action) <= static_cast<int>(actionWritten_)) return;
    actionWritten_ = action;
    if (IRoomClient* client = Client())
        client->SetRoomProperties({{PunRoomProperties::ROOM_ACTION, static_cast<std::int32_t>(action)}});
}

bool PunNetwork::CheckForTotalNumberOfNetworkPlayers() const {
    const NetworkManager* manager = NetworkManager::Instance.get();
    return manager != nullptr && manager->playersData.size() == 2;
}

void PunNetwork::CloseRoom() {
    if (IRoomClient* client = Client()) {
        client->CloseRoom();
        client->HideRoom();
    }
}

void PunNetwork::OnRoomPropertiesUpdate(const RoomProperties& changed) {
    // A running match (or a rematch) reads the room's other properties itself.
    if (isJoining) OnRoomPropertiesUpdate_NewJoin(changed);
}

void PunNetwork::OnRoomPropertiesUpdate_NewJoin(const RoomProperties& changed) {
    Logger::Log("Room properties changed " + Keys(changed));
    if (!changed.count(PunRoomProperties::ROOM_ACTION)) return;
    const RoomAction action = PunRoomProperties::GetRoomAction(changed);
    // Both phones, the master included, act on the property and not on the decision, so they take
    // the same path. The load is accepted once and the players only after the load, so a repeated
    // echo starts no second set of routines.
    if (action == RoomAction::LOAD_GAMEPLAY_SCENE && currentRoomAction != RoomAction::LOAD_GAMEPLAY_SCENE &&
        currentRoomAction != RoomAction::GENERATE_PLAYER) {
        currentRoomAction = RoomAction::LOAD_GAMEPLAY_SCENE;
        // Started first, so its limit covers the reveal, the scene load and the wait for the other
        // phone. DoStartGame stops it.
        handshakeTimeout_ = StartCoroutine(HandshakeTimeout());
        launch_ = StartCoroutine(OnReadyToLaunchGameplaySceneCoroutine());
    } else if (action == RoomAction::GENERATE_PLAYER && currentRoomAction == RoomAction::LOAD_GAMEPLAY_SCENE) {
        currentRoomAction = RoomAction::GENERATE_PLAYER;
        GeneratePlayers();
    }
}

Engine::Routine PunNetwork::OnReadyToLaunchGameplaySceneCoroutine() {
    // The players are filled in before onMatchFound is raised, so a listener can already read the
    // opponent's profile.
    SetNetworkPlayersData();
    co_await Engine::WaitForSeconds{MATCH_REVEAL_SECONDS};
    EventManager::onMatchFound.Raise();
    // Kept in its own handle so that StopGameLoadingCorutine can stop just this part. With 1
    // second for the reveal and 4 here, the load begins about 5 seconds after the room action
    // arrives.
    loadGameScene_ = StartCoroutine(DoWaitAndLoadGameplayScene(SCENE_LOAD_WAIT_SECONDS));
}

Engine::Routine PunNetwork::DoWaitAndLoadGameplayScene(float waitTime) {
    // Counts real time, so a changed game time scale does not stretch it.
    co_await Engine::WaitForSecondsRealtime{waitTime};
    const IGameManager* game = IGameManager::Instance.get();
    // Ends quietly without internet; the handshake timeout is still running and cancels the match.
    if (game != nullptr && !game->isConnectedToInternet) co_return;
    IOnlineMatchHost* host = IOnlineMatchHost::Instance.get();
    if (host == nullptr) co_return;
    // The load can outlast this component, so the callback checks a Ref before using it.
    Engine::Ref<PunNetwork> self(this);
    host->LoadGameplaySceneForOnline(
        [self] {
            if (self) self->OnGameplaySceneLoaded();
        },
        false);
}

void PunNetwork::OnGameplaySceneLoaded() {
    IRoomClient* client = Client();
    const Platform::Rooms::RoomState* room = client != nullptr ? client->CurrentRoom() : nullptr;
    Logger::Log("Total Connected Players : " + std::to_string(room != nullptr ? room->PlayerCount() : 0));
    // The search may have been cancelled while the scene was loading; then the other phone must
    // not be told that this one is ready.
    if (client != nullptr && isJoining)
        client->SetLocalPlayerProperties(
            {{PunPlayerProperties::PLAYER_STATE, static_cast<std::int32_t>(PlayerState::IN_GAMEPLAY_SCENE)}});
}

void PunNetwork::GeneratePlayers() {
    Logger::Log("Update Room Properties1");
    Logger::Log("Update Room Properties2");
    IRoomClient* client = Client();
    if (client == nullptr) return;
    // Each phone creates its own player object in the room and notes the view id by which the data
    // layer knows the local player.
    const int viewId = client->Instantiate(PLAYER_RESOURCE);
    if (DataManager* data = DataManager::Instance.get()) data->LocalPlayerId(viewId);
    Logger::Log("Update Room Properties3");
    const Platform::Rooms::RoomState* room = client->CurrentRoom();
    // Rotation and points are random, so one phone draws them for both; two separate draws would
    // give the phones different boards.
    if (room != nullptr && room->IsMasterClient()) {
        BaseVeriviGame* variant = BaseVeriviGame::Running();
        const int rotation = variant != nullptr ? variant->GetRandomRotation() : 0;
        // Sent to both phones, so the master's own board is turned by the same handler as the
        // other one.
        client->Rpc(SCENE_VIEW_ID, "SetVeriviRotation", Platform::Rooms::RpcTarget::All, {static_cast<std::int32_t>(rotation)});
        if (IGameManager* game = IGameManager::Instance.get()) SetPointsList(game->GetRandomPointsList());
    }
    Logger::Log("Update Room Properties4");
    // Started last, because DoStartGame clears isJoining, and SetVeriviRotation and SetPoints_RPC
    // ignore calls after that.
    startGame_ = StartCoroutine(DoStartGame());
}

// The list is wrapped so that it becomes one text argument, which SetPoints_RPC reads back in the
// same shape. It goes to the other phone alone.
void PunNetwork::SetPointsList(const std::vector<int>& pointsList) {
    GoogleSheetData<int> wrapper;
    wrapper.data = pointsList;
    if (IRoomClient* client = Client())
        client->Rpc(SCENE_VIEW_ID, "SetPoints_RPC", Platform::Rooms::RpcTarget::Others, {Utility::SerializeObject(wrapper)});
}

void PunNetwork::SetVeriviRotation(int rotation) {
    // Only the load of a match sets the rack; the service lets only the master send it.
    if (!isJoining || rotation < 0) return;
    if (Verivi* board = Verivi::Instance.get()) board->SetCoinRotation(rotation);
}

void PunNetwork::AddTime(float seconds) {
    // Goes to both phones, the sender included, so the two turn clocks pass the same checks and
    // grow by the same amount.
    if (IRoomClient* client = Client()) client->Rpc(SCENE_VIEW_ID, "AddTime_RPC", Platform::Rooms::RpcTarget::All, {seconds});
}

bool PunNetwork::AddTime_RPC(float seconds, int senderActor) {
    // Every refusal logs its reason with the sender and gives false, so the checks below can
    // return in one line.
    const auto drop = [senderActor](const std::string& why) {
        Logger::Log("AddTime_RPC from " + std::to_string(senderActor) + " dropped: " + why);
        return false;
    };
    // The finite test is needed because NaN compares false with both limits and would pass them.
    // The upper limit itself is still accepted.
    if (!std::isfinite(seconds) || seconds <= 0.0f || seconds > MAX_TIME_GRANT) return drop("not a grant of up to 5 s");
    BaseGameMode* mode = BaseGameMode::Running();
    if (mode == nullptr || !mode->IsTimerRunning()) return drop("no turn is running");
    const NetworkPlayerData* sender = NetworkManager::Instance ? NetworkManager::Instance->PlayerData(senderActor) : nullptr;
    // Only the player whose turn runs may lengthen it: the sending actor is mapped to its player
    // object, and an unknown actor or one without an object is refused.
    if (sender == nullptr || !sender->onlinePlayer || sender->onlinePlayer != mode->currentPlayer)
        return drop("not the player whose turn runs");
    // The timer's routine stands for the turn: a second grant finds the same routine and is
    // refused, while a newly started timer has another one and may take a grant again.
    const std::shared_ptr<Engine::RoutineCore> turn = mode->timerCo.core();
    if (turn != nullptr && grantedTurn_.lock() == turn) return drop("this turn already took one");
    // Held weakly, so the note does not keep a finished routine alive, and one that is gone
    // matches no later turn.
    grantedTurn_ = turn;
    mode->AddTime(seconds);
    return true;
}

void PunNetwork::OnSendChat(int chatIndex, int playerId) {
    (void)playerId;
    // The player id does not travel: the message goes to the others, and in a two-player room that
    // leaves no doubt about who sent it.
    if (IRoomClient* client = Client())
        client->Rpc(SCENE_VIEW_ID, CHAT_RPC, Platform::Rooms::RpcTarget::Others, {static_cast<std::int32_t>(chatIndex)});
}

void PunNetwork::OnSendEmoji(int emojiIndex, int playerId) {
    (void)playerId;
    if (IRoomClient* client = Client())
        client->Rpc(SCENE_VIEW_ID, EMOJI_RPC, Platform::Rooms::RpcTarget::Others, {static_cast<std::int32_t>(emojiIndex)});
}

// Received ids are only ever looked up in this phone's own lists, so any number is harmless.
void PunNetwork::RegisterChatRpcs(IRoomClient& client) {
    client.RegisterRpc(SCENE_VIEW_ID, CHAT_RPC, [](const std::vector<Platform::Rooms::RoomValue>& args, const Platform::Rooms::RpcInfo&) {
        // A missing, extra or wrongly typed argument leaves the pointer null, and the message is
        // dropped, as it is while no gameplay UI exists.
        const auto* id = args.size() == 1 ? std::get_if<std::int32_t>(&args[0]) : nullptr;
        if (id != nullptr && GameplayUIManager::Instance) GameplayUIManager::Instance->OnChatReceive(*id);
    });
    client.RegisterRpc(SCENE_VIEW_ID, EMOJI_RPC, [](const std::vector<Platform::Rooms::RoomValue>& args, const Platform::Rooms::RpcInfo&) {
        const auto* id = args.size() == 1 ? std::get_if<std::int32_t>(&args[0]) : nullptr;
        if (id != nullptr && GameplayUIManager::Instance) GameplayUIManager::Instance->OnEmojiReceive(*id);
    });
}

void PunNetwork::SetPoints_RPC(const std::string& data) {
    // Points are taken only during the load, so a late message cannot change the list of a running
    // match.
    if (!isJoining) return;
    const std::optional<GoogleSheetData<int>> sheet = Utility::DeserializeObject<GoogleSheetData<int>>(data);
    if (!sheet) {
        Logger::LogError("PunNetwork: unreadable points list");
        return;
    }
    // One bad value rejects the whole list: 1, 3, 2 is kept, while 1, 4, 2 leaves the old list in
    // place.
    const bool valid = std::all_of(sheet->data.begin(), sheet->data.end(), [](int p) { return p >= 1 && p <= 3; });
    IGameManager* game = IGameManager::Instance.get();
    if (!valid || game == nullptr) return;
    game->pointsList = sheet->data;
}

// Looks once per frame until each listed player has its object on this phone. It has no limit of
// its own; HandshakeTimeout stops it when the wait grows too long.
Engine::Routine PunNetwork::DoStartGame() {
    while (!IsAllPlayerNotNull()) co_await Engine::NextFrame{};
    // From here the match counts as running, and the joining handlers leave the room's events
    // alone.
    isJoining = false;
    handshakeTimeout_.Stop();
    // The room's settings and the data for coming back are stored before the host starts the
    // match, so they exist from its first moment.
    SetRoomProperties();
    if (IOnlineMatchHost* host = IOnlineMatchHost::Instance.get()) host->StartGame();
}

Engine::Routine PunNetwork::HandshakeTimeout() {
    co_await Engine::WaitForSecondsRealtime{HANDSHAKE_TIMEOUT_SECONDS};
    // The match may have started or been cancelled just as the time ran out.
    if (!isJoining) co_return;
    Logger::Log("The match load timed out");
    ResetBools();
    // The same handles as in StopRoutines but without handshakeTimeout_: that is this very
    // routine, which still has to leave the room and tell the host.
    for (Engine::RoutineHandle* handle : {&aiGameWait_, &loadGameScene_, &launch_, &startGame_, &friendRetry_})
        handle->Stop();
    if (IRoomClient* client = Client()) client->LeaveRoom(false);
    if (IOnlineMatchHost* host = IOnlineMatchHost::Instance.get()) host->CancelMatch("The match took too long to load.");
}

bool PunNetwork::IsAllPlayerNotNull() const {
    const NetworkManager* manager = NetworkManager::Instance.get();
    // An empty list is refused explicitly, because all_of is true for no elements and the match
    // would start without players.
    if (manager == nullptr || manager->playersData.empty()) return false;
    return std::all_of(manager->playersData.begin(), manager->playersData.end(),
                       [](const NetworkPlayerData& p) { return static_cast<bool>(p.onlinePlayer); });
}

void PunNetwork::SetRoomProperties() {
    IRoomClient* client = Client();
    const Platform::Rooms::RoomState* room = client != nullptr ? client->CurrentRoom() : nullptr;
    if (room == nullptr) return;
    client->CloseRoom();
    client->SetPlayerTtl(PLAYER_TTL_MS);
    client->SetEmptyRoomTtl(EMPTY_ROOM_TTL_MS);
    if (DataManager* data = DataManager::Instance.get()) {
        // Stored at the match start and not on joining, so a search that was given up writes no
        // room name here.
        data->RoomName(room->name);
        data->UserId(client->AuthUserId());
    }
    // The seat's secret is what takes the seat back; it stays in the settings store only.
    Engine::PlayerPrefs::SetString(DataManager::ROOM_REJOIN_SECRET, client->RejoinSecret());
}

void PunNetwork::SetNetworkPlayersData() {
    NetworkManager* manager = NetworkManager::Instance.get();
    const IRoomClient* client = Client();
    const Platform::Rooms::RoomState* room = client != nullptr ? client->CurrentRoom() : nullptr;
    if (manager == nullptr || room == nullptr) return;
    for (const Platform::Rooms::RoomPlayer& player : room->players) {
        // Compared by actor number, so a repeated call adds no player twice. New entries keep the
        // order of the room's list.
        const bool known = std::any_of(manager->playersData.begin(), manager->playersData.end(),
                                       [&](const NetworkPlayerData& p) { return p.networkID == player.actorNumber; });
        if (known) continue;
        NetworkPlayerData entry;
        entry.networkID = player.actorNumber;
        entry.isLocal = player.isLocal;
        // A player without a readable profile still gets an entry, with the default profile, so
        // the number of players stays right.
        if (const std::optional<std::string> text =
                PropertyText(player.customProperties, PunPlayerProperties::PLAYER_PROFILE_DATA))
            entry.playerProfile = PublishedProfile::Read(*text);
        manager->playersData.push_back(std::move(entry));
    }
}

}  // namespace Kovra::Verivi
