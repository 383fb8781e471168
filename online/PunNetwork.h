#pragma once

#include <functional>

#include "core/NeighbourCalls.h"

namespace Kovra::Verivi {

// The realtime-room layer's flags and operations that the app core touches; the layer itself comes
// with online play.
class PunNetwork {
public:
    PunNetwork() = delete;

    // A join of a room match is under way.
    static inline bool isJoining = false;
    static inline bool isCreateOrJoinGame = false;

    // Rejoins the stored room. This build has no realtime room service yet, so the rejoin fails at
    // once and the caller's retry rules decide what follows.
    static void RejoinGame(const std::function<void(bool)>& onEnterToLobby) {
        NeighbourCalls::Note("PunNetwork.RejoinGame");
        if (onEnterToLobby) onEnterToLobby(false);
    }
    static void Disconnect() { NeighbourCalls::Note("PunNetwork.Disconnect"); }

    // Stops the pending load of the match scene, if one is waiting.
    static void StopGameLoadingCorutine() { NeighbourCalls::Note("PunNetwork.StopGameLoadingCorutine"); }
};

}  // namespace Kovra::Verivi
