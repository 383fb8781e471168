#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"
#include "menus/view/BaseView.h"

namespace Kovra::Verivi {

// The shop page's frame: a scrolled column of the gem and the coin packs, which the add buttons
// bring into view.
class ShopView : public BaseView {
public:
    // Its page in the home screen's row.
    static constexpr int kPage = 4;
    static constexpr float kSectionOffset = 100.0f;

    Engine::Ref<Engine::RectTransform> content;
    Engine::Ref<Engine::RectTransform> coinsSection;
    Engine::Ref<Engine::RectTransform> gemsSection;

    // The column moved in one step so the section's top sits just under the page's top.
    void ScrollToCoins() { ScrollTo(coinsSection.get()); }
    void ScrollToGems() { ScrollTo(gemsSection.get()); }

private:
    void ScrollTo(const Engine::RectTransform* section);
};

}  // namespace Kovra::Verivi
