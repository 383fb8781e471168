#pragma once

#include <optional>
#include <vector>

#include "core/NeighbourCalls.h"
#include "core/PlayerProfile.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "rules/IRoomPlayers.h"

namespace Kovra::Verivi {

class BasePlayer;

// One player of a realtime room.
struct NetworkPlayerData {
    int networkID = 0;
    bool isConnected = false;
    bool isLocal = false;
    bool isBot = false;
    PlayerProfile playerProfile;
    Engine::Ref<BasePlayer> onlinePlayer;  // its networked player object, once created
};

// The players of the realtime room, in the room's player-list order.
class NetworkManager : public Engine::Component, public IRoomPlayers {
public:
    static inline Engine::Ref<NetworkManager> Instance;

    std::vector<NetworkPlayerData> playersData;

    // Empties the list of room players.
    static void PerformReset() {
        NeighbourCalls::Note("NetworkManager.PerformReset");
        if (NetworkManager* manager = Instance.get()) manager->playersData.clear();
    }

    // The networked player object of the first local entry; null when there is none.
    BasePlayer* GetLocalPlayer() const override {
        for (const NetworkPlayerData& data : playersData) {
            if (data.isLocal) return data.onlinePlayer.get();
        }
        return nullptr;
    }

protected:
    void Awake() override {
        if (Instance) return;
        Instance = Engine::Ref<NetworkManager>(this);
        binding_.emplace(IRoomPlayers::Instance, *this);
    }
    void OnDestroy() override { binding_.reset(); }

private:
    std::optional<Engine::Binding<IRoomPlayers>::Scope> binding_;
};

}  // namespace Kovra::Verivi
