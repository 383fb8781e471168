#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/NeighbourCalls.h"
#include "engine/object/Binding.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "online/NetworkPlayerData.h"
#include "online/PunNetwork.h"
#include "platform/rooms/IRoomClient.h"
#include "rules/IRoomPlayers.h"

namespace Kovra::Verivi {

class BasePlayer;

// The one holder of the room client and of the players of the realtime room, in the room's player
// order (ascending actor numbers, the same on both phones: index 0 sits on the front side). It
// lives for the whole run; it serves the room client once a frame, after every other update, so
// what the frame sent leaves at its end.
class NetworkManager : public Engine::Component, public IRoomPlayers {
public:
    static inline Engine::Ref<NetworkManager> Instance;

    Engine::Ref<PunNetwork> punNetwork;
    std::vector<NetworkPlayerData> playersData;

    // The kept object with the network manager, its room layer and the ping meter, made once per
    // run; a later call returns the first one.
    static NetworkManager* Create();

    // Empties the list of room players.
    static void PerformReset() {
        NeighbourCalls::Note("NetworkManager.PerformReset");
        if (NetworkManager* manager = Instance.get()) manager->playersData.clear();
    }
    // The matchmaking screen's reset when it opens.
    static void SetNetwork() { PerformReset(); }

    // The networked player object of the first local entry; null when there is none.
    BasePlayer* GetLocalPlayer() const override;
    // The first entry that is not this phone's; null when there is none.
    const NetworkPlayerData* GetOpponentPlayerData() const;
    NetworkPlayerData* GetMyPlayerData();
    // The view id of this phone's networked player; 0 while it has none.
    int GetLocalPlayerViewId() const;
    // The entry of the room player with that actor number; null when there is none.
    NetworkPlayerData* PlayerData(int actorNumber);

    int ExecutionOrder() const override { return 1 << 20; }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    std::unique_ptr<Platform::Rooms::IRoomClient> client_;
    std::optional<Engine::Binding<Platform::Rooms::IRoomClient>::Scope> clientBinding_;
    std::optional<Engine::Binding<IRoomPlayers>::Scope> binding_;
};

}  // namespace Kovra::Verivi
