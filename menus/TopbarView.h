#pragma once

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/MainView.h"
#include "menus/ShopView.h"
#include "menus/view/BaseView.h"

namespace Kovra::Verivi {

// The home screen's top bar: coins and gems counting to their new values, the avatar in its frame,
// the level, the add buttons that open the shop, and the profile and settings buttons. Each time
// it comes on it queues a level-up check among the greeting popups.
class TopbarView : public BaseView {
public:
    Engine::Ref<Engine::Text> textCoins;
    Engine::Ref<Engine::Text> textGems;
    Engine::Ref<Engine::UI::Image> imagePlayerProfile;
    Engine::Ref<Engine::UI::Image> imagePlayerFrame;
    Engine::Ref<Engine::Text> playerXPLevel;
    Engine::Ref<Engine::GameObject> bufferingGo;
    // Seconds a count to new values takes.
    float time = 1.0f;

    // The pictures by avatar and frame id; an id past the end shows the first.
    std::vector<Engine::SpritePtr> avatarSprites;
    std::vector<Engine::SpritePtr> frameSprites;
    Engine::Ref<MainView> mainView;
    Engine::Ref<ShopView> shopView;
    // The menu registry's views, handed over by the scene's assembly.
    Engine::Ref<Engine::GameObject> levelUpView;
    Engine::Ref<Engine::GameObject> roomSelection;
    Engine::Ref<Engine::GameObject> playerProfileView;
    Engine::Ref<Engine::GameObject> settingsView;

    // Counts the currencies to the records' values (counts may overlap, each runs to its end) and
    // refreshes the pictures and the level.
    void SetData();
    void SetProfilePicture();
    void OnAddCoins();
    void OnAddGems();
    void OnShowProfile();
    void OnSettings();
    void SetBuffering(bool on);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine CountCurrencies();
    void SetFrameAndLevel();
    void OpenShop();
};

}  // namespace Kovra::Verivi
