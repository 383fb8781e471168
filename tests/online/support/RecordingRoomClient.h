/*
 * Lets a test play the room service by hand. Requests such as connecting, joining or setting
 * properties become lines of text in `calls` and change no connection or room state, except
 * Disconnect, which clears the flags. The test then sets the flags and `room` itself and uses
 * Raise to run a callback on the registered targets, or Deliver to run a handler stored by
 * RegisterRpc. An Rpc sent to all goes through Deliver at once, so its local handler has run
 * before Rpc returns.
 */
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/rooms/IRoomClient.h"
#include "tests/server/rooms/harness/RoomTestClient.h"

namespace VeriviTest {

// A room client that goes nowhere: it writes down each call and answers from fields the test sets.
// Events reach the targets only when the test raises them; a test that raises a change updates
// `room` first, as the real client updates its cache before it tells its targets.
class RecordingRoomClient : public Platform::Rooms::IRoomClient {
public:
    std::vector<std::string> calls;
    bool connected = false;
    bool ready = false;
    int ping = 0;
    bool inRoom = false;
    Platform::Rooms::RoomState room;
    std::string secret = "secret-of-the-seat";
    // Borrowed pointers: a target must remove itself before it is destroyed, or the next Raise
    // calls through a dangling pointer. One added twice is called twice, and a single removal
    // takes out both entries.
    std::vector<Platform::Rooms::IRoomCallbacks*> targets;

    static std::string Describe(const Platform::Rooms::RoomProperties& props) { return RoomTestClient::Describe(props); }

    template <class F>
    void Raise(F&& f) {
        // Iterates over a copy, because a callback may add or remove targets and that would
        // invalidate a loop over the live vector. A target removed during the pass is still called
        // in it, so it must outlive the pass; one added waits for the next Raise.
        const auto now = targets;
        for (auto* t : now) f(*t);
    }
    // Delivers a remote call to the handler registered for it, as sent by `sender`.
    bool Deliver(int view, const std::string& method, const std::vector<Platform::Rooms::RoomValue>& args, int sender) {
        const auto it = rpcs.find({view, method});
        if (it == rpcs.end()) return false;
        // Copied out of the map so that a handler may unregister its own view, or replace itself,
        // while it is running.
        const auto handler = it->second;
        handler(args, Platform::Rooms::RpcInfo{sender});
        return true;
    }
    // Compares whole lines, arguments included: after JoinRoom("a"), Count("JoinRoom a") is 1 and
    // Count("JoinRoom") is 0.
    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call ? 1 : 0;
        return n;
    }

    void AddCallbackTarget(Platform::Rooms::IRoomCallbacks& t) override { targets.push_back(&t); }
    void RemoveCallbackTarget(Platform::Rooms::IRoomCallbacks& t) override { std::erase(targets, &t); }
    void SetNickname(const std::string& n) override { calls.push_back("SetNickname " + n); }
    void SetAuthUserId(const std::string& id) override { userId = id; }
    const std::string& AuthUserId() const override { return userId; }
    bool ConnectUsingSettings(const Platform::Rooms::RoomServiceSettings& s) override {
        // True only means that the attempt was accepted; `connected` and `ready` stay as they were
        // until the test sets them.
        calls.push_back("Connect " + s.fixedRegion);
        return true;
    }
    void Disconnect() override {
        calls.push_back("Disconnect");
        // `room` keeps its contents, but CurrentRoom returns null from here on because it looks at
        // `inRoom`. No target is told; the test raises that event itself.
        connected = ready = inRoom = false;
    }
    bool IsConnected() const override { return connected; }
    bool IsConnectedAndReady() const override { return ready; }
    bool InRoom() const override { return inRoom; }
    void JoinRandomRoom(const std::string& lobby, const std::string& filter, int max) override {
        calls.push_back("JoinRandomRoom " + lobby + " " + filter + " " + std::to_string(max));
    }
    void CreateRoom(const std::string& name, const Platform::Rooms::RoomOptions& options, const std::string& lobby) override {
        calls.push_back("CreateRoom " + name + " " + lobby + " " + (options.isVisible ? "visible" : "hidden") + " " +
                        Describe(options.customRoomProperties));
    }
    void JoinRoom(const std::string& name) override { calls.push_back("JoinRoom " + name); }
    void RejoinRoom(const std::string& name, const std::string&) override { calls.push_back("RejoinRoom " + name); }
    void LeaveRoom(bool inactive) override { calls.push_back(std::string("LeaveRoom ") + (inactive ? "1" : "0")); }
    const Platform::Rooms::RoomState* CurrentRoom() const override { return inRoom ? &room : nullptr; }
    const std::string& RejoinSecret() const override { return secret; }
    void SetRoomProperties(const Platform::Rooms::RoomProperties& p) override {
        calls.push_back("SetRoomProperties " + Describe(p));
    }
    void SetLocalPlayerProperties(const Platform::Rooms::RoomProperties& p) override {
        // The line in `calls` holds the keys only; the values go to `localProperties`, one entry
        // per call.
        std::string keys;
        for (const auto& entry : p) keys += " " + entry.first;
        calls.push_back("SetLocalPlayerProperties" + keys);
        localProperties.push_back(p);
    }
    void CloseRoom() override { calls.push_back("CloseRoom"); }
    void HideRoom() override { calls.push_back("HideRoom"); }
    void SetPlayerTtl(int ms) override { calls.push_back("SetPlayerTtl " + std::to_string(ms)); }
    void SetEmptyRoomTtl(int ms) override { calls.push_back("SetEmptyRoomTtl " + std::to_string(ms)); }
    int Instantiate(const std::string& resource) override {
        calls.push_back("Instantiate " + resource);
        // Local actor 2 gets view 2001. There is no counter, so a second Instantiate by the same
        // actor returns the same number. Outside a room the result is 0, though the call is still
        // recorded.
        return inRoom ? room.localActor * 1000 + 1 : 0;
    }
    void RegisterRpc(int view, const std::string& method, Platform::Rooms::RpcHandler handler) override {
        rpcs[{view, method}] = std::move(handler);
    }
    void UnregisterRpcs(int view) override { std::erase_if(rpcs, [view](const auto& e) { return e.first.first == view; }); }
    void Rpc(int view, const std::string& method, Platform::Rooms::RpcTarget target,
             const std::vector<Platform::Rooms::RoomValue>& args) override {
        calls.push_back("Rpc " + std::to_string(view) + " " + method);
        sentArgs.push_back(args);
        // Recorded before it is delivered, so calls made by the handler come later in `calls`.
        // Other targets are recorded and run nothing here. `sentArgs` grows only with Rpc, so its
        // index counts Rpc calls and is not a position in `calls`.
        if (target == Platform::Rooms::RpcTarget::All) Deliver(view, method, args, room.localActor);
    }
    int GetPing() const override { return ping; }
    void Service() override {}

    std::string userId;
    std::vector<Platform::Rooms::RoomProperties> localProperties;
    std::vector<std::vector<Platform::Rooms::RoomValue>> sentArgs;
    std::map<std::pair<int, std::string>, Platform::Rooms::RpcHandler> rpcs;
};

}  // namespace VeriviTest
