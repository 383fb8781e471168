#pragma once

#include <functional>
#include <string>

#include "engine/object/Ref.h"
#include "engine/ui/Selectable.h"
#include "menus/view/BaseView.h"

namespace Kovra::Verivi {

// The store-update popup: without a close button when the update is required, with one otherwise.
class ForceUpdateView : public BaseView {
public:
    static inline Engine::Ref<ForceUpdateView> Instance;

    // The game's store page, a deployment setting; the update button opens it.
    std::string storePageUrl;
    Engine::Ref<Engine::Button> closeButton;

    void ShowView() override;
    void ShowView(std::function<void()> onClose);
    void OnUpdateButtonClicked();
    void OnCloseButtonClicked();
    // The view is up with its close button.
    bool CanClose() const;

    static ForceUpdateView* Create();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::function<void()> onClose_;
};

}  // namespace Kovra::Verivi
