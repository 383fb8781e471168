/*
 * Reads the room client's ping on each update and writes it, coloured, into the text if one is
 * set.
 */
#include "online/PhotonPing.h"

#include <string>

#include "engine/object/GameObject.h"
#include "platform/rooms/IRoomClient.h"

namespace Kovra::Verivi {

Engine::Color PhotonPing::ColorFor(int value) {
    // Update stores 0 while there is no connection, hence white. The limits belong to the better
    // colour: 100 is green, 101 yellow, 300 yellow, 301 red.
    if (value == 0) return Engine::Color(1, 1, 1, 1);
    if (value <= 100) return Engine::Color(0, 1, 0, 1);
    if (value <= 300) return Engine::Color(1, 1, 0, 1);
    return Engine::Color(1, 0, 0, 1);
}

void PhotonPing::Awake() { gameObject()->SetActive(false); }

void PhotonPing::Update() {
    const Platform::Rooms::IRoomClient* client = Platform::Rooms::IRoomClient::Instance.get();
    ping = client && client->IsConnected() ? client->GetPing() : 0;
    color = ColorFor(ping);
    if (Engine::Text* text = photonPingText.get()) {
        text->text = std::to_string(ping);
        text->color = color;
    }
}

}  // namespace Kovra::Verivi
