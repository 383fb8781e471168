#pragma once

#include <functional>

#include "engine/object/Ref.h"
#include "menus/view/BaseView.h"

namespace Kovra::Verivi {

// The screen of a player who chose to play without a connection: it opens the offline modes popup
// each time it shows and from its mode button, and its connect button tries the network again.
class OfflineView : public BaseView {
public:
    static inline Engine::Ref<OfflineView> Instance;

    // What the connect button runs: a new pass of the start-up chain.
    std::function<void()> onConnect;

    void ShowView() override;
    void OnModeButtonClick();
    void OnConnectButtonClicked();

    static OfflineView* Create();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Kovra::Verivi
