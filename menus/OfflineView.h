#pragma once

#include <functional>

#include "engine/object/Ref.h"
#include "menus/view/BaseView.h"

namespace Kovra::Verivi {

// Offline play: a match on one phone, a match against the computer, and a connect button.
class OfflineView : public BaseView {
public:
    static inline Engine::Ref<OfflineView> Instance;

    // What the connect button runs: a new pass of the start-up chain.
    std::function<void()> onConnect;

    void OnPassAndPlayButtonClicked();
    void OnPlayWithComputerButtonClicked();
    void OnConnectButtonClicked();

    static OfflineView* Create();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Kovra::Verivi
