#pragma once

#include <optional>

#include "core/MenuViews.h"
#include "engine/object/Binding.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "menus/BottomBar.h"
#include "menus/view/BaseView.h"

namespace Kovra::Verivi {

// The home root: the top bar, the row of pages and the bottom bar that selects them. Each home
// refresh opens the greeting popups half a second later, unless the robot guide or the onboarding
// is on screen, and shows a pending tab dot.
class MainView : public BaseView, public IHomeRoot {
public:
    static inline Engine::Ref<MainView> Instance;
    static constexpr float kPopupsDelay = 0.5f;

    // The page whose tab gets a dot at the next check, while a request is pending.
    static inline int panelToPrompt = 0;
    static inline bool isPanelToPrompt = false;

    Engine::Ref<BottomBar> bottomBar;
    // The menu registry's top bar and home page, handed over by the scene's assembly.
    Engine::Ref<BaseView> topbarView;
    Engine::Ref<BaseView> homeView;

    void ShowView() override;
    void HideView() override;
    bool IsShown() const override { return BaseView::IsShown(); }

    // A later request replaces one not yet shown.
    static void SetPanelPrompt(int page);
    void CheckForPanelPrompt();
    // The same as tapping that page's tab.
    void RedirectTo(int page);
    void OnHomePanelUpdate();
    void ShowPopups();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Routine ShowPopupsLater();

    std::optional<Engine::Binding<IHomeRoot>::Scope> binding_;
};

}  // namespace Kovra::Verivi
