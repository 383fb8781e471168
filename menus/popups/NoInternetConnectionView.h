/*
 * Holds the two actions a caller hands to ShowView and runs the chosen one at most once per show,
 * after the popup has been hidden.
 */
#pragma once

#include <functional>

#include "engine/object/Ref.h"
#include "engine/ui/Selectable.h"
#include "menus/view/BaseView.h"

namespace Kovra::Verivi {

// The connection-lost popup: Retry, and Play Offline when an offline action is given.
class NoInternetConnectionView : public BaseView {
public:
    // Set in Awake and emptied when that same view is destroyed, so test it before use.
    static inline Engine::Ref<NoInternetConnectionView> Instance;

    Engine::Ref<Engine::Button> offlineButton;

    void ShowView(std::function<void()> actionRetry, std::function<void()> actionOffline);
    void OnRetryButtonClicked();
    void OnOfflineButtonClicked();
    bool OffersOffline() const;

    static NoInternetConnectionView* Create();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::function<void()> actionRetry_;
    std::function<void()> actionOffline_;
};

}  // namespace Kovra::Verivi
