/*
 * Builds the whole game-over screen in code and returns it hidden. CreateGameOver loads the clips,
 * creates the layout and its animation component, and has Side, Rewards and Banner add their nodes
 * and store references to them in the components that drive them. The pictures come from the
 * painting functions at the top. Last, clip events and button clicks are bound to methods of the
 * screen, the layout and the animation.
 */
#include "hud/gameover/GameOverPrefab.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/assets/AssetManager.h"
#include "engine/anim/Animation.h"
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/ArtKit.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hud/HudParts.h"
#include "hud/HudShapes.h"
#include "hud/gameover/GameOverClips.h"
#include "hud/gameover/GameOverScreenView.h"
#include "menus/anim/AnimationLibrary.h"
#include "menus/anim/CoinCollectAnimation.h"

namespace Prefabs {

namespace {

using namespace Kovra::Verivi;
using namespace HudParts;
using namespace HudShapes;
using Engine::Color, Engine::RectTransform, Engine::Vector2;

constexpr Color kGold{1.0f, 0.8f, 0.25f, 1.0f};
// The side centres are 540 apart and each side node is 300 wide, which leaves 240 between them for
// the 200-wide "VS" label.
constexpr float kSideX = 270.0f;
constexpr float kSideY = 470.0f;

// The gradient's radius of 128 is half the image size, so the alpha has fallen to 0 at the borders
// and no square outline shows.
Engine::SpritePtr Glow() {
    return Painted("gameover:glow", 256, 256, [](Engine::Image& img) {
        Engine::Paint::RadialGradient(img, 128, 128, 128, {1, 0.9f, 0.5f, 0.85f}, {1, 0.8f, 0.3f, 0});
    });
}

// A five-pointed star, white for tinting: straight edges from each point to the inner corners.
Engine::SpritePtr Star() {
    return Painted("gameover:star", 96, 96, [](Engine::Image& img) {
        constexpr float kPi = 3.14159265f;
        constexpr float kStep = kPi / 5.0f;  // from a point to the next inner corner
        constexpr float kOuter = 46.0f;
        constexpr float kInner = 19.0f;
        // The edge from the point at angle 0 to the inner corner at kStep, as a distance from the
        // centre along its normal.
        const float ax = kOuter, ay = 0.0f;
        const float bx = kInner * std::cos(kStep), by = kInner * std::sin(kStep);
        // The edge runs from (46, 0) to about (15.4, 11.2). Turning its direction by a right angle
        // gives the normal (11.2, 30.6); projecting the outer point on it puts the line about 15.8
        // from the centre, with the normal at about 70 degrees.
        const float nx = by - ay, ny = ax - bx;
        const float length = std::sqrt(nx * nx + ny * ny);
        const float reach = (nx * ax + ny * ay) / length;
        const float normal = std::atan2(ny, nx);
        for (int y = 0; y < 96; ++y) {
            for (int x = 0; x < 96; ++x) {
                const float dx = static_cast<float>(x) + 0.5f - 48.0f;
                // Rows count downwards, so y is flipped to make up positive; the half pixel
                // samples pixel centres.
                const float dy = 48.0f - static_cast<float>(y) - 0.5f;
                const float r = std::sqrt(dx * dx + dy * dy);
                // Folded into the first half-sector, pointing up.
                float a = std::fmod(std::atan2(dx, dy) + 2.0f * kPi, 2.0f * kStep);
                // The angle is measured from straight up. The full turn added above is five
                // sectors of 72 degrees, so it keeps fmod's operand from being negative without
                // changing the result. Past 36 degrees the sector is mirrored: 60 becomes 12.
                if (a > kStep) a = 2.0f * kStep - a;
                // Polar form of the straight edge: at angle 0 it gives about 46, the point, and at
                // 36 degrees about 19, the inner corner.
                const float edge = reach / std::cos(a - normal);
                // Coverage blends over one pixel: a pixel centre exactly on the edge gets 0.5, and
                // one half a pixel inside gets 1.
                Engine::Paint::BlendPixel(img, x, y, Color::white(), std::clamp(edge - r + 0.5f, 0.0f, 1.0f));
            }
        }
    });
}

Engine::SpritePtr CoinIcon() {
    return Painted("gameover:coin", 80, 80, [](Engine::Image& img) {
        // Painted from the outside in, so the larger disc remains visible only as a rim 7 wide.
        Engine::Paint::FillCircle(img, 40, 40, 38, {0.85f, 0.6f, 0.1f, 1});
        Engine::Paint::FillCircle(img, 40, 40, 31, {1, 0.82f, 0.25f, 1});
        Engine::Paint::Ring(img, 40, 40, 22, 4, {0.85f, 0.6f, 0.1f, 1});
    });
}

Engine::SpritePtr GemIcon() {
    return Painted("gameover:gem", 80, 80, [](Engine::Image& img) {
        for (int y = 0; y < 80; ++y) {
            for (int x = 0; x < 80; ++x) {
                // A weighted distance that makes a diamond reaching 36 sideways and 45 up and
                // down. The image ends at 40, so the top and bottom points are cut flat: in the
                // first row 0.8 * 39.5 is 31.6, which leaves about 4.4 to either side.
                const float d = std::fabs(static_cast<float>(x) + 0.5f - 40.0f) + std::fabs(static_cast<float>(y) + 0.5f - 40.0f) * 0.8f;
                const float coverage = std::clamp(36.0f - d, 0.0f, 1.0f);
                const Color shade = y < 40 ? Color{0.45f, 0.95f, 0.6f, 1} : Color{0.12f, 0.7f, 0.35f, 1};
                Engine::Paint::BlendPixel(img, x, y, shade, coverage);
            }
        }
    });
}

Engine::SpritePtr ChestPicture() {
    return Painted("gameover:chest", 200, 160, [](Engine::Image& img) {
        // Later shapes cover earlier ones: the lid overlaps the body from 50 to 64, the band from
        // 58 to 70 covers the lid's lower edge, and the lock goes on last.
        Engine::Paint::FillRoundedRect(img, 10, 50, 180, 100, 14, {0.55f, 0.32f, 0.14f, 1});
        Engine::Paint::FillRoundedRect(img, 10, 14, 180, 50, 22, {0.68f, 0.42f, 0.2f, 1});
        Engine::Paint::FillRoundedRect(img, 10, 58, 180, 12, 4, {0.86f, 0.66f, 0.3f, 1});
        Engine::Paint::FillRoundedRect(img, 86, 50, 28, 40, 6, {0.95f, 0.8f, 0.35f, 1});
    });
}

// The room pictures, when the game brings none: a city skyline at dusk and a floodlit stadium.
Engine::SpritePtr CityPicture() {
    return Painted("gameover:room:city", 320, 190, [](Engine::Image& img) {
        Engine::Paint::LinearGradient(img, {0.98f, 0.6f, 0.35f, 1}, {0.4f, 0.2f, 0.45f, 1});
        Engine::Paint::FillCircle(img, 240, 70, 30, {1, 0.9f, 0.6f, 1});
        // Left edge and top of each tower; the height is 190 minus the top, so each one stands on
        // the lower border.
        const int towers[][2] = {{10, 90}, {52, 60}, {92, 110}, {140, 45}, {176, 80}, {222, 100}, {262, 55}};
        for (const auto& t : towers) {
            Engine::Paint::FillRoundedRect(img, static_cast<float>(t[0]), static_cast<float>(t[1]), 40, 190.0f - static_cast<float>(t[1]), 3,
                                           {0.16f, 0.1f, 0.2f, 1});
            // Window rows start 12 below the roof and repeat every 18. The tower with its top at
            // 110 gets rows at 122, 140, 158 and 176; the limit of 180 keeps the 8-high windows
            // inside the picture.
            for (int w = t[1] + 12; w < 180; w += 18) {
                Engine::Paint::FillRoundedRect(img, static_cast<float>(t[0]) + 10, static_cast<float>(w), 8, 8, 1, {1, 0.85f, 0.45f, 0.9f});
                Engine::Paint::FillRoundedRect(img, static_cast<float>(t[0]) + 24, static_cast<float>(w), 8, 8, 1, {1, 0.85f, 0.45f, 0.6f});
            }
        }
    });
}

Engine::SpritePtr StadiumPicture() {
    return Painted("gameover:room:stadium", 320, 190, [](Engine::Image& img) {
        Engine::Paint::LinearGradient(img, {0.1f, 0.15f, 0.35f, 1}, {0.05f, 0.08f, 0.2f, 1});
        Engine::Paint::FillRoundedRect(img, 0, 120, 320, 70, 0, {0.2f, 0.55f, 0.25f, 1});
        // The stands reach down to 126 and overlap the pitch, which starts at 120, so the two meet
        // without a gap.
        Engine::Paint::FillRoundedRect(img, 20, 70, 280, 56, 20, {0.45f, 0.42f, 0.5f, 1});
        Engine::Paint::FillRoundedRect(img, 140, 138, 40, 30, 4, {0.75f, 0.65f, 0.45f, 1});
        for (const float x : {40.0f, 280.0f}) {
            Engine::Paint::FillRoundedRect(img, x - 3, 20, 6, 60, 2, {0.7f, 0.7f, 0.75f, 1});
            Engine::Paint::FillCircle(img, x, 20, 14, {1, 1, 0.85f, 1});
        }
    });
}

// Half the height as corner radius gives fully round ends. The caption sits on a child named
// "Label", a name CreateGameOver relies on for the advert button.
Engine::Button* MakeButton(const char* name, Engine::Transform* parent, const char* caption, Vector2 size, Vector2 at, Color fill,
                           Color ink = Color::black()) {
    RectTransform* node = Node(name, parent, size, at);
    Flat(node, fill, true, Rounded(static_cast<int>(size.x), static_cast<int>(size.y), size.y * 0.5f));
    Label("Label", node, {size.x - 20, size.y - 10}, {0, 0}, 54, ink)->text = caption;
    return node->gameObject()->AddComponent<Engine::Button>();
}

// Set up to fire on request: it neither plays by itself nor loops, and with no steady rate its 40
// particles come from the single burst at time 0. Their lifetime of 1.2 exceeds the duration of
// 0.4, so they outlast the emission.
Engine::ParticleSystem* Burst(const char* name, Engine::Transform* parent, Vector2 at) {
    auto* particles = Node(name, parent, {10, 10}, at)->gameObject()->AddComponent<Engine::ParticleSystem>();
    particles->playOnAwake = false;
    particles->looping = false;
    particles->duration = 0.4f;
    particles->rateOverTime = 0.0f;
    particles->bursts.push_back({0.0f, 40});
    particles->startLifetime = 1.2f;
    particles->startSpeed = 3.0f;
    particles->startSize = 0.2f;
    particles->gravity = 4.0f;
    particles->startColor = kGold;
    return particles;
}

// One side: the winner's glow behind the picture, the picture in its frame, the name, the level
// star, and the winner's line below.
GameOverTeamItemView Side(Engine::Transform* layout, Engine::Transform* show, GameoverOneVsOneAnimation* anim, bool local) {
    const float x = local ? -kSideX : kSideX;
    GameOverTeamItemView item;
    RectTransform* glow = Node(local ? "PlayerGlow" : "OpponentGlow", show, {380, 380}, {x, kSideY});
    Flat(glow, Color::white(), false, Glow());
    // The node sits 40 below kSideY and the picture 40 above the node's centre, so the picture
    // comes out at 470, the same centre as the glow.
    RectTransform* side = Node(local ? "PlayerSide" : "OpponentSide", layout, {300, 420}, {x, kSideY - 40});
    RectTransform* picture = Node("Picture", side, {220, 220}, {0, 40});
    Engine::UI::Image* pictureImage = Flat(picture, {0.85f, 0.8f, 0.75f, 1}, false, Disc(220));
    // The default picture, when there is one, replaces the plain disc; the tint goes back to white
    // so that its own colours show unchanged.
    if (const AssetManager* assets = AssetManager::Instance.get(); assets != nullptr && assets->spriteDefaultAvtaar) {
        pictureImage->sprite = assets->spriteDefaultAvtaar;
        pictureImage->color = Color::white();
    }
    item.imageProfilePic.emplace_back(pictureImage);
    item.imageProfileFrame.emplace_back(Flat(Node("Frame", side, {250, 250}, {0, 40}), kGold, false, Ring(250, 16)));
    // This layout has no half frame, but the null entry gives the list an index 0 like the other
    // lists of the item.
    item.imageProfileHalfFrame.emplace_back(nullptr);
    item.textPlayerNames.emplace_back(Label("Name", side, {300, 70}, {0, -115}, 44, kCream));
    RectTransform* star = Node("Star", side, {90, 90}, {95, 130});
    Flat(star, kGold, false, Star());
    item.textPlayerXPLevel.emplace_back(Label("Level", star, {80, 60}, {0, -2}, 32, Color::black()));
    star->gameObject()->SetActive(false);
    item.starObject.emplace_back(star->gameObject());
    Engine::Text* winText = Label(local ? "PlayerWinText" : "OpponentWinText", show, {300, 70}, {x, kSideY - 230}, 50, kGold);
    winText->text = "WINNER";
    // The winner's line and the glow start hidden. The conditional expressions that follow yield
    // the field itself, so one assignment fills either the player's or the opponent's field of the
    // animation.
    winText->gameObject()->SetActive(false);
    glow->gameObject()->SetActive(false);
    (local ? anim->playerGlow : anim->opponentGlow) = Engine::Ref<Engine::GameObject>(glow->gameObject());
    (local ? anim->playerWinText : anim->opponentWinText) = Engine::Ref<Engine::Text>(winText);
    (local ? anim->playerWinParticles : anim->opponentWinParticles) = Engine::Ref<Engine::ParticleSystem>(Burst(local ? "PlayerBurst" : "OpponentBurst", show, {x, kSideY}));
    return item;
}

// The rewards under the pictures: the coins at stake, the chest the next win earns, the pass points.
void Rewards(Engine::Transform* show, GameoverOneVsOneAnimation* anim) {
    // Holds three cards 300 wide at -320, 0 and 320, with 20 between them. The canvas group on
    // this parent lets one alpha value fade them together.
    RectTransform* rewards = Node("Rewards", show, {1000, 300}, {0, 60});
    rewards->gameObject()->AddComponent<Engine::CanvasGroup>();
    anim->rewards = Engine::Ref<Engine::GameObject>(rewards->gameObject());

    RectTransform* coins = Node("Coins", rewards, {300, 260}, {-320, 0});
    Flat(coins, kCard, false, Rounded(300, 260, 30));
    Flat(Node("Icon", coins, {90, 90}, {0, 50}), Color::white(), false, CoinIcon());
    anim->totalWinningAmountText = Label("Amount", coins, {280, 80}, {0, -50}, 56, kGold);
    anim->coinsRewardParent = Engine::Ref<Engine::GameObject>(coins->gameObject());

    RectTransform* chest = Node("Chest", rewards, {300, 260}, {0, 0});
    Flat(chest, kCard, false, Rounded(300, 260, 30));
    auto* chestImage = Flat(Node("Picture", chest, {180, 144}, {0, 40}), Color::white(), false, ChestPicture());
    anim->winChest = Engine::Ref<Engine::UI::Image>(chestImage);
    anim->kitNameText = Label("Name", chest, {280, 60}, {0, -70}, 40, kCream);
    Engine::Text* full = Label("SlotsFull", chest, {290, 60}, {0, -112}, 30, {1, 0.5f, 0.4f, 1});
    full->text = "Chest slots are full";
    full->gameObject()->SetActive(false);
    anim->chestSlotsFullMsg = Engine::Ref<Engine::GameObject>(full->gameObject());
    anim->chestRewardParent = Engine::Ref<Engine::GameObject>(chest->gameObject());

    RectTransform* pass = Node("Pass", rewards, {300, 260}, {320, 0});
    Flat(pass, kCard, false, Rounded(300, 260, 30));
    Flat(Node("Star", pass, {100, 100}, {0, 50}), {0.55f, 0.85f, 1, 1}, false, Star());
    anim->veriviPointsText = Label("Points", pass, {280, 70}, {0, -60}, 48, {0.55f, 0.85f, 1, 1});
    anim->veriviPointsRewardParent = Engine::Ref<Engine::GameObject>(pass->gameObject());
}

Engine::Animator* ShowAnimator(Engine::GameObject* on, const GameOverClips& clips) {
    auto* animator = on->AddComponent<Engine::Animator>();
    // States take the clips' names, which lets mainAnimationName from the same asset select the
    // show's state.
    for (const Engine::ClipPtr& clip : clips.clips) animator->AddState(clip->name, clip);
    // A resting state, so the animator holds still until the show is asked for.
    if (!animator->HasState(GameOverClips::IDLE_STATE))
        animator->AddState(GameOverClips::IDLE_STATE, std::make_shared<Engine::AnimationClip>(Engine::AnimationClip{GameOverClips::IDLE_STATE, 1.0f, true, {}, {}}));
    // The state exists by now either way: from the asset, or as the looping clip without curves or
    // events, which moves nothing.
    animator->setDefaultState(GameOverClips::IDLE_STATE);
    return animator;
}

GameCompleteView* Banner(Engine::Transform* uiRoot) {
    // Hangs from uiRoot and not from the GameOver node, so the banner can be shown while that
    // screen is still hidden.
    RectTransform* root = Node("GameComplete", uiRoot, {1080, 460}, {0, 200});
    auto* view = root->gameObject()->AddComponent<GameCompleteView>();
    view->canvasGroup = root->gameObject()->AddComponent<Engine::CanvasGroup>();
    // Touches pass through the banner to what lies beneath.
    view->canvasGroup->blocksRaycasts = false;
    view->imageTextBg = Flat(root, view->winColor, false, Rounded(1080, 460, 0));
    RectTransform* win = Node("WinImage", root, {220, 220}, {0, 120});
    Flat(win, kGold, false, Star());
    RectTransform* lose = Node("LoseImage", root, {200, 200}, {0, 120});
    Flat(lose, {0.35f, 0.35f, 0.4f, 1}, false, Disc(200));
    view->winImage = Engine::Ref<Engine::GameObject>(win->gameObject());
    view->loseImage = Engine::Ref<Engine::GameObject>(lose->gameObject());
    view->textWinOrLosseText = Label("Headline", root, {1040, 130}, {0, -40}, 96, Color::white());
    // The name needs a node of its own: GameCompleteView hides the parent of textOpponentName, and
    // with the text directly under the root that would be the whole banner.
    RectTransform* line = Node("WinnerLine", root, {1040, 80}, {0, -150});
    view->textOpponentName = Label("Name", line, {1040, 80}, {0, 0}, 52, kCream);
    RectTransform* sparkle1 = Node("Sparkle1", root, {300, 300}, {-380, 120});
    Flat(sparkle1, Color::white(), false, Glow());
    RectTransform* sparkle2 = Node("Sparkle2", root, {300, 300}, {380, 120});
    Flat(sparkle2, Color::white(), false, Glow());
    view->goParticles1 = Engine::Ref<Engine::GameObject>(sparkle1->gameObject());
    view->goParticles2 = Engine::Ref<Engine::GameObject>(sparkle2->gameObject());
    root->gameObject()->SetActive(false);
    return view;
}

}  // namespace

GameOverScreenView* CreateGameOver(Engine::Transform* uiRoot) {
    if (AssetManager* assets = AssetManager::Instance.get()) {
        // Painted pictures go in only where a list is empty, so icons already present are kept.
        if (assets->cityIcons.empty()) assets->cityIcons = {CityPicture()};
        if (assets->stadiumIcons.empty()) assets->stadiumIcons = {StadiumPicture()};
    }
    const GameOverClips clips = GameOverClips::Load();

    RectTransform* root = Stretched("GameOver", uiRoot);
    auto* view = root->gameObject()->AddComponent<GameOverScreenView>();
    // The backdrop takes the hits, so nothing on the board reacts under the screen.
    Flat(root, {0.07f, 0.05f, 0.04f, 0.94f}, true);

    RectTransform* layoutNode = Stretched("GameOver1v1", root);
    // Switched off before any component is added: GameOver1v1::OnEnable starts the show, and it
    // must not run until the references below are filled in.
    layoutNode->gameObject()->SetActive(false);
    RectTransform* showNode = Stretched("Show", layoutNode);
    // The show first, so its animation component exists when the layout's sides are filled in.
    auto* anim = layoutNode->gameObject()->AddComponent<GameoverOneVsOneAnimation>();
    auto* layout = layoutNode->gameObject()->AddComponent<GameOver1v1>();
    layout->gameOverAnimation = Engine::Ref<GameoverOneVsOneAnimation>(anim);

    // Balance across the top.
    RectTransform* wallet = Node("Wallet", layoutNode, {1000, 100}, {0, 860});
    Flat(Node("CoinIcon", wallet, {70, 70}, {-330, 0}), Color::white(), false, CoinIcon());
    layout->textCoins = Label("Coins", wallet, {260, 80}, {-170, 0}, 48, kCream, Engine::TextAnchor::MiddleLeft);
    Flat(Node("GemIcon", wallet, {70, 70}, {130, 0}), Color::white(), false, GemIcon());
    layout->textGems = Label("Gems", wallet, {260, 80}, {290, 0}, 48, kCream, Engine::TextAnchor::MiddleLeft);

    Label("Versus", layoutNode, {200, 100}, {0, kSideY}, 64, kGold)->text = "VS";
    // The local side has to be added first: playerItem is read in that order, and a
    // winnerPlayerIndex of 0 means the local side.
    layout->playerItem.push_back(Side(layoutNode, showNode, anim, true));
    layout->playerItem.push_back(Side(layoutNode, showNode, anim, false));
    Rewards(showNode, anim);

    RectTransform* room = Node("Room", layoutNode, {340, 210}, {0, -250});
    Flat(room, kGold, false, Rounded(340, 210, 20));
    // The 320 by 190 picture leaves 10 of the gold backing visible all round as a frame.
    layout->imageRoom = Engine::Ref<Engine::UI::Image>(Flat(Node("Picture", room, {320, 190}, {0, 0}), Color::white(), false, CityPicture()));

    Engine::Button* extra = MakeButton("ExtraReward", layoutNode, "", {520, 120}, {0, -450}, {0.2f, 0.6f, 0.9f, 1}, Color::white());
    // The label is found by the name MakeButton gives it, then moved 70 to the left to make room
    // for the coin at 90 and the amount at 180.
    extra->gameObject()->transform()->Find("Label")->GetComponent<Engine::Text>()->text = "Watch Ad";
    extra->gameObject()->transform()->Find("Label")->transform()->setLocalPosition({-70, 0, 0});
    Flat(Node("Coin", extra->transform(), {60, 60}, {90, 0}), Color::white(), false, CoinIcon());
    layout->extraCoinsText = Label("Amount", extra->transform(), {150, 80}, {180, 0}, 48, kGold);
    extra->gameObject()->SetActive(false);
    layout->extraRewardButton = extra;

    RectTransform* buttons = Node("Buttons", layoutNode, {600, 340}, {0, -700});
    // Centres at 80 and -100 with a height of 140 leave a gap of 40 between the two buttons.
    layout->buttonPlayAgain = MakeButton("PlayAgain", buttons, "Play Again", {560, 140}, {0, 80}, {0.95f, 0.75f, 0.2f, 1});
    layout->buttonBack = MakeButton("Home", buttons, "Home", {560, 140}, {0, -100}, {0.85f, 0.85f, 0.85f, 1});

    // The coins the advert grants fly to the balance.
    RectTransform* flightNode = Node("CoinFlight", layoutNode, {70, 70}, {0, 0});
    auto* flight = flightNode->gameObject()->AddComponent<CoinCollectAnimation>();
    flight->collectImage = Flat(Node("Coin", flightNode, {70, 70}), Color::white(), false, CoinIcon());
    flight->collectImage->gameObject()->SetActive(false);
    // The flight ends at the wallet's coin, looked up by its node name, so that icon has to be
    // created before this line and keep its name.
    flight->endPos = Engine::Ref<Engine::Transform>(wallet->Find("CoinIcon"));
    flight->midPos = Engine::Ref<Engine::Transform>(room);
    flight->parent = Engine::Ref<Engine::Transform>(layoutNode);
    flight->moveCurve = AnimationLibrary::Curve("smoothstep");
    flight->scaleCurve = AnimationLibrary::Curve("linear");
    flight->speed = 0.8f;
    layout->coinCollectAnimation = flight;

    Engine::Animator* animator = ShowAnimator(layoutNode->gameObject(), clips);
    // One animator serves both the show and the layout's outAnimation, as each clip of the asset
    // became a state of it.
    anim->mainAnim = animator;
    anim->mainAnimationName = clips.mainAnimationName;
    layout->outAnimation = animator;
    // The names registered here must equal the function strings of the clips' events in the asset,
    // since that is what links a key frame to its method. The handlers hold Refs and test them
    // before calling.
    auto* events = layoutNode->gameObject()->AddComponent<Engine::AnimationEvents>();
    const Engine::Ref<GameoverOneVsOneAnimation> showRef(anim);
    const Engine::Ref<GameOver1v1> layoutRef(layout);
    events->Register("PlayWinnerParticles", [showRef] {
        if (showRef) showRef->PlayWinnerParticles();
    });
    events->Register("PlayCoinAnimation", [showRef] {
        if (showRef) showRef->PlayCoinAnimation();
    });
    // The show's end reaches the back button through this handler, which makes it interactable.
    events->Register("OnAnimationComplete", [layoutRef] {
        if (layoutRef) layoutRef->OnAnimationComplete();
    });

    const Engine::Ref<GameOverScreenView> self(view);
    // Play again and home go to the screen view, whereas the advert button is handled by the
    // layout itself.
    layout->buttonPlayAgain->onClick.Add([self] {
        if (self) self->OnPlayAgain();
    });
    layout->buttonBack->onClick.Add([self] {
        if (self) self->OnHome();
    });
    layout->extraRewardButton->onClick.Add([layoutRef] {
        if (layoutRef) layoutRef->OnExtraReward();
    });

    view->gameOver1V1 = Engine::Ref<GameOver1v1>(layout);
    view->gameCompleteView = Engine::Ref<GameCompleteView>(Banner(uiRoot));
    // The layout inside is still inactive as well, so switching on the root alone does not start
    // the show; the layout has to be enabled too.
    root->gameObject()->SetActive(false);
    return view;
}

}  // namespace Prefabs
