/*
 * Builds the pause and options popups and the pause button in code and wires them to their views.
 * Popup makes the shared frame of backdrop, card and animation; Pause and Options fill the card
 * and connect its buttons and switches to the view on the same root. CreatePause runs both, links
 * the pause view to the options view and adds the controls that open the pause. Handlers hold Refs
 * and test them before calling the view.
 */
#include "hud/pause/PausePrefab.h"

#include <string>

#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/render/ArtKit.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hud/HudParts.h"
#include "hud/HudShapes.h"
#include "hud/pause/DeveloperMatchEnd.h"
#include "hud/pause/GamePauseView.h"
#include "hud/pause/OptionsView.h"
#include "hud/pause/PauseControls.h"
#include "menus/anim/AnimationLibrary.h"
#include "menus/anim/PopUpAnimation.h"

namespace Prefabs {

namespace {

using Engine::Color, Engine::RectTransform, Engine::Vector2;
using namespace Kovra::Verivi;
using namespace HudShapes;
using namespace HudParts;

constexpr Color kOn{0.25f, 0.72f, 0.38f, 1.0f};
constexpr Color kOff{0.42f, 0.36f, 0.32f, 1.0f};
// Resting height of a card out of sight, measured from the centre of the canvas.
constexpr float kHidden = -1500.0f;

Engine::Button* MakeButton(const char* name, Engine::Transform* parent, const std::string& caption, Vector2 size, Vector2 at, Color fill) {
    RectTransform* node = Node(name, parent, size, at);
    // A radius of half the height rounds the ends fully: a 520 by 130 button gets radius 65, and
    // its label keeps 500 by 120 inside it.
    Flat(node, fill, true, Rounded(static_cast<int>(size.x), static_cast<int>(size.y), size.y * 0.5f));
    Label("Label", node, {size.x - 20, size.y - 10}, {0, 0}, 50, Color::black())->text = caption;
    return node->gameObject()->AddComponent<Engine::Button>();
}

// A popup over the whole canvas: a dim backdrop that takes the hits and a card sliding up to the
// centre. Returns the card.
RectTransform* Popup(const char* name, Engine::Transform* uiRoot, Vector2 size, const char* title, PopUpAnimation*& animation) {
    RectTransform* root = Stretched(name, uiRoot);
    Flat(root, {0, 0, 0, 0.55f}, true);
    RectTransform* card = Node("Card", root, size, {0, kHidden});
    card->gameObject()->AddComponent<Engine::CanvasGroup>();
    Flat(card, kCard, true, Rounded(static_cast<int>(size.x), static_cast<int>(size.y), 40));
    // The title hangs from the card's top edge, whatever the card's height: at 760 its centre is
    // at 380 - 80 = 300, at 1180 it is at 510.
    Label("Title", card, {size.x - 40, 110}, {0, size.y * 0.5f - 80}, 70, {1, 0.8f, 0.3f, 1})->text = title;
    // The animation sits on the root but moves the card, so the backdrop stays in place. It goes
    // back to the caller because its object is also where the view is added.
    animation = root->gameObject()->AddComponent<PopUpAnimation>();
    animation->objectContent = card->gameObject();
    animation->objectContentDefaultPos = {0, kHidden, 0};
    animation->objectCenterPos = {0, 0, 0};
    // The same point as the default position, so the card leaves the way it came.
    animation->objectContentHidePos = {0, kHidden, 0};
    animation->animationTime = 0.3f;
    animation->curveMovement = AnimationLibrary::Curve("smoothstep");
    animation->curveScale = AnimationLibrary::Curve("easeOutBack");
    animation->curveAlpha = AnimationLibrary::Curve("linear");
    return card;
}

// A labelled switch whose knob slides right and turns green when on.
Engine::Toggle* Switch(const char* name, Engine::Transform* card, const char* caption, float y) {
    RectTransform* row = Node(name, card, {680, 110}, {0, y});
    Label("Caption", row, {440, 90}, {-110, 0}, 48, kCream, Engine::TextAnchor::MiddleLeft)->text = caption;
    RectTransform* track = Node("Switch", row, {170, 80}, {230, 0});
    // The track starts in the off colour and the knob at the left, the look the handler below
    // gives for false.
    Engine::UI::Image* trackImage = Flat(track, kOff, true, Rounded(170, 80, 40));
    // At 45 from the centre the 66 wide knob reaches 45 + 33 = 78 of the track's 85, leaving a
    // margin of 7, the same as above and below it in the 80 high track.
    RectTransform* knob = Node("Knob", track, {66, 66}, {-45, 0});
    Flat(knob, Color::white(), false, Disc(66));
    auto* toggle = track->gameObject()->AddComponent<Engine::Toggle>();
    const Engine::Ref<Engine::UI::Image> trackRef(trackImage);
    const Engine::Ref<RectTransform> knobRef(knob);
    // This listener changes the look alone; the setting is changed by the one BindToggle adds
    // afterwards.
    toggle->onValueChanged.Add([trackRef, knobRef](bool on) {
        if (trackRef) trackRef->color = on ? kOn : kOff;
        if (knobRef) knobRef->setAnchoredPosition({on ? 45.0f : -45.0f, 0});
    });
    return toggle;
}

// The new value is dropped and the index passed on, since the view flips the stored setting
// itself.
void BindToggle(OptionsView* view, Engine::Toggle* toggle, int index) {
    const Engine::Ref<OptionsView> self(view);
    toggle->onValueChanged.Add([self, index](bool) {
        if (self) self->OnToggleControl(index);
    });
}

GamePauseView* Pause(Engine::Transform* uiRoot) {
    PopUpAnimation* animation = nullptr;
    RectTransform* card = Popup("GamePause", uiRoot, {760, 760}, "Paused", animation);
    auto* view = animation->gameObject()->AddComponent<GamePauseView>();
    view->popUpAnimation = animation;
    const Engine::Ref<GamePauseView> self(view);
    // The three buttons are 170 apart and 130 high, which leaves gaps of 40.
    MakeButton("Resume", card, "Resume", {520, 130}, {0, 120}, {0.3f, 0.78f, 0.42f, 1})->onClick.Add([self] {
        if (self) self->OnResume();
    });
    MakeButton("Options", card, "Options", {520, 130}, {0, -50}, {0.95f, 0.75f, 0.2f, 1})->onClick.Add([self] {
        if (self) self->OnOptions();
    });
    MakeButton("Leave", card, "Leave", {520, 130}, {0, -220}, {0.88f, 0.35f, 0.32f, 1})->onClick.Add([self] {
        if (self) self->OnLeave();
    });
    // Hidden last, once the view and its buttons are in place.
    animation->gameObject()->SetActive(false);
    return view;
}

OptionsView* Options(Engine::Transform* uiRoot) {
    PopUpAnimation* animation = nullptr;
    RectTransform* card = Popup("Options", uiRoot, {820, 1180}, "Options", animation);
    auto* view = animation->gameObject()->AddComponent<OptionsView>();
    view->popUpAnimation = animation;
    // The order of the rows gives their indices: Sound is 1 and TapToPlace is 5, as
    // ChangeToggleData expects. Moving or inserting a row without changing that switch would make
    // a toggle flip another setting. The slot names the view's field that receives the toggle.
    const struct {
        const char* name;
        const char* caption;
        Engine::Ref<Engine::Toggle> OptionsView::*slot;
    } rows[] = {{"Sound", "Sound", &OptionsView::toggleSound},
                {"Music", "Music", &OptionsView::toggleMusic},
                {"Vibrate", "Vibration", &OptionsView::toggleVibrate},
                {"Chat", "Opponent's chat", &OptionsView::toggleChat},
                {"TapToPlace", "Tap to place", &OptionsView::toggleStriker}};
    // Row centres run 330, 200, 70, -60, -190. The last row ends at -245, above the developer
    // buttons, which begin at -290, and Close, which begins at -420.
    float y = 330.0f;
    int index = 1;
    for (const auto& row : rows) {
        Engine::Toggle* toggle = Switch(row.name, card, row.caption, y);
        view->*row.slot = toggle;
        BindToggle(view, toggle, index++);
        y -= 130.0f;
    }
    const Engine::Ref<OptionsView> self(view);
    MakeButton("Close", card, "Close", {420, 120}, {0, -480}, {0.85f, 0.85f, 0.85f, 1})->onClick.Add([self] {
        if (self) self->OnClose();
    });
#ifdef VERIVI_DEVELOPER
    const struct {
        const char* name;
        const char* caption;
        float x;
        Engine::Ref<Engine::GameObject> OptionsView::*slot;
        void (*action)();
    } developer[] = {{"Win", "Win", -250, &OptionsView::winGo, &DeveloperMatchEnd::Win},
                     {"Lose", "Lose", 0, &OptionsView::loseGo, &DeveloperMatchEnd::Lose},
                     {"ChangeInnings", "Innings", 250, &OptionsView::changeInningGo, &DeveloperMatchEnd::ChangeInnings}};
    for (const auto& button : developer) {
        Engine::Button* made = MakeButton(button.name, card, button.caption, {230, 100}, {button.x, -340}, {0.55f, 0.7f, 0.95f, 1});
        view->*button.slot = Engine::Ref<Engine::GameObject>(made->gameObject());
        // The action is copied into the handler because the table it comes from is local and gone
        // by the time of a press. The popup is told to hide before the match is changed.
        made->onClick.Add([self, action = button.action] {
            if (self) self->HideView();
            action();
        });
    }
#endif
    // OptionsView reads the settings in OnEnable, so a later activation shows their current
    // values.
    animation->gameObject()->SetActive(false);
    return view;
}

}  // namespace

MatchPause CreatePause(Engine::Transform* uiRoot, Engine::Transform* screenRoot) {
    MatchPause made;
    made.pause = Pause(uiRoot);
    made.options = Options(uiRoot);
    // The pause view needs this link for its Options button, so both popups are built first.
    made.pause->optionsView = made.options;

    RectTransform* button = Node("Pause", screenRoot, {100, 100}, {-475, 590});
    Flat(button, {0.16f, 0.1f, 0.06f, 0.9f}, true, Disc(100));
    // Two 18 wide bars centred at -16 and 16 leave a gap of 14 between them.
    for (const float x : {-16.0f, 16.0f}) Flat(Node("Bar", button, {18, 52}, {x, 0}), kCream, false, Rounded(18, 52, 6));
    // The controls sit on the screen root and not on the button, because they switch the button
    // off when the match is decided and must keep updating to bring it back.
    made.controls = screenRoot->gameObject()->AddComponent<PauseControls>();
    made.controls->goPause = Engine::Ref<Engine::GameObject>(button->gameObject());
    made.controls->gamePauseView = made.pause;
    made.controls->optionsView = made.options;
    const Engine::Ref<PauseControls> controls(made.controls);
    button->gameObject()->AddComponent<Engine::Button>()->onClick.Add([controls] {
        if (controls) controls->OnPause();
    });
    return made;
}

}  // namespace Prefabs
