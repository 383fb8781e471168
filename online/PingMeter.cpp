/*
 * Averages the room client's ping over a sliding window. The connection callbacks switch sampling
 * on and off, Update takes a sample per frame while it is on, and IsPingGood compares the mean
 * with the threshold.
 */
#include "online/PingMeter.h"

#include <numeric>

#include "platform/rooms/IRoomClient.h"

namespace Kovra::Verivi {

using Platform::Rooms::IRoomClient;

void PingMeter::Awake() { Instance = Engine::Ref<PingMeter>(this); }

void PingMeter::OnEnable() {
    if (IRoomClient* client = IRoomClient::Instance.get()) client->AddCallbackTarget(*this);
}

void PingMeter::OnDisable() {
    if (IRoomClient* client = IRoomClient::Instance.get()) client->RemoveCallbackTarget(*this);
}

void PingMeter::Update() {
    if (sampling_) UpdatePing();
}

bool PingMeter::IsPingGood() const {
    const IRoomClient* client = IRoomClient::Instance.get();
    // The limit itself fails: with a threshold of 150, a mean of 149 is good and 150 is not.
    return client && client->IsConnected() && avgPing < pingThreshold;
}

void PingMeter::UpdatePing() {
    const IRoomClient* client = IRoomClient::Instance.get();
    if (!client || !client->IsConnected()) {
        sampling_ = false;
        return;
    }
    pingHistory.push_back(client->GetPing());
    // Drops the oldest sample, so with a limit of 60 the 61st push removes the first.
    if (static_cast<int>(pingHistory.size()) > maxPingHistoryCount) pingHistory.erase(pingHistory.begin());
    const long long sum = std::accumulate(pingHistory.begin(), pingHistory.end(), 0LL);
    // Whole-number division cuts the fraction: samples 100 and 101 sum to 201 and give 100.
    avgPing = pingHistory.empty() ? 0 : static_cast<int>(sum / static_cast<long long>(pingHistory.size()));
}

void PingMeter::OnConnectedToMaster() {
    if (handleSet_) return;
    handleSet_ = true;
    sampling_ = true;
}

void PingMeter::OnDisconnected(Platform::Rooms::DisconnectCause) {
    if (!handleSet_) return;
    handleSet_ = false;
    sampling_ = false;
    avgPing = 0;
}

}  // namespace Kovra::Verivi
