#pragma once

#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace Engine {
class ClipPlayer;
}

namespace Kovra::Verivi {

// A player slot's speech bubble: shown for a while, then closed by its closing clip. While a timed
// bubble is up the match screen's chat button does not react, so the player sends one message or
// emoji at a time. A second show while it is up starts a second timer; the earlier one closes it.
class SpeechBubble : public Engine::Component {
public:
    Engine::Ref<Engine::ClipPlayer> animator;
    // The name of the closing clip on `animator`.
    std::string clipOut;

    void Show(float waitTime);
    void Hide();

protected:
    Engine::Routine HideAfter(float waitTime);
    Engine::Routine HideAfterAnimation();
    static void SetChatButtonInteractable(bool interactable);
};

}  // namespace Kovra::Verivi
