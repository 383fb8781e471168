#pragma once

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "platform/rooms/IRoomCallbacks.h"

namespace Kovra::Verivi {

// The running mean of the room service's last round-trip times, for a good-connection test. It
// samples once a frame from the client's ready event until the connection is lost.
class PingMeter : public Engine::Component, public Platform::Rooms::IRoomCallbacks {
public:
    static inline Engine::Ref<PingMeter> Instance;

    int avgPing = 0;
    int maxPingHistoryCount = 60;
    int pingThreshold = 150;
    std::vector<int> pingHistory;

    bool IsPingGood() const;
    // One frame of sampling: ends the sampling when the client is not connected.
    void UpdatePing();
    bool IsSampling() const { return sampling_; }

    void OnConnectedToMaster() override;
    void OnDisconnected(Platform::Rooms::DisconnectCause cause) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // The sampling routine's handle: set while it runs and after it ended on its own, until the
    // disconnect clears it.
    bool handleSet_ = false;
    bool sampling_ = false;
};

}  // namespace Kovra::Verivi
