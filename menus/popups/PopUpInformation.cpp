/*
 * Shows the rules of the current game variant on a card that scales in and out. Create builds both
 * rules texts on the same spot; ShowView leaves on just the one that fits the game and starts the
 * scale-in, and OnClose starts the scale-out, which ends by switching the object off. Show and
 * Hide both drive the card's scale, so each start first stops the routines still running.
 */
#include "menus/popups/PopUpInformation.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/IGameManager.h"
#include "core/account/LocalizationManager.h"
#include "engine/object/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "menus/anim/AnimationLibrary.h"
#include "menus/art/MenuParts.h"
#include "menus/popups/ButtonSound.h"
#include "menus/popups/MenuScreens.h"
#include "menus/popups/PopupFrame.h"

namespace Kovra::Verivi {

namespace {

constexpr Engine::Color kCloseColor{0.16f, 0.6f, 0.34f, 1.0f};
constexpr Engine::Color kRulesColor{0.86f, 0.9f, 0.98f, 1.0f};

const char* const kBlackAndWhiteRules =
    "Each player owns one colour: white or black.\n"
    "Pocket all of your own pucks, and the queen, to win.\n"
    "Cover the queen by pocketing one of your pucks on the next shot, or she returns to the centre.\n"
    "Pocketing the striker costs you a puck.";
const char* const kDiscPoolRules =
    "Every puck counts for the player who pockets it.\n"
    "Pocketing a puck gives you another shot.\n"
    "Pocket the queen and cover her for extra points.\n"
    "The player with the most points when the board is clear wins.";

// The index of the rules text of a variant, or none.
std::optional<std::size_t> RulesIndex(std::optional<VeriviGame> game) {
    if (game == VeriviGame::BLACK_AND_WHITE) return 0;
    if (game == VeriviGame::DISC_POOL) return 1;
    return std::nullopt;
}

}  // namespace

PopUpInformation* PopUpInformation::Create() {
    auto* view = MenuScreens::Popup<PopUpInformation>("PopUpInformation", "How to play", 75);
    // The card scales with everything on it, the title too; the dim under it stays.
    Engine::Transform* card = MenuScreens::PanelOf(view)->Find("Card");
    MenuScreens::PanelOf(view)->Find("Title")->SetParent(card, false);
    view->popUp = Engine::Ref<Engine::Transform>(card);
    view->showCurve = AnimationLibrary::Curve("easeOutBack");
    view->hideCurve = AnimationLibrary::Curve("smoothstep");
    // The order of this list is the index RulesIndex returns: black-and-white is 0, disc pool is
    // 1. A new rules text has to be added in both places.
    for (const char* rules : {kBlackAndWhiteRules, kDiscPoolRules}) {
        Engine::Text* text = MenuParts::Label("Rules", card, LocalizationManager::Translate(rules), {860, 560}, {0, 20}, 40, kRulesColor);
        view->textGameModeInformations.emplace_back(text);
    }
    MenuArt art = PopupArt();
    const Engine::Ref<PopUpInformation> self(view);
    MenuParts::PillButton(art, "Close", card, LocalizationManager::Translate("Got it"), {360, 110}, {0, -380}, kCloseColor)
        ->onClick.Add([self] {
            if (self) self->OnClose();
        });
    return view;
}

void PopUpInformation::ShowView() {
    for (auto& text : textGameModeInformations) {
        if (text) text->gameObject()->SetActive(false);
    }
    const IGameManager* game = IGameManager::Instance.get();
    const std::optional<std::size_t> index = RulesIndex(game != nullptr ? game->CurrentVeriviGame() : std::nullopt);
    // With no game manager, or a variant without rules, both texts stay off and the card opens
    // with just its title and button.
    if (index && *index < textGameModeInformations.size() && textGameModeInformations[*index]) {
        textGameModeInformations[*index]->gameObject()->SetActive(true);
    }
    BaseView::ShowView();
    // A scale-out still under way has to stop here, or it would shrink the card against the new
    // show and then switch the object off.
    StopAllCoroutines();
    StartCoroutine(Show());
}

void PopUpInformation::OnClose() {
    PlayButtonSound(SoundType::S_UI_BUTTON_CLOSE);
    if (!IsShown()) return;
    StopAllCoroutines();
    StartCoroutine(Hide());
}

void PopUpInformation::Scale(float s) {
    if (popUp) popUp->setLocalScale({s, s, s});
}

Engine::Routine PopUpInformation::Show() {
    float t = 0.0f;
    while (true) {
        // At speed 0.3 a frame of 0.03 s adds 0.1, so the animation takes about ten frames. A
        // speed of zero or less finishes in one step and avoids the division.
        t += speed > 0.0f ? Engine::Time::deltaTime() / speed : 1.0f;
        // Not clamped, unlike in Hide: a curve that rises above 1 makes the card overshoot its
        // full size for a moment.
        Scale(showCurve.Evaluate(t));
        if (t >= 1.0f) co_return;
        co_await Engine::NextFrame{};
    }
}

Engine::Routine PopUpInformation::Hide() {
    float t = 0.0f;
    while (t < 1.0f) {
        t += speed > 0.0f ? Engine::Time::deltaTime() / speed : 1.0f;
        // The curve runs forward and is turned round: a value of 0.25 gives a scale of 0.75. The
        // clamp keeps the scale between 0 and 1.
        Scale(1.0f - std::clamp(hideCurve.Evaluate(t), 0.0f, 1.0f));
        co_await Engine::NextFrame{};
    }
    gameObject()->SetActive(false);
}

}  // namespace Kovra::Verivi
