/*
 * Builds the room card and the room selection screen as object trees in code. CreateRoomCard makes
 * both faces, the flip and the lock cover and hands each widget to the RoomItemView that fills it
 * later, so most pictures and texts start empty. CreateRoomSelection builds the screen around a
 * Scroller and stores CreateRoomCard in the view as two factories, which the view calls for each
 * room when it is shown. Children made later lie over earlier ones, so the order of creation
 * matters for drawing and for taps.
 */
#include <string>

#include "core/account/LocalizationManager.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "menus/art/MenuParts.h"
#include "menus/popups/HideOnFirstWake.h"
#include "menus/popups/PopupFrame.h"
#include "menus/lobby/LobbyParts.h"
#include "menus/lobby/LobbyPrefabs.h"
#include "menus/lobby/RoomArt.h"

namespace Kovra::Verivi::LobbyPrefabs {

namespace {

using namespace LobbyParts;

constexpr Engine::Color kPlayColor{0.16f, 0.62f, 0.34f, 1.0f};
constexpr Engine::Color kArrowColor{0.22f, 0.3f, 0.5f, 1.0f};
// Below the home screen's bars (10), so the top bar shows over the room selection.
constexpr int kSortingOrder = 8;
constexpr Engine::Vector2 kCardSize{620, 1000};
// The most rule lines of the shipped room table.
constexpr int kRuleLines = 4;

// A coloured picture node without a sprite; the sprite is set when the room is known.
Engine::UI::Image* Image(const std::string& name, Engine::Transform* parent, Engine::Vector2 size, Engine::Vector2 at,
                         Engine::Color color = Engine::Color::white()) {
    return MenuParts::Picture(MenuParts::Node(name, parent, size, at), nullptr, color);
}

// Starts steep and ends flat, so a slide sets off quickly and settles gently.
Engine::AnimationCurve EaseOut() { return Engine::AnimationCurve{{0, 0, 0, 2.2f}, {1, 1, 0, 0}}; }

// A plate in the room's colour with a coin and a number on it.
Engine::Text* CoinPlate(MenuArt& art, const std::string& name, Engine::Transform* parent, Engine::Vector2 size, Engine::Vector2 at,
                        Engine::UI::Image** plate, int fontSize) {
    // White, so that the plate sprite set later shows in its own colours.
    Engine::UI::Image* bg = Image(name, parent, size, at, Engine::Color::white());
    *plate = bg;
    // The coin sits in a square at the left end and the number takes the rest. On a 320 by 96
    // plate the coin is 67.2 wide, centred at -112, and so ends at -78.4, exactly where the 224
    // wide label centred at 33.6 begins.
    auto* coin = MenuParts::Node("Coin", bg->transform(), {size.y * 0.7f, size.y * 0.7f}, {-size.x * 0.5f + size.y * 0.5f, 0});
    MenuParts::Painted(coin, art.Coin(static_cast<int>(size.y * 0.7f)), kGold);
    return MenuParts::Label("Amount", bg->transform(), "0", {size.x - size.y, size.y}, {size.y * 0.35f, 2}, fontSize, kGold);
}

}  // namespace

// Both kinds of card have the same widgets and differ only in the root's name; what they show is
// decided by RoomItemView from the variant.
Engine::GameObject* CreateRoomCard(Engine::Transform* parent, bool cricket) {
    MenuArt art = PopupArt();
    Engine::RectTransform* root = MenuParts::Node(cricket ? "CricketRoomCard" : "RoomCard", parent, kCardSize);
    auto* card = root->gameObject()->AddComponent<RoomItemView>();
    // The button handlers hold this reference instead of the raw pointer, so a tap after the card
    // is gone does nothing.
    const Engine::Ref<RoomItemView> self(card);

    // The front face: what the room costs and pays.
    Engine::RectTransform* front = MenuParts::Fill("Front", root);
    card->roomGradiant = RefOf(MenuParts::Picture(front, nullptr, Engine::Color::white()));
    card->gameTypeText = RefOf(MenuParts::Label("GameType", front, "", {520, 80}, {0, 430}, 54, Engine::Color::white()));
    card->frontCityIcon = RefOf(Image("Monument", front, {340, 340}, {0, 230}));
    Engine::UI::Image* winPlate = nullptr;
    card->winAmountText = RefOf(CoinPlate(art, "WinAmount", front, {320, 96}, {0, -10}, &winPlate, 52));
    card->winAmountBG = RefOf(winPlate);
    MenuParts::Label("WinLabel", front, LocalizationManager::Translate("Win"), {320, 40}, {0, 60}, 30, kPale);
    card->entryFeeText = RefOf(MenuParts::Label("EntryFee", front, "", {540, 56}, {0, -100}, 40, kPale));
    card->pucksCountText = RefOf(MenuParts::Label("Pieces", front, "", {540, 50}, {0, -160}, 34, kPale));
    Engine::UI::Image* online = Image("OnlinePlayers", front, {320, 70}, {0, -240});
    card->onlinePlayersBG = RefOf(online);
    auto* dot = MenuParts::Node("Dot", online->transform(), {22, 22}, {-120, 0});
    MenuParts::Painted(dot, art.Dot(22), {0.35f, 0.9f, 0.4f, 1});
    card->onlinePlayersText = RefOf(MenuParts::Label("Count", online->transform(), "---", {200, 60}, {0, 2}, 34, kPale));
    MenuParts::Label("Online", online->transform(), LocalizationManager::Translate("online"), {120, 60}, {105, 2}, 26, kPale);
    // The points label gets a node of its own because SetRoomDetail hides the label's parent
    // outside a season. Placed straight on the front face, it would take the whole face with it.
    Engine::RectTransform* pass = MenuParts::Node("PassPoints", front, {240, 50}, {0, -300});
    card->veriviPassPointText = RefOf(MenuParts::Label("Points", pass, "", {240, 50}, {0, 0}, 34, kGold));
    MenuParts::PillButton(art, "Play", front, LocalizationManager::Translate("Play"), {380, 120}, {0, -400}, kPlayColor)
        ->onClick.Add([self] {
            if (self) self->OnPlay();
        });
    Engine::RectTransform* info = MenuParts::Node("Info", front, {84, 84}, {240, 430});
    card->infoButtonImage = RefOf(MenuParts::Painted(info, art.Dot(84), Engine::Color::white()));
    // Lets the dot itself receive the tap for the button added below.
    card->infoButtonImage->raycastTarget = true;
    // The room colour tints the button; its white ring keeps it apart from the face of that colour.
    MenuParts::Painted(MenuParts::Node("Ring", info, {84, 84}), art.Ring(84, 5, Engine::Color::white()), {1, 1, 1, 0});
    MenuParts::Label("I", info, "i", {84, 84}, {0, 3}, 48, Engine::Color::white());
    // Shared by the info button and the return button. The flip is looked up at the tap, so this
    // can be written before the Flip component exists.
    const auto turn = [self] {
        if (self && self->flip) self->flip->StartFlip();
    };
    info->gameObject()->AddComponent<Engine::Button>()->onClick.Add(turn);

    // The back face: the room's rules.
    Engine::RectTransform* back = MenuParts::Fill("Back", root);
    card->backRoomGradiant = RefOf(MenuParts::Picture(back, nullptr, Engine::Color::white()));
    card->backCityIcon = RefOf(Image("Monument", back, {200, 200}, {0, 330}));
    MenuParts::Label("RulesTitle", back, LocalizationManager::Translate("Rules"), {520, 70}, {0, 190}, 50, Engine::Color::white());
    for (int k = 0; k < kRuleLines; ++k) {
        // The plates sit at 90, -50, -190 and -330. The last one ends at -390, just above the
        // return button, whose top is at -395; a fifth line would land on the button, so more
        // lines need a new layout.
        Engine::UI::Image* plate = Image("Rule" + std::to_string(k), back, {540, 120}, {0, 90.0f - 140.0f * static_cast<float>(k)});
        card->rulesBG.emplace_back(plate);
        Engine::Text* line = MenuParts::Label("Text", plate->transform(), "", {500, 110}, {0, 0}, 30, kPale);
        // Plate and text are added in the same pass because SetRoomDetail uses one index for both
        // lists.
        card->ruleTexts.emplace_back(line);
    }
    MenuParts::PillButton(art, "Return", back, LocalizationManager::Translate("Back"), {260, 90}, {0, -440}, kArrowColor)
        ->onClick.Add(turn);
    // The card starts on its front; the back is hidden until the flip shows it.
    back->gameObject()->SetActive(false);

    auto* flip = root->gameObject()->AddComponent<Kovra::Flip>();
    flip->frontSide = Engine::Ref<Engine::GameObject>(front->gameObject());
    flip->backSide = Engine::Ref<Engine::GameObject>(back->gameObject());
    // Flip gets both sides only after they are fully built.
    flip->flipSpeed = 8;
    card->flip = RefOf(flip);

    // The lock cover lies over the play button and takes its taps: a locked room only shakes.
    Engine::UI::Image* lock = Image("Lock", front, {440, 130}, {0, -400});
    // At 440 by 130 the cover is larger than the 380 by 120 play button at the same spot, so no
    // edge of the button stays open to taps. SetRoomDetail hides it for unlocked rooms.
    lock->raycastTarget = true;
    auto* padlock = MenuParts::Node("Padlock", lock->transform(), {80, 80}, {-160, 0});
    MenuParts::Painted(padlock, art.Padlock(80), kGold);
    card->unlockAtText = RefOf(MenuParts::Label("UnlockAt", lock->transform(), "", {320, 110}, {40, 0}, 34, Engine::Color::white()));
    // Goes to the same gate as the play button; there the lock check answers with the shake and
    // stops.
    lock->gameObject()->AddComponent<Engine::Button>()->onClick.Add([self] {
        if (self) self->OnPlay();
    });
    card->lockPanel = RefOf(lock);
    auto* shake = lock->gameObject()->AddComponent<TimedObjectFloatAnimation>();
    shake->radius = {0.0f, 14.0f};
    shake->moveSpeed = 600.0f;
    shake->time = 0.5f;
    // Falls from 1 to 0 over the shake, so the movement dies away instead of ending abruptly.
    shake->curve = Engine::AnimationCurve{{0, 1, 0, 0}, {1, 0, 0, 0}};
    card->lockPanelAnim = RefOf(shake);
    return root->gameObject();
}

RoomSelection* CreateRoomSelection(Engine::Transform* parent) {
    MenuArt art = PopupArt();
    auto* root = static_cast<Engine::RectTransform*>(Engine::GameObject::Create<Engine::RectTransform>("RoomSelection", parent)->transform());
    // A canvas of its own gives the screen its place in the order of the other screens.
    root->gameObject()->AddComponent<Engine::Canvas>()->sortingOrder = kSortingOrder;
    auto* view = root->gameObject()->AddComponent<RoomSelection>();
    const Engine::Ref<RoomSelection> self(view);

    view->imageBg = RefOf(MenuParts::Picture(MenuParts::Fill("Background", root), nullptr, Engine::Color::white()));
    // Both layers start fully transparent, above the fixed backdrop and below the title and cards,
    // for the scroller to use when the room changes.
    Engine::UI::Image* leaving = MenuParts::Picture(MenuParts::Fill("LeavingBackground", root), nullptr, {1, 1, 1, 0});
    Engine::UI::Image* arriving = MenuParts::Picture(MenuParts::Fill("ArrivingBackground", root), nullptr, {1, 1, 1, 0});
    MenuParts::Label("Title", root, LocalizationManager::Translate("Select Room"), {900, 90}, {0, 700}, 60, Engine::Color::white());

    // Made before the cards' node, so what is parked here lies behind the cards.
    Engine::RectTransform* temp = MenuParts::Fill("TempParent", root);
    Engine::RectTransform* slider = MenuParts::Fill("Cards", root);
    auto* scroller = root->gameObject()->AddComponent<Scroller>();
    scroller->scrollParent = RefOf(slider);
    scroller->tempParent = RefOf(temp);
    scroller->scrollParentDefaultPosition = {0, 0, 0};
    scroller->privBg = RefOf(leaving);
    scroller->nextBg = RefOf(arriving);
    scroller->motionCurve = EaseOut();
    // A drag grows the neighbour from its shrunk size as the centred card shrinks.
    scroller->scaleCurve = Engine::AnimationCurve{{0, 0.65f, 1, 1}, {0.35f, 1.0f, 1, 1}};
    view->scroller = RefOf(scroller);
    // The cards are created under the same node the scroller moves; a different parent would leave
    // them standing still.
    view->parent = Engine::Ref<Engine::Transform>(slider);
    // The factory returns the card's root object, and LoadRoomData asks that root for its
    // RoomItemView, so the component has to stay on the root.
    view->roomCardTemplate = [](Engine::Transform* at) { return CreateRoomCard(at, false); };
    view->cricketRoomCardTemplate = [](Engine::Transform* at) { return CreateRoomCard(at, true); };

    // Made after the cards' node, so the arrows stay on top. Each is 110 wide and centred 478 from
    // the middle, so it begins at 423, clear of the centred card, which ends at 310.
    scroller->buttonLeft = RefOf(MenuParts::PillButton(art, "Left", root, "<", {110, 150}, {-478, -40}, kArrowColor));
    scroller->buttonRight = RefOf(MenuParts::PillButton(art, "Right", root, ">", {110, 150}, {478, -40}, kArrowColor));

    MenuParts::PillButton(art, "Back", root, LocalizationManager::Translate("Back"), {260, 100}, {-360, -830}, kBackColor)
        ->onClick.Add([self] {
            if (self) self->OnBack();
        });
    Engine::Button* aim =
        MenuParts::PillButton(art, "SuperAim", root, LocalizationManager::Translate("Free Super Aim"), {400, 100}, {300, -830}, kArrowColor);
    aim->onClick.Add([self] {
        if (self) self->OnSuperAimAdButtonClicked();
    });
    // A child of the button, so it moves with it; the offset puts it above the button's right end.
    view->_superAimAmountText = RefOf(MenuParts::Label("Count", aim->transform(), "0", {90, 60}, {160, 70}, 36, kGold));
    // Woken with the scene, so its Instance is there before its first show.
    root->gameObject()->AddComponent<HideOnFirstWake>();
    return view;
}

}  // namespace Kovra::Verivi::LobbyPrefabs
