/*
 * Fills three pages of the home screen. The home page gets a HomeView, a logo, a board, a column
 * of variant buttons and an offline button, with presses forwarded to the view. The events and
 * friends pages are a heading and one picture card, with no view to return.
 */
#include <array>
#include <string>

#include "engine/object/GameObject.h"
#include "menus/HomeScreenParts.h"
#include "menus/art/MenuParts.h"
#include "menus/lobby/ModeButton.h"

namespace Kovra::Verivi::HomeScreenParts {

namespace {

constexpr Engine::Color kOfflineColor{0.3f, 0.36f, 0.52f, 1.0f};

// A card in the middle of a page with a large picture over a line of text.
Engine::RectTransform* PictureCard(MenuArt& art, Engine::RectTransform* page, Engine::SpritePtr picture, const std::string& line,
                                   Engine::Color tint) {
    // From the card's centre the picture spans -60 to 200 and the text -205 to -135, so they stay
    // apart and inside the half height of 280.
    Engine::RectTransform* card = MenuParts::Node("Card", page, {900, 560}, {0, 160});
    MenuParts::Painted(card, art.Card(900, 560, kCardFill, kCardBorder), kCardFill);
    MenuParts::Picture(MenuParts::Node("Picture", card, {260, 260}, {0, 70}), std::move(picture), tint);
    MenuParts::Label("Text", card, line, {820, 70}, {0, -170}, 44, kSoftText);
    return card;
}

}  // namespace

HomeView* BuildHomePage(Engine::RectTransform* page) {
    MenuArt art = Art();
    auto* view = page->gameObject()->AddComponent<HomeView>();
    MenuParts::Label("Logo", page, "VERIVI", {900, 150}, {0, 610}, 120, kHighlight);
    MenuParts::Painted(MenuParts::Node("Board", page, {320, 320}, {0, 380}), art.BoardFace(320), {0.8f, 0.6f, 0.35f, 1});
    struct Variant {
        const char* name;
        void (HomeView::*play)();
        Engine::Color color;
    };
    // One row per button, listed from top to bottom, pairing the caption with the HomeView method
    // it starts.
    const std::array<Variant, 5> variants{{
        {"Verivi", &HomeView::OnPlayBlackAndWhiteVeriviGame, {0.16f, 0.6f, 0.34f, 1}},
        {"Disc Pool", &HomeView::OnPlayDiscPool, {0.2f, 0.45f, 0.85f, 1}},
        {"Free Style", &HomeView::OnPlayFreeStyle, {0.62f, 0.32f, 0.85f, 1}},
        {"Cricket", &HomeView::OnPlayCricket, {0.9f, 0.48f, 0.15f, 1}},
        {"Cricket Style", &HomeView::OnPlayCricketStyle, {0.85f, 0.27f, 0.35f, 1}},
    }};
    const Engine::Ref<HomeView> self(view);
    for (std::size_t i = 0; i < variants.size(); ++i) {
        const Variant& v = variants[i];
        // The rows fall at 150, 20, -110, -240 and -370, with 18 units between buttons 112 high. A
        // sixth would be centred at -500 and run into the offline button at -540.
        const float y = 150.0f - 130.0f * static_cast<float>(i);
        Engine::Button* button = MenuParts::PillButton(art, v.name, page, v.name, {640, 112}, {0, y}, v.color);
        // Every variant is open from the first game.
        auto* mode = button->gameObject()->AddComponent<ModeButton>();
        mode->_modeButton = Engine::Ref<Engine::Button>(button);
        // A button without an image leaves the base sprite as it was.
        if (const auto* image = button->gameObject()->GetComponent<Engine::UI::Image>()) mode->_baseSprite = image->sprite;
        // The method pointer is copied into the action, since the table it comes from is local and
        // gone once this function returns.
        mode->actionToCall = [self, play = v.play] {
            if (HomeView* home = self.get()) (home->*play)();
        };
    }
    // This one gets no ModeButton; its press goes straight to the view.
    MenuParts::PillButton(art, "PlayOffline", page, "Play Offline", {480, 100}, {0, -540}, kOfflineColor)->onClick.Add([self] {
        if (self) self->OnModeButtonClick();
    });
    return view;
}

void BuildEventsPage(Engine::RectTransform* page) {
    MenuArt art = Art();
    PageHeading(page, "Events");
    PictureCard(art, page, art.StarIcon(260), "No event is running right now", kHighlight);
}

void BuildFriendsPage(Engine::RectTransform* page) {
    MenuArt art = Art();
    PageHeading(page, "Friends");
    PictureCard(art, page, art.FriendsIcon(260), "Play a match with your friends", kSoftText);
}

}  // namespace Kovra::Verivi::HomeScreenParts
