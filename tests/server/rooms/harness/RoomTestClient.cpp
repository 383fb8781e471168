/*
 * Turns the client library's callbacks into text lines that tests can wait for and compare. The
 * object registers itself as a callback target when built, and each callback appends one line to
 * `events_` in the order of delivery. Nothing arrives by itself: the client has to be served,
 * which the pump functions do, and the log grows until a test clears it.
 */
#include "tests/server/rooms/harness/RoomTestClient.h"

#include <algorithm>
#include <sstream>

namespace VeriviTest {

using namespace Platform::Rooms;

RoomTestClient::RoomTestClient(std::string nickname, std::string userId) {
    client_.SetNickname(nickname);
    client_.SetAuthUserId(userId);
    client_.AddCallbackTarget(*this);
}

// `events_` is declared after `client_` and so is destroyed before it; unregistering first keeps
// the client from calling back into a log that is gone.
RoomTestClient::~RoomTestClient() { client_.RemoveCallbackTarget(*this); }

bool RoomTestClient::Connect(int port) {
    RoomServiceSettings settings;
    settings.port = port;
    return client_.ConnectUsingSettings(settings);
}

bool RoomTestClient::Saw(const std::string& line) const { return Count(line) > 0; }

int RoomTestClient::Count(const std::string& line) const {
    // Lines are compared whole: "roomProps ra=1" does not count "roomProps ra=1 x=2".
    return static_cast<int>(std::count(events_.begin(), events_.end(), line));
}

// Zero stands for not being in a room.
int RoomTestClient::Actor() const {
    const RoomState* room = client_.CurrentRoom();
    return room ? room->localActor : 0;
}

// Setting ps to 1 and ppd to "x" gives "ppd=x ps=1", whatever order they were written in, so
// expected lines must list their keys sorted.
std::string RoomTestClient::Describe(const RoomProperties& props) {
    std::ostringstream out;
    bool first = true;
    for (const auto& [key, value] : props) {
        out << (first ? "" : " ") << key << "=";
        first = false;
        // Each type the value can hold must be streamable, or this does not compile.
        std::visit([&out](const auto& v) { out << v; }, value);
    }
    return out.str();
}

void RoomTestClient::OnConnectedToMaster() { events_.push_back("ready"); }
void RoomTestClient::OnDisconnected(DisconnectCause cause) {
    events_.push_back("disconnected " + std::to_string(static_cast<int>(cause)));
}
void RoomTestClient::OnCreatedRoom() { events_.push_back("created"); }
// The message text is left out here and in the other failures, so tests depend on the code alone.
void RoomTestClient::OnCreateRoomFailed(int code, const std::string&) {
    events_.push_back("createFailed " + std::to_string(code));
}
void RoomTestClient::OnJoinedRoom() { events_.push_back("joined"); }
void RoomTestClient::OnJoinRoomFailed(int code, const std::string&) {
    events_.push_back("joinFailed " + std::to_string(code));
}
void RoomTestClient::OnJoinRandomFailed(int code, const std::string&) {
    events_.push_back("randomFailed " + std::to_string(code));
}
void RoomTestClient::OnLeftRoom() { events_.push_back("leftRoom"); }
void RoomTestClient::OnPlayerEnteredRoom(const RoomPlayer& player) {
    events_.push_back("entered " + std::to_string(player.actorNumber));
}
void RoomTestClient::OnPlayerLeftRoom(const RoomPlayer& player) {
    // The suffix tells a seat still held for a return from one given up.
    events_.push_back("left " + std::to_string(player.actorNumber) + (player.isInactive ? " inactive" : " final"));
}
void RoomTestClient::OnRoomPropertiesUpdate(const RoomProperties& changed) {
    events_.push_back("roomProps " + Describe(changed));
}
void RoomTestClient::OnPlayerPropertiesUpdate(const RoomPlayer& player, const RoomProperties& changed) {
    events_.push_back("playerProps " + std::to_string(player.actorNumber) + " " + Describe(changed));
}
void RoomTestClient::OnMasterClientSwitched(const RoomPlayer& newMaster) {
    events_.push_back("master " + std::to_string(newMaster.actorNumber));
}
void RoomTestClient::OnObjectInstantiated(const RoomView& view) {
    // View id, owner and resource, as in "object 1001 1 PunOnlinePlayer".
    events_.push_back("object " + std::to_string(view.viewId) + " " + std::to_string(view.ownerActor) + " " +
                      view.resource);
}
void RoomTestClient::OnOperationRefused(int code, const std::string&) {
    events_.push_back("refused " + std::to_string(code));
}

}  // namespace VeriviTest
