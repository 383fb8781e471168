#pragma once

#include <functional>
#include <string_view>

#include "engine/object/Ref.h"
#include "menus/view/BaseView.h"

namespace Kovra::Verivi {

// The terms the player accepts once; the acceptance is kept in the settings.
class TermsAndConditionPopup : public BaseView {
public:
    static inline Engine::Ref<TermsAndConditionPopup> Instance;
    static constexpr std::string_view PREFS_KEY = "TermsAndConditionAccepted";

    // 1 = accepted.
    static int TermsAndConditionAccepted();
    static void TermsAndConditionAccepted(int accepted);

    // Runs onAccepted at once when the terms were accepted before; otherwise shows the terms, and
    // accepting stores the acceptance, hides the popup and runs onAccepted.
    void ShowView(std::function<void()> onAccepted);
    void OnAcceptButtonClicked();

    static TermsAndConditionPopup* Create();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::function<void()> onAccepted_;
};

}  // namespace Kovra::Verivi
