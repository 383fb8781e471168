#pragma once

#include "engine/object/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Kovra::Verivi {

class ChestInfoPopUp;
class RewardsClaimView;
class WinChestUI;

// The chests as the home screen shows them: the four slots and the win chest on the home page,
// the chest info popup and the opening screen over everything.
struct ChestScreens {
    ChestInfoPopUp* infoPopUp = nullptr;
    RewardsClaimView* rewardsClaimView = nullptr;
    WinChestUI* winChestUI = nullptr;
};

class ChestPrefabs {
public:
    ChestPrefabs() = delete;
    // The popup over the home screen's bars, the opening screen above every popup but the notice.
    static constexpr int kInfoPopUpSortingOrder = 60;
    static constexpr int kOpeningSortingOrder = 80;

    // `homePage` gets the slots and the win chest; the popup and the opening screen go under
    // `popupParent`.
    static ChestScreens Create(Engine::RectTransform* homePage, Engine::Transform* popupParent);

    static ChestInfoPopUp* CreateInfoPopUp();
    static RewardsClaimView* CreateOpeningScreen();
    static void CreateSlots(Engine::RectTransform* homePage, ChestInfoPopUp* popup);
    static WinChestUI* CreateWinChest(Engine::RectTransform* homePage);
};

}  // namespace Kovra::Verivi
