/*
 * Builds the common frame of the animated popups and shows or hides a popup with or without an
 * animation. Make creates the root with its canvas, animation, dim, card and title; the caller
 * then adds its view and its own parts, and Finish hands the parts to the animation and arranges
 * the hidden start. Finish works on the pointers Make filled in, so it cannot run on a default
 * PopupFrame.
 */
#include "menus/popups/PopupFrame.h"

#include <utility>

#include "core/account/ScreenParts.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "menus/popups/HideOnFirstWake.h"
#include "menus/art/MenuParts.h"
#include "menus/anim/PopUpAnimationDataSO.h"

namespace Kovra::Verivi {

namespace {
constexpr Engine::Color kCardColor{0.14f, 0.17f, 0.27f, 1.0f};
constexpr Engine::Color kTitleColor{1.0f, 0.86f, 0.42f, 1.0f};
constexpr Engine::Color kBorderColor{0.32f, 0.42f, 0.66f, 1.0f};
}  // namespace

void ShowPopup(PopUpInOutAnimation* animation, Engine::GameObject* popup) {
    if (animation != nullptr) {
        animation->ShowView(nullptr);
    } else {
        popup->SetActive(true);
    }
}

void HidePopup(PopUpInOutAnimation* animation, Engine::GameObject* popup) {
    if (animation != nullptr) {
        animation->HideView(nullptr);
    } else {
        popup->SetActive(false);
    }
}

MenuArt PopupArt() {
    Engine::RenderSystem* render = Engine::RenderSystem::Current();
    // Without a current renderer the painter is made with a null art pointer, so callers get a
    // MenuArt either way.
    return MenuArt(render != nullptr ? &render->art() : nullptr);
}

PopupFrame PopupFrame::Make(const std::string& name, const std::string& title, int sortingOrder, Engine::Vector2 cardSize) {
    PopupFrame frame;
    auto* object = Engine::GameObject::Create<Engine::RectTransform>(name);
    frame.root = static_cast<Engine::RectTransform*>(object->transform());
    object->AddComponent<Engine::Canvas>()->sortingOrder = sortingOrder;
    frame.animation = object->AddComponent<PopUpInOutAnimation>();
    frame.animation->_popUpAnimationDataSO = PopUpAnimationDataSO::Load("menu");
    frame.animation->_popUpCanvasGroup = object->AddComponent<Engine::CanvasGroup>();
    auto* dim = AccountScreens::Fill(AccountScreens::Cover("Dim", frame.root), Engine::Color::clear());
    dim->raycastTarget = true;
    frame.animation->_blackBG = dim;
    frame.card = MenuParts::Node("Card", frame.root, cardSize);
    MenuParts::Painted(frame.card, PopupArt().Card(static_cast<int>(cardSize.x), static_cast<int>(cardSize.y), kCardColor, kBorderColor),
                       kCardColor);
    // On the default 900 × 760 card the title is 820 wide and sits 380 - 90 = 290 above the
    // centre; measured from the top edge, it stays in place there for other card sizes.
    frame.title = MenuParts::Label("Title", frame.card, title, {cardSize.x - 80, 90}, {0, cardSize.y * 0.5f - 90}, 56, kTitleColor);
    return frame;
}

void PopupFrame::Finish(std::vector<Engine::Ref<Engine::RectTransform>> extra) {
    std::vector<Engine::Ref<Engine::RectTransform>> parts{Engine::Ref<Engine::RectTransform>(card)};
    for (auto& part : extra) parts.push_back(std::move(part));
    animation->SetObjects(std::move(parts));
    auto* blocker = AccountScreens::Fill(AccountScreens::Cover("TapBlocker", root), Engine::Color::clear());
    blocker->raycastTarget = true;
    animation->_tapBlockerImage = blocker;
    animation->InitPopup();
    blocker->gameObject()->SetActive(false);
    // Added last, when the caller's view is already on the root, because the popup must stay
    // active until that view has woken.
    root->gameObject()->AddComponent<HideOnFirstWake>();
}

}  // namespace Kovra::Verivi
