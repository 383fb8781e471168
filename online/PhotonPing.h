#pragma once

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

namespace Kovra::Verivi {

// Shows the room service's current round-trip time as a number coloured by how good it is.
// Hidden from the start; a scene that wants it shows it.
class PhotonPing : public Engine::Component {
public:
    Engine::Ref<Engine::Text> photonPingText;
    int ping = 0;
    Engine::Color color = Engine::Color::white();

    // White for no sample, green up to 100 ms, yellow up to 300 ms, red above.
    static Engine::Color ColorFor(int ping);

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Kovra::Verivi
