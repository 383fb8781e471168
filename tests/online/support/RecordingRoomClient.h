#pragma once

#include <string>
#include <vector>

#include "platform/rooms/IRoomClient.h"

namespace VeriviTest {

// A room client that goes nowhere: it writes down each call and answers from fields the test sets.
// Events reach the targets only when the test raises them.
class RecordingRoomClient : public Platform::Rooms::IRoomClient {
public:
    std::vector<std::string> calls;
    bool connected = false;
    bool ready = false;
    int ping = 0;
    std::vector<Platform::Rooms::IRoomCallbacks*> targets;

    void AddCallbackTarget(Platform::Rooms::IRoomCallbacks& t) override { targets.push_back(&t); }
    void RemoveCallbackTarget(Platform::Rooms::IRoomCallbacks& t) override { std::erase(targets, &t); }
    void SetNickname(const std::string& n) override { calls.push_back("SetNickname " + n); }
    void SetAuthUserId(const std::string& id) override { userId_ = id; }
    const std::string& AuthUserId() const override { return userId_; }
    bool ConnectUsingSettings(const Platform::Rooms::RoomServiceSettings& s) override {
        calls.push_back("Connect " + s.fixedRegion);
        return true;
    }
    void Disconnect() override { calls.push_back("Disconnect"); }
    bool IsConnected() const override { return connected; }
    bool IsConnectedAndReady() const override { return ready; }
    bool InRoom() const override { return false; }
    void JoinRandomRoom(const std::string& lobby, const std::string& filter, int max) override {
        calls.push_back("JoinRandomRoom " + lobby + " " + filter + " " + std::to_string(max));
    }
    void CreateRoom(const std::string& name, const Platform::Rooms::RoomOptions&, const std::string& lobby) override {
        calls.push_back("CreateRoom " + name + " " + lobby);
    }
    void JoinRoom(const std::string& name) override { calls.push_back("JoinRoom " + name); }
    void RejoinRoom(const std::string& name, const std::string&) override { calls.push_back("RejoinRoom " + name); }
    void LeaveRoom(bool inactive) override { calls.push_back(std::string("LeaveRoom ") + (inactive ? "1" : "0")); }
    const Platform::Rooms::RoomState* CurrentRoom() const override { return nullptr; }
    const std::string& RejoinSecret() const override { return secret_; }
    void SetRoomProperties(const Platform::Rooms::RoomProperties&) override { calls.push_back("SetRoomProperties"); }
    void SetLocalPlayerProperties(const Platform::Rooms::RoomProperties&) override {
        calls.push_back("SetLocalPlayerProperties");
    }
    void CloseRoom() override { calls.push_back("CloseRoom"); }
    void HideRoom() override { calls.push_back("HideRoom"); }
    void SetPlayerTtl(int ms) override { calls.push_back("SetPlayerTtl " + std::to_string(ms)); }
    void SetEmptyRoomTtl(int ms) override { calls.push_back("SetEmptyRoomTtl " + std::to_string(ms)); }
    int Instantiate(const std::string& resource) override {
        calls.push_back("Instantiate " + resource);
        return 0;
    }
    void RegisterRpc(int, const std::string&, Platform::Rooms::RpcHandler) override {}
    void UnregisterRpcs(int) override {}
    void Rpc(int view, const std::string& method, Platform::Rooms::RpcTarget,
             const std::vector<Platform::Rooms::RoomValue>&) override {
        calls.push_back("Rpc " + std::to_string(view) + " " + method);
    }
    int GetPing() const override { return ping; }
    void Service() override {}

private:
    std::string userId_;
    std::string secret_;
};

}  // namespace VeriviTest
