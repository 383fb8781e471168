#pragma once

#include <functional>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Selectable.h"

// A mode button that can stay locked behind a number of games of a kind. The games are not
// counted, so a requirement above 0 keeps it locked.
class ModeButton : public Engine::Component {
public:
    int veriviMatches = 0;
    int cricketMatches = 0;
    Engine::SpritePtr _baseSprite;
    Engine::Ref<Engine::Button> _modeButton;
    std::vector<Engine::Ref<Engine::GameObject>> lockedObjs;
    std::vector<Engine::Ref<Engine::GameObject>> unlockedObjs;
    // What a click runs once the button is unlocked.
    std::function<void()> actionToCall;

    bool IsUnlocked() const { return veriviMatches <= 0 && cricketMatches <= 0; }

protected:
    void OnEnable() override;

private:
    void ShowLockedMessage() const;
};
