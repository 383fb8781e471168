#pragma once

#include "core/VeriviGame.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace Kovra::Verivi {

// The home page's five mode buttons. Each chooses its variant for online play and opens the room
// selection in place of the home root.
class HomeView : public Engine::Component {
public:
    static inline Engine::Ref<HomeView> Instance;

    // The room selection screen, shown by a mode button.
    Engine::Ref<Engine::GameObject> roomSelection;

    virtual void OnPlayBlackAndWhiteVeriviGame();
    virtual void OnPlayDiscPool();
    virtual void OnPlayFreeStyle();
    virtual void OnPlayCricket();
    virtual void OnPlayCricketStyle();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPlay(VeriviGame veriviGame);
};

}  // namespace Kovra::Verivi
