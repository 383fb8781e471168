#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/net/IRemoteConfigReceiver.h"
#include "core/net/RemoteConfigRecords.h"
#include "core/net/RemoteConfigSections.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineCore.h"
#include "core/VeriviGame.h"
#include "online/CreateOrJoinRoomType.h"
#include "online/PunPlayerProperties.h"
#include "online/PunRoomProperties.h"
#include "platform/rooms/IRoomCallbacks.h"
#include "platform/rooms/RoomOptions.h"

namespace Platform::Rooms {
class IRoomClient;
}

namespace Kovra::Verivi {

// The game's side of the realtime room service: how a phone gets into a two-player room (a random
// match in the lobby, the computer fall-back when nobody comes, a friend's room by its code) and
// how both phones of the room then load the match together. It lives for the whole run beside the
// network manager, so its timed steps span scene loads.
class PunNetwork : public Engine::Component,
                   public Platform::Rooms::IRoomCallbacks,
                   public IRemoteConfigReceiver<MatchMakingConfig> {
public:
    static constexpr const char* LOBBY = "myLobby";
    static constexpr const char* PLAYER_RESOURCE = "PunOnlinePlayer";
    // The view every phone has from the start, for this object's own remote calls.
    static constexpr int SCENE_VIEW_ID = 1;
    // A friend room whose code is taken is tried again with a new code this many times in all.
    static constexpr int FRIEND_ROOM_ATTEMPTS = 3;
    static constexpr float FRIEND_ROOM_RETRY_SECONDS = 0.5f;
    // Seconds of real time the match load may take once the room action says load.
    static constexpr float HANDSHAKE_TIMEOUT_SECONDS = 30.0f;
    static constexpr int PLAYER_TTL_MS = 60000;
    static constexpr int EMPTY_ROOM_TTL_MS = 60000;
    static constexpr const char* CHAT_RPC = "OnChatReceived_RPC";
    static constexpr const char* EMOJI_RPC = "OnEmojiReceived_RPC";

    // A room is being entered or a match loaded. Shared with the start-up chain, which clears both
    // flags on every start, so they are the one object's flags kept at class level.
    static inline bool isJoining = false;
    // An entry request is pending: the ready handler acts only while it is set.
    static inline bool isCreateOrJoinGame = false;

    // Seconds to wait for a real opponent, and extra seconds shown on top; max exclusive. The
    // matchmaking section of remote configuration replaces both.
    std::shared_ptr<ChestSystem::Range> waitForRealPlayer;
    std::shared_ptr<ChestSystem::Range> extraEstimatedTime;
    PunRoomProperties::RoomAction currentRoomAction = PunRoomProperties::RoomAction::NONE;
    CreateOrJoinRoomType createOrJoinRoomType = CreateOrJoinRoomType::JOIN_RANDOM_ROOM;
    std::function<void(bool)> onEnterToLobby;
    // The friend room's code the player typed, set by the friends view before it joins; the
    // matchmaking screen later keeps the joined room's name here.
    std::string tempRoomName;
    // Where the room service is; the host is the game's service host.
    Platform::Rooms::RoomServiceSettings serviceSettings;

    PunNetwork();

    // The variants a friend's room can be made for; disc pool is not among them.
    static bool IsFriendVariant(VeriviGame variant) {
        switch (variant) {
            case VeriviGame::BLACK_AND_WHITE:
            case VeriviGame::FREE_STYLE:
            case VeriviGame::CRICKET:
            case VeriviGame::CRICKET_STYLE: return true;
            default: return false;
        }
    }

    // Entry operations: each records what it wants and runs the connect step.
    void CreateOrJoinGame(std::function<void(bool)> callback);
    void CreateGameForPlayWithFriend(std::function<void(bool)> callback);
    void JoinGameForPlayWithFriend(std::function<void(bool)> callback);
    void CreateGameForPrivateRoom(std::function<void(bool)> callback);
    void JoinGameForPrivateRoom(std::function<void(bool)> callback);
    // Taking back a kept seat comes with the match play over the network; until then the rejoin
    // fails at once and the caller's retry rules decide what follows.
    static void RejoinGame(const std::function<void(bool)>& callback);
    static void Disconnect();
    // Stops the pending load of the match scene, if one is waiting.
    static void StopGameLoadingCorutine();

    void ConnectUsingSettings();
    // The matchmaking screen's way back: nothing pending, nothing waiting, no connection.
    void OnBackWhileFinding();
    // The screen revealed the opponent: the wait for one ends.
    void OnMatchFound();
    std::string GetCurrentRoomName() const;
    void RaiseOnEnterToLobby(bool isSuccess);
    void ResetBools();
    std::string GetStringForMatchMaking() const;
    Platform::Rooms::RoomOptions SetMatchMakingConfigs() const;
    void CreateRoomToPlayWithFriends();
    bool IsWaitingForRealPlayer() const { return aiGameWait_.IsRunning(); }

    // The load handshake.
    void SetNetworkPlayersData();
    std::string GetMyPlayerProfileData() const;
    void CheckForNumberOfPlayers();
    bool CheckForTotalNumberOfNetworkPlayers() const;
    bool IsAllPlayersIs(PunPlayerProperties::PlayerState state) const;
    void CloseRoom();
    bool IsAllPlayerNotNull() const;
    void SetRoomProperties();
    void SetPointsList(const std::vector<int>& pointsList);
    void SetVeriviRotation(int rotation);
    void SetPoints_RPC(const std::string& data);
    // Gives the running turn `seconds` more on every phone of the room, this one included.
    void AddTime(float seconds);
    // A received time grant. The other phone decides what it sends, so a grant is taken only when
    // it is finite, above 0 and at most MAX_TIME_GRANT, comes from the player whose turn runs, and
    // is that turn's first; anything else is dropped with a log line. True when it was taken.
    bool AddTime_RPC(float seconds, int senderActor);
    static constexpr float MAX_TIME_GRANT = 5.0f;
    void OnGameplaySceneLoaded();

    // The local player's quick-chat message or emoji to the other phones of the room; only the id
    // travels, the sender's view id stays here.
    void OnSendChat(int chatIndex, int playerId);
    void OnSendEmoji(int emojiIndex, int playerId);

    // Room service events.
    void OnConnectedToMaster() override;
    void OnDisconnected(Platform::Rooms::DisconnectCause cause) override;
    void OnCreatedRoom() override;
    void OnCreateRoomFailed(int code, const std::string& message) override;
    void OnJoinedRoom() override;
    void OnJoinRoomFailed(int code, const std::string& message) override;
    void OnJoinRandomFailed(int code, const std::string& message) override;
    void OnLeftRoom() override;
    void OnPlayerLeftRoom(const Platform::Rooms::RoomPlayer& player) override;
    void OnRoomPropertiesUpdate(const Platform::Rooms::RoomProperties& changed) override;
    void OnPlayerPropertiesUpdate(const Platform::Rooms::RoomPlayer& player,
                                  const Platform::Rooms::RoomProperties& changed) override;
    void OnMasterClientSwitched(const Platform::Rooms::RoomPlayer& newMaster) override;

    // Takes the section's very range objects, so a later change of its record shows here too.
    void OnRemoteConfig(const MatchMakingConfig& section) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Enter(CreateOrJoinRoomType type, std::function<void(bool)> callback);
    void OnMasterReady();
    void JoinedRoomStep();
    bool CheckFriendRoom();
    void OnRandomRoomPlayerPropertiesUpdate(const Platform::Rooms::RoomPlayer& player,
                                            const Platform::Rooms::RoomProperties& changed);
    void OnRoomPropertiesUpdate_NewJoin(const Platform::Rooms::RoomProperties& changed);
    void GeneratePlayers();
    // The master's one write of each room action of a match.
    void WriteRoomAction(PunRoomProperties::RoomAction action);
    void StartWaitForRealPlayer();
    void StopRoutines();
    void EventManager_onDisconnectFromServer();
    void RegisterChatRpcs(Platform::Rooms::IRoomClient& client);

    Engine::Routine WaitAndStartOfflineAIGame();
    Engine::Routine OnReadyToLaunchGameplaySceneCoroutine();
    Engine::Routine DoWaitAndLoadGameplayScene(float waitTime);
    Engine::Routine DoStartGame();
    Engine::Routine HandshakeTimeout();
    Engine::Routine RetryFriendRoom();
    static Engine::Routine WaitAndCall(float waitTime, std::function<void()> actionToCall);

    static Platform::Rooms::IRoomClient* Client();

    Engine::RoutineHandle aiGameWait_;
    Engine::RoutineHandle loadGameScene_;
    Engine::RoutineHandle launch_;
    Engine::RoutineHandle startGame_;
    Engine::RoutineHandle handshakeTimeout_;
    Engine::RoutineHandle friendRetry_;
    int friendRoomAttempts_ = 0;
    // The turn timer of the turn that took a time grant; a new turn runs a new timer.
    std::weak_ptr<Engine::RoutineCore> grantedTurn_;
    // A room was joined for the pending request: a lost connection now cancels the match instead
    // of falling back to the computer.
    bool joinedRoom_ = false;
    PunRoomProperties::RoomAction actionWritten_ = PunRoomProperties::RoomAction::NONE;
    std::optional<Engine::Binding<IRemoteConfigReceiver<MatchMakingConfig>>::Scope> configBinding_;
};

}  // namespace Kovra::Verivi
