/*
 * Builds the home screen's top bar: the avatar with its level badge, two currency counters, the
 * settings button and a busy spinner. BuildTopBar creates the bar inactive, adds the view to it,
 * then fills in the view's references and sprite lists as it makes each part. Presses go from the
 * buttons to the view through a shared reference that each handler tests first. The texts and
 * sprites set here are only starting values that are reached later through the view.
 */
#include <cmath>
#include <string>

#include "core/PlayerData.h"
#include "engine/object/GameObject.h"
#include "menus/HomeScreenParts.h"
#include "menus/art/MenuParts.h"

namespace Kovra::Verivi::HomeScreenParts {

namespace {

constexpr Engine::Color kPillColor{0.04f, 0.06f, 0.12f, 0.9f};
// Both counts take the last enumerator's value plus one, so they hold only while ids run from 0
// without gaps and these names stay the last.
constexpr int kFrameCount = static_cast<int>(FrameId::Frame18) + 1;
constexpr int kAvatarCount = static_cast<int>(AvatarId::Avatar26) + 1;

// Colours by id: a turn of the hue wheel, so neighbouring ids differ at a glance.
Engine::Color HueColor(int id, int count) {
    // Maps the id to 0..6 around the wheel, one unit per sector. For id 1 of 4, h is 1.5, x is 0.5
    // and the sector is 1, which gives red 0.65, green 0.95 and blue 0.35.
    const float h = static_cast<float>(id) / static_cast<float>(count) * 6.0f;
    const float x = 1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f);
    const int sector = static_cast<int>(h) % 6;
    const float r[] = {1, x, 0, 0, x, 1}, g[] = {x, 1, 1, x, 0, 0}, b[] = {0, 0, x, 1, 1, x};
    // Each channel is lifted into 0.35..0.95, so no colour gets near black.
    return {0.35f + 0.6f * r[sector], 0.35f + 0.6f * g[sector], 0.35f + 0.6f * b[sector], 1.0f};
}

// A node anchored at the bar's top-left corner.
Engine::RectTransform* Corner(const std::string& name, Engine::Transform* parent, Engine::Vector2 size, Engine::Vector2 at) {
    Engine::RectTransform* rt = MenuParts::Node(name, parent, size, at);
    rt->setAnchorMin({0, 1});
    rt->setAnchorMax({0, 1});
    return rt;
}

Engine::Button* AsButton(Engine::RectTransform* node) {
    // The image must already be on the node, because it is what receives the press; callers add
    // the picture before they call this.
    if (auto* image = node->gameObject()->GetComponent<Engine::UI::Image>()) image->raycastTarget = true;
    return node->gameObject()->AddComponent<Engine::Button>();
}

// A counter: a dark pill with the currency's icon, its count and a plus button that opens the shop.
Engine::Text* Counter(MenuArt& art, Engine::RectTransform* bar, const std::string& name, float x, Engine::SpritePtr icon,
                      Engine::Button*& plus) {
    // `x` is the pill's centre from the bar's left edge: 370 covers 225 to 515 and 690 covers 545
    // to 835, so the two counters stay apart.
    Engine::RectTransform* pill = Corner(name, bar, {290, 84}, {x, -95});
    MenuParts::Painted(pill, art.Pill(290, 84, kPillColor), kPillColor);
    MenuParts::Picture(MenuParts::Node("Icon", pill, {84, 84}, {-128, 2}), std::move(icon));
    Engine::Text* count = MenuParts::Label("Count", pill, "0", {150, 70}, {-8, 2}, 44);
    Engine::RectTransform* add = MenuParts::Node("Add", pill, {70, 70}, {118, 2});
    MenuParts::Picture(add, art.PlusIcon(70));
    // Handed back through the reference parameter, since the return value is the count's text.
    plus = AsButton(add);
    return count;
}

}  // namespace

TopbarView* BuildTopBar(Engine::RectTransform* root) {
    MenuArt art = Art();
    Engine::RectTransform* bar = MenuParts::Node("TopbarView", root, {0, kTopBarHeight});
    bar->setAnchorMin({0, 1});
    bar->setAnchorMax({1, 1});
    bar->setPivot({0.5f, 1});
    MenuParts::Painted(MenuParts::Fill("Back", bar), nullptr, kBarColor)->raycastTarget = true;
    // Woken by its first showing: every enable queues a level-up check, and the wake of the
    // hidden scene is not one.
    bar->gameObject()->SetActive(false);
    auto* view = bar->gameObject()->AddComponent<TopbarView>();
    const Engine::Ref<TopbarView> self(view);

    Engine::RectTransform* avatar = Corner("Avatar", bar, {150, 150}, {105, -95});
    view->imagePlayerProfile = Engine::Ref<Engine::UI::Image>(
        MenuParts::Picture(MenuParts::Node("Picture", avatar, {122, 122}), nullptr, Engine::Color::white()));
    view->imagePlayerProfile->raycastTarget = true;
    // Made after the picture, so the frame is drawn over its edge.
    view->imagePlayerFrame = Engine::Ref<Engine::UI::Image>(MenuParts::Picture(MenuParts::Node("Frame", avatar, {150, 150}), nullptr));
    avatar->gameObject()->AddComponent<Engine::Button>()->onClick.Add([self] {
        if (self) self->OnShowProfile();
    });
    Engine::RectTransform* badge = MenuParts::Node("Level", avatar, {66, 66}, {52, -50});
    MenuParts::Picture(badge, art.StarIcon(66), kHighlight);
    view->playerXPLevel = Engine::Ref<Engine::Text>(MenuParts::Label("Text", badge, "1", {60, 40}, {0, -2}, 28, {0.2f, 0.12f, 0.02f, 1}));
    // A sprite's index in these lists is its id, so both loops must push in id order from 0.
    for (int id = 0; id < kAvatarCount; ++id) view->avatarSprites.push_back(art.Avatar(122, HueColor(id, kAvatarCount)));
    for (int id = 0; id < kFrameCount; ++id) view->frameSprites.push_back(art.Frame(150, HueColor(id, kFrameCount)));

    // Counter fills both pointers, so it has to run for each currency before the handlers are
    // attached.
    Engine::Button* addCoins = nullptr;
    Engine::Button* addGems = nullptr;
    view->textCoins = Engine::Ref<Engine::Text>(Counter(art, bar, "Coins", 370, art.Coin(84), addCoins));
    view->textGems = Engine::Ref<Engine::Text>(Counter(art, bar, "Gems", 690, art.Gem(84), addGems));
    addCoins->onClick.Add([self] {
        if (self) self->OnAddCoins();
    });
    addGems->onClick.Add([self] {
        if (self) self->OnAddGems();
    });

    Engine::RectTransform* settings = Corner("Settings", bar, {100, 100}, {995, -95});
    MenuParts::Picture(settings, art.GearIcon(100), kSoftText);
    AsButton(settings)->onClick.Add([self] {
        if (self) self->OnSettings();
    });
    Engine::RectTransform* busy = Corner("Buffering", bar, {60, 60}, {890, -95});
    MenuParts::Picture(busy, art.Spinner(60));
    // Stays hidden until it is switched on through the view's bufferingGo.
    busy->gameObject()->SetActive(false);
    view->bufferingGo = Engine::Ref<Engine::GameObject>(busy->gameObject());
    return view;
}

}  // namespace Kovra::Verivi::HomeScreenParts
