/*
 * Keeps the room client and the list of room players, and drives the client from LateUpdate.
 * Create builds the kept object; Awake then binds the player list, provides a client if none is
 * bound and adds the room layer. The lookups below are plain scans over playersData that return
 * the first match.
 */
#include "online/NetworkManager.h"

#include "board/player/BasePlayer.h"
#include "core/DDOL.h"
#include "core/DataManager.h"
#include "engine/object/GameObject.h"
#include "online/PingMeter.h"
#include "platform/rooms/RoomClient.h"

namespace Kovra::Verivi {

NetworkManager* NetworkManager::Create() {
    if (NetworkManager* existing = Instance.get()) return existing;
    Engine::GameObject* root = Engine::GameObject::Create("NetworkManager");
    root->AddComponent<DDOL>();
    auto* manager = root->AddComponent<NetworkManager>();
    root->AddComponent<PingMeter>();
    return manager;
}

void NetworkManager::Awake() {
    // A second manager stops here and stays inert: it binds nothing, and LateUpdate and OnDestroy
    // compare themselves with Instance.
    if (Instance) return;
    Instance = Engine::Ref<NetworkManager>(this);
    binding_.emplace(IRoomPlayers::Instance, *this);
    // A client bound already (a test's) is served instead of a new one.
    if (!Platform::Rooms::IRoomClient::Instance) {
        client_ = std::make_unique<Platform::Rooms::RoomClient>();
        clientBinding_.emplace(Platform::Rooms::IRoomClient::Instance, *client_);
    }
    // Added last, because PunNetwork registers its callbacks with the bound client in OnEnable and
    // would find none before the binding above.
    punNetwork = Engine::Ref<PunNetwork>(gameObject()->AddComponent<PunNetwork>());
}

void NetworkManager::LateUpdate() {
    if (Instance.get() != this) return;
    if (Platform::Rooms::IRoomClient* client = Platform::Rooms::IRoomClient::Instance.get()) client->Service();
}

void NetworkManager::OnDestroy() {
    if (Instance.get() == this) Instance = {};
    binding_.reset();
    // The binding ends before the client is destroyed, so Instance does not point at a dead
    // client.
    clientBinding_.reset();
    // The room layer beside this object goes with it; the client it talks to goes last.
    client_.reset();
}

BasePlayer* NetworkManager::GetLocalPlayer() const {
    for (const NetworkPlayerData& data : playersData) {
        if (data.isLocal) return data.onlinePlayer.get();
    }
    return nullptr;
}

const NetworkPlayerData* NetworkManager::GetOpponentPlayerData() const {
    for (const NetworkPlayerData& data : playersData) {
        if (!data.isLocal) return &data;
    }
    return nullptr;
}

NetworkPlayerData* NetworkManager::GetMyPlayerData() {
    for (NetworkPlayerData& data : playersData) {
        if (data.isLocal) return &data;
    }
    return nullptr;
}

int NetworkManager::GetLocalPlayerViewId() const {
    const DataManager* data = DataManager::Instance.get();
    // Both the player object and the loaded data are needed; if either is missing the id is 0.
    return GetLocalPlayer() != nullptr && data != nullptr ? data->LocalPlayerId() : 0;
}

NetworkPlayerData* NetworkManager::PlayerData(int actorNumber) {
    for (NetworkPlayerData& data : playersData) {
        if (data.networkID == actorNumber) return &data;
    }
    return nullptr;
}

}  // namespace Kovra::Verivi
