#pragma once

#include <string>
#include <vector>

#include "platform/rooms/IRoomCallbacks.h"
#include "platform/rooms/RoomClient.h"

namespace VeriviTest {

// A headless room client for the tests: the real client library, with every event it delivers
// written down in order as short lines ("joined", "joinFailed 32758", "roomProps ra=1"...).
class RoomTestClient : public Platform::Rooms::IRoomCallbacks {
public:
    explicit RoomTestClient(std::string nickname, std::string userId = {});
    ~RoomTestClient() override;

    Platform::Rooms::RoomClient& Client() { return client_; }
    bool Connect(int port);
    const std::vector<std::string>& Events() const { return events_; }
    bool Saw(const std::string& line) const;
    int Count(const std::string& line) const;
    void ClearEvents() { events_.clear(); }
    int Actor() const;

    void OnConnectedToMaster() override;
    void OnDisconnected(Platform::Rooms::DisconnectCause cause) override;
    void OnCreatedRoom() override;
    void OnCreateRoomFailed(int code, const std::string& message) override;
    void OnJoinedRoom() override;
    void OnJoinRoomFailed(int code, const std::string& message) override;
    void OnJoinRandomFailed(int code, const std::string& message) override;
    void OnLeftRoom() override;
    void OnPlayerEnteredRoom(const Platform::Rooms::RoomPlayer& player) override;
    void OnPlayerLeftRoom(const Platform::Rooms::RoomPlayer& player) override;
    void OnRoomPropertiesUpdate(const Platform::Rooms::RoomProperties& changed) override;
    void OnPlayerPropertiesUpdate(const Platform::Rooms::RoomPlayer& player,
                                  const Platform::Rooms::RoomProperties& changed) override;
    void OnMasterClientSwitched(const Platform::Rooms::RoomPlayer& newMaster) override;
    void OnObjectInstantiated(const Platform::Rooms::RoomView& view) override;
    void OnOperationRefused(int code, const std::string& message) override;

    // "key=value key=value" in key order; text values are written as they are.
    static std::string Describe(const Platform::Rooms::RoomProperties& props);

private:
    Platform::Rooms::RoomClient client_;
    std::vector<std::string> events_;
};

}  // namespace VeriviTest
