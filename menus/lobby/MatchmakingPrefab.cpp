/*
 * Builds the matchmaking screen in code: the purse, both player columns, the pot, the waiting
 * texts and the three clips that animate them. The widgets are handed as Refs to the view, the
 * face shuffle and the stakes component, which change them later. Clips reach objects through node
 * names and reach code through event names, so the strings in AddClips must match the nodes and
 * handlers made in CreateMatchmakingScreen. The intro's events start the sounds and the shuffle,
 * and the reveal's event starts the coin pour.
 */
#include <memory>
#include <string>

#include "core/account/LocalizationManager.h"
#include "engine/anim/Animation.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "menus/art/MenuParts.h"
#include "menus/popups/HideOnFirstWake.h"
#include "menus/popups/PopupFrame.h"
#include "menus/lobby/GroupAlphaTarget.h"
#include "menus/lobby/LobbyParts.h"
#include "menus/lobby/LobbyPrefabs.h"

namespace Kovra::Verivi::LobbyPrefabs {

namespace {

using namespace LobbyParts;

constexpr Engine::Color kPlate{0.08f, 0.12f, 0.22f, 0.85f};
// Above the home screen's bars and the room selection.
constexpr int kSortingOrder = 12;
// Where the two players stand once the intro has brought them in.
constexpr float kSideX = 270.0f;
constexpr float kSideY = 150.0f;

// The card art is requested at the node's own size, cut to whole units, so the size given here
// decides both.
Engine::RectTransform* Plate(MenuArt& art, const std::string& name, Engine::Transform* parent, Engine::Vector2 size, Engine::Vector2 at) {
    Engine::RectTransform* node = MenuParts::Node(name, parent, size, at);
    MenuParts::Painted(node, art.Card(static_cast<int>(size.x), static_cast<int>(size.y), kPlate, {1, 1, 1, 0.25f}), kPlate);
    return node;
}

// Carries the raw pointers of one column from MakeSide to the screen builder, which wraps them in
// Refs for the view.
struct Side {
    Engine::RectTransform* root;
    Engine::UI::Image* picture;
    Engine::UI::Image* frame;
    Engine::Text* name;
    Engine::Text* level;
    Engine::Text* stake;
};

// One player's column: picture in its frame, name, level and stake.
Side MakeSide(MenuArt& art, const std::string& name, Engine::Transform* parent, float x, Engine::Color shirt, Engine::Color ring) {
    Side side{};
    // Everything in the column is placed relative to this root, so a clip moves the whole player
    // by animating its X position alone.
    side.root = MenuParts::Node(name, parent, {420, 600}, {x, kSideY});
    Engine::RectTransform* face = MenuParts::Node("Picture", side.root, {250, 250}, {0, 150});
    side.picture = MenuParts::Painted(face, art.Avatar(250, shirt), shirt);
    // Shares the picture's centre and is 40 units larger, which leaves a rim of 20 on each side.
    side.frame = MenuParts::Painted(MenuParts::Node("Frame", side.root, {290, 290}, {0, 150}), art.Frame(290, ring), {1, 1, 1, 0});
    side.name = MenuParts::Label("Name", side.root, "", {420, 60}, {0, -30}, 42, Engine::Color::white());
    Engine::RectTransform* level = Plate(art, "Level", side.root, {200, 60}, {0, -100});
    MenuParts::Label("Lv", level, LocalizationManager::Translate("Lv"), {70, 60}, {-55, 2}, 30, kPale);
    side.level = MenuParts::Label("Value", level, "1", {100, 60}, {30, 2}, 34, Engine::Color::white());
    Engine::RectTransform* stake = Plate(art, "Stake", side.root, {240, 70}, {0, -180});
    MenuParts::Painted(MenuParts::Node("Coin", stake, {46, 46}, {-80, 0}), art.Coin(46), kGold);
    side.stake = MenuParts::Label("Value", stake, "0", {160, 70}, {25, 2}, 38, kGold);
    return side;
}

// In each key the first number is the time in seconds and the second the value reached then.
Engine::ClipCurve Curve(const std::string& path, Engine::ClipProperty property, std::initializer_list<Engine::Keyframe> keys) {
    return Engine::ClipCurve{path, property, Engine::AnimationCurve(keys)};
}

// The intro brings both players in from the sides and bangs the versus sign in; the idle loop
// lets the sign breathe; the reveal lights the pot and starts the pour.
void AddClips(Engine::ClipPlayer& player) {
    using P = Engine::ClipProperty;
    auto intro = std::make_shared<Engine::AnimationClip>();
    // Must equal the default introName of MatchmakingOneVsOneAnimation, which plays the clip by
    // this string; the reveal's name is tied to afterFindingName in the same way.
    intro->name = "match making intro";
    // Has to stay longer than INTRO_SECONDS (1.9): the idle loop starts only if the intro is still
    // playing when that wait ends.
    intro->length = 2.4f;
    // The player slides from -970 to -270 and the opponent from 970 to 270 within 0.45 s. The sign
    // stays at zero scale until they arrive, overshoots to 1.3 at 0.65 s and settles at 1 by 0.8
    // s.
    intro->curves = {
        Curve("Player", P::PositionX, {{0, -kSideX - 700, 0, 0}, {0.45f, -kSideX, 0, 0}}),
        Curve("Opponent", P::PositionX, {{0, kSideX + 700, 0, 0}, {0.45f, kSideX, 0, 0}}),
        Curve("Versus", P::ScaleX, {{0, 0, 0, 0}, {0.45f, 0, 0, 0}, {0.65f, 1.3f, 0, 0}, {0.8f, 1, 0, 0}}),
        Curve("Versus", P::ScaleY, {{0, 0, 0, 0}, {0.45f, 0, 0, 0}, {0.65f, 1.3f, 0, 0}, {0.8f, 1, 0, 0}}),
    };
    // The first event falls on the moment the players arrive and the last on the moment the sign
    // settles.
    intro->events = {{0.45f, "StartMatchMakingSound"}, {0.5f, "StartScrollingAnimation"}, {0.8f, "StartOpponentFindingSound"}};
    auto idle = std::make_shared<Engine::AnimationClip>();
    idle->name = MatchmakingOneVsOneAnimation::IDLE_NAME;
    idle->length = 1.2f;
    idle->loop = true;
    // Starts and ends at scale 1, where the intro leaves the sign, so neither the handover nor the
    // loop makes it jump.
    idle->curves = {
        Curve("Versus", P::ScaleX, {{0, 1, 0, 0}, {0.6f, 1.12f, 0, 0}, {1.2f, 1, 0, 0}}),
        Curve("Versus", P::ScaleY, {{0, 1, 0, 0}, {0.6f, 1.12f, 0, 0}, {1.2f, 1, 0, 0}}),
    };
    auto found = std::make_shared<Engine::AnimationClip>();
    found->name = "match making found";
    found->length = 2.0f;
    // The single-key curves pin the players and the sign at their resting values, so a reveal that
    // interrupts the intro or the idle loop does not leave them halfway. Meanwhile the pot fades
    // in and its star pops up to 1.2 before settling at 1.
    found->curves = {
        Curve("Player", P::PositionX, {{0, -kSideX, 0, 0}}),
        Curve("Opponent", P::PositionX, {{0, kSideX, 0, 0}}),
        Curve("Versus", P::ScaleX, {{0, 1, 0, 0}}),
        Curve("Versus", P::ScaleY, {{0, 1, 0, 0}}),
        Curve("Pot", P::GroupAlpha, {{0, 0, 0, 0}, {0.3f, 1, 0, 0}}),
        Curve("Pot/Star", P::ScaleX, {{0, 0, 0, 0}, {0.3f, 1.2f, 0, 0}, {0.45f, 1, 0, 0}}),
        Curve("Pot/Star", P::ScaleY, {{0, 0, 0, 0}, {0.3f, 1.2f, 0, 0}, {0.45f, 1, 0, 0}}),
    };
    // Fires once the pot is fully visible at 0.3 s. With the default pour of 1.5 s the coins
    // finish at about 1.9 s, just inside the clip's 2 s.
    found->events = {{0.4f, "PlayCoinAnimation"}};
    player.AddClip(intro, intro->name);
    player.AddClip(idle, idle->name);
    player.AddClip(found, found->name);
}

Engine::RectTransform* CoinStream(MenuArt& art, const std::string& name, Engine::Transform* parent, float from) {
    // The stream's span runs from the stake to the pot: its children cross it in turn.
    Engine::RectTransform* stream = MenuParts::Node(name, parent, {kSideX, 120}, {from * 0.5f, 40});
    // The right stream is centred at 135 and mirrored, so its local left end lies at the stake
    // (270) and its right end at the pot's centre (0). PlaceCoins can then use the same
    // left-to-right formula for both streams.
    if (from > 0) stream->setLocalScale({-1, 1, 1});
    // The coins need no position here, since PlaceCoins sets it on each frame of the pour. It
    // casts every child of the stream to RectTransform, so add no other kind of child.
    for (int i = 0; i < 5; ++i) MenuParts::Painted(MenuParts::Node("Coin" + std::to_string(i), stream, {44, 44}), art.Coin(44), kGold);
    // Hidden until the pour begins; ShowCoins switches the stream on and off again.
    stream->gameObject()->SetActive(false);
    return stream;
}

}  // namespace

FindingOpponentAnimationFx* CreateMatchmakingScreen(Engine::Transform* parent) {
    MenuArt art = PopupArt();
    auto* root = static_cast<Engine::RectTransform*>(Engine::GameObject::Create<Engine::RectTransform>("FindingOpponentView", parent)->transform());
    root->gameObject()->AddComponent<Engine::Canvas>()->sortingOrder = kSortingOrder;
    auto* view = root->gameObject()->AddComponent<FindingOpponentAnimationFx>();
    const Engine::Ref<FindingOpponentAnimationFx> self(view);
    MenuParts::Painted(MenuParts::Fill("Backdrop", root), art.Backdrop(540, 960), {0.07f, 0.1f, 0.18f, 1});

    // The purse at the top.
    Engine::RectTransform* coins = Plate(art, "Coins", root, {300, 80}, {-200, 860});
    MenuParts::Painted(MenuParts::Node("Icon", coins, {54, 54}, {-110, 0}), art.Coin(54), kGold);
    view->textCoins = RefOf(MenuParts::Label("Value", coins, "0", {220, 80}, {25, 2}, 40, kGold));
    Engine::RectTransform* gems = Plate(art, "Gems", root, {260, 80}, {200, 860});
    MenuParts::Painted(MenuParts::Node("Icon", gems, {54, 54}, {-90, 0}), art.Gem(54), {0.4f, 0.8f, 1, 1});
    view->textGems = RefOf(MenuParts::Label("Value", gems, "0", {180, 80}, {25, 2}, 40, {0.6f, 0.9f, 1, 1}));

    view->imageRoom = RefOf(MenuParts::Picture(MenuParts::Node("Room", root, {320, 320}, {0, 610}), nullptr));

    // The column names double as the paths of the clips' position curves. Both columns are created
    // at their resting places, and the intro moves them out and back in.
    const Side player = MakeSide(art, "Player", root, -kSideX, {0.2f, 0.45f, 0.85f, 1}, {0.95f, 0.8f, 0.3f, 1});
    view->imagePlayerImage = RefOf(player.picture);
    view->imagePlayerFrame = RefOf(player.frame);
    view->textPlayerName = RefOf(player.name);
    view->textPlayerLevel = RefOf(player.level);
    view->textPlayerBetAmount = RefOf(player.stake);
    const Side opponent = MakeSide(art, "Opponent", root, kSideX, {0.85f, 0.3f, 0.35f, 1}, {0.75f, 0.75f, 0.85f, 1});
    view->imageOpponentImage = RefOf(opponent.picture);
    view->imageOpponentFrame = RefOf(opponent.frame);
    view->textOpponentName = RefOf(opponent.name);
    view->textOpponentLevel = RefOf(opponent.level);
    view->textOpponentBetAmount = RefOf(opponent.stake);
    // No reference is kept to the sign: the clips find it by the name "Versus" to scale it.
    MenuParts::Label("Versus", root, "VS", {200, 140}, {0, kSideY + 150}, 96, kGold);

    // The shuffle writes to the same picture and frame that the view holds for the opponent. It
    // has to be stopped before the real opponent is shown, or its next swap, due within 0.25 s by
    // default, would replace them.
    auto* faces = opponent.root->gameObject()->AddComponent<MatchMakingAnimation>();
    faces->profileImage = RefOf(opponent.picture);
    faces->frameImage = RefOf(opponent.frame);
    // Made at the sizes MakeSide uses, 250 for faces and 290 for frames. Face and frame are picked
    // independently, so five faces and three frames give 15 pairings.
    for (const Engine::Color shirt : {Engine::Color{0.85f, 0.3f, 0.35f, 1}, Engine::Color{0.2f, 0.6f, 0.4f, 1}, Engine::Color{0.6f, 0.35f, 0.85f, 1},
                                      Engine::Color{0.9f, 0.55f, 0.2f, 1}, Engine::Color{0.25f, 0.55f, 0.85f, 1}})
        faces->profileSprites.push_back(art.Avatar(250, shirt));
    for (const Engine::Color ring : {Engine::Color{0.95f, 0.8f, 0.3f, 1}, Engine::Color{0.75f, 0.75f, 0.85f, 1}, Engine::Color{0.8f, 0.5f, 0.3f, 1}})
        faces->frameSprites.push_back(art.Frame(290, ring));
    view->scrollAnimation = RefOf(faces);

    // The pot between the stakes.
    Engine::RectTransform* pot = MenuParts::Node("Pot", root, {1000, 260}, {0, -330});
    view->potCanvasGroup = RefOf(pot->gameObject()->AddComponent<Engine::CanvasGroup>());
    // Sits on the pot itself because the reveal's GroupAlpha curve is aimed at the path "Pot";
    // this component passes the curve's value on to the canvas group.
    pot->gameObject()->AddComponent<GroupAlphaTarget>()->group = view->potCanvasGroup;
    auto* stakes = root->gameObject()->AddComponent<MatchmakingOneVsOneAnimation>();
    Engine::RectTransform* star = Plate(art, "Star", pot, {320, 120}, {0, 0});
    MenuParts::Painted(MenuParts::Node("Coin", star, {70, 70}, {-105, 0}), art.Coin(70), kGold);
    stakes->numberOfTotalBetCoins = RefOf(MenuParts::Label("Total", star, "0", {200, 110}, {30, 2}, 56, kGold));
    MenuParts::Label("PotLabel", pot, LocalizationManager::Translate("Prize"), {320, 50}, {0, 95}, 32, kPale);
    // The stake numbers stand 60 units outside the ends of the coin streams, at -330 and 330, so
    // the coins set off from beside them.
    stakes->numberOfLeftPlayerCoins = RefOf(MenuParts::Label("LeftBet", pot, "0", {220, 70}, {-kSideX - 60, 0}, 44, kGold));
    stakes->numberOfRightPlayerCoins = RefOf(MenuParts::Label("RightBet", pot, "0", {220, 70}, {kSideX + 60, 0}, 44, kGold));
    stakes->leftPlayerCoins = RefOf(CoinStream(art, "LeftCoins", pot, -kSideX));
    stakes->rightPlayerCoins = RefOf(CoinStream(art, "RightCoins", pot, kSideX));
    // Spelled out because RefOf would deduce a Ref to RectTransform, while the field holds a Ref
    // to Transform.
    stakes->starPlayer = Engine::Ref<Engine::Transform>(star);
    // Placed on the root, from which curve paths such as "Pot/Star" lead down to their nodes.
    auto* clips = root->gameObject()->AddComponent<Engine::ClipPlayer>();
    AddClips(*clips);
    stakes->matchmakingAnimation = RefOf(clips);
    view->matchmakingAnimation = RefOf(stakes);
    // Links the event names in the clips to code; renaming an event means changing both its clip
    // entry and its registration.
    auto* events = root->gameObject()->AddComponent<Engine::AnimationEvents>();
    events->Register("StartScrollingAnimation", [self] {
        if (self) self->StartScrollingAnimation();
    });
    events->Register("StartMatchMakingSound", [self] {
        if (self) self->StartMatchMakingSound();
    });
    events->Register("StartOpponentFindingSound", [self] {
        if (self) self->StartOpponentFindingSound();
    });
    // The pour belongs to the stakes component, so this handler holds its own Ref instead of going
    // through the view.
    const Engine::Ref<MatchmakingOneVsOneAnimation> pour(stakes);
    events->Register("PlayCoinAnimation", [pour] {
        if (pour) pour->PlayCoinAnimation();
    });

    // What the wait shows: the estimate, the friend room's code, or the room being made.
    Engine::Text* estimate = MenuParts::Label("EstimatedTime", root, "", {700, 60}, {0, -560}, 40, kPale);
    // The estimate, the room code and the creating notice share nearly the same spot (y -560 and
    // -580), so all three start hidden and would overlap if shown together.
    estimate->gameObject()->SetActive(false);
    view->estimatedTimeText = RefOf(estimate);
    Engine::RectTransform* code = Plate(art, "RoomName", root, {520, 110}, {0, -580});
    MenuParts::Label("Label", code, LocalizationManager::Translate("Room Code"), {220, 100}, {-130, 2}, 32, kPale);
    view->roomNameText = RefOf(MenuParts::Label("Code", code, "", {240, 100}, {120, 2}, 56, kGold));
    code->gameObject()->SetActive(false);
    view->roomNamePanel = Engine::Ref<Engine::GameObject>(code->gameObject());
    Engine::RectTransform* creating = MenuParts::Node("CreatingRoom", root, {600, 100}, {0, -580});
    MenuParts::Painted(MenuParts::Node("Spinner", creating, {70, 70}, {-230, 0}), art.Spinner(70), kPale);
    MenuParts::Label("Text", creating, LocalizationManager::Translate("Creating room..."), {480, 90}, {40, 2}, 38, kPale);
    creating->gameObject()->SetActive(false);
    view->creatingRoomIndicator = Engine::Ref<Engine::GameObject>(creating->gameObject());

    Engine::Button* back = MenuParts::PillButton(art, "Back", root, LocalizationManager::Translate("Back"), {300, 100}, {0, -820}, kBackColor);
    back->onClick.Add([self] {
        if (self) self->OnBack();
    });
    view->buttonBack = RefOf(back);
    // Woken with the scene, so its Instance is there before its first show.
    root->gameObject()->AddComponent<HideOnFirstWake>();
    return view;
}

}  // namespace Kovra::Verivi::LobbyPrefabs
