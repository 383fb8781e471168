/*
 * Turns pocketed and returned pucks into motion over the match canvas. Board points go through
 * GetScreenPosition into canvas positions and, for flights, through TransformPoint back into world
 * space, where Flight moves a pooled icon. An icon's active flag is the pool's only bookkeeping:
 * Flight sets it at the start and clears it at the end, and FreeIcon reads it. The cricket
 * overload does not show its popup or popout directly but passes a callback to
 * GamePlayPopupHandler, so those callbacks look up or check what they need when they run.
 */
#include "hud/feedback/PocketFeedbackView.h"

#include <utility>

#include "board/table/Coin.h"
#include "board/views/CricketScore.h"
#include "board/views/GamePlayPopupHandler.h"
#include "board/views/GameplayUIManager.h"
#include "core/SoundManager.h"
#include "core/assets/AssetManager.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hud/TeamPanelView.h"
#include "hud/feedback/CricketScorePopout.h"
#include "hud/feedback/Placement.h"
#include "hud/feedback/ScoreMultiplierFeedbackView.h"
#include "hud/feedback/ScorePopout.h"
#include "menus/anim/LocalPosition.h"
#include "menus/view/TimedAnimationPopup.h"
#include "rules/BaseVeriviGame.h"
#include "rules/CricketVeriviGame.h"
#include "rules/FreeStyleVeriviGame.h"

namespace Kovra::Verivi {

namespace {

// With no game running this answers BLACK_AND_WHITE, which leads Show to plain icon flights
// without points.
VeriviGame Current() {
    const BaseVeriviGame* game = BaseVeriviGame::Running();
    return game != nullptr ? game->veriviGame : VeriviGame::BLACK_AND_WHITE;
}

bool IsCricketVariant() { return Current() == VeriviGame::CRICKET || Current() == VeriviGame::CRICKET_STYLE; }

// The cast gives null when no game runs or when the game is of another kind; the values of a
// default-built FreeStyleVeriviGame then stand in. Types outside the three pucks are worth 0.
int FreeStylePoints(CoinType type) {
    const auto* race = dynamic_cast<const FreeStyleVeriviGame*>(BaseVeriviGame::Running());
    const FreeStyleVeriviGame defaults;
    const FreeStyleVeriviGame& points = race != nullptr ? *race : defaults;
    switch (type) {
        case CoinType::A: return points.whitePoint;
        case CoinType::B: return points.blackPoint;
        case CoinType::KING: return points.kingPoint;
        default: return 0;
    }
}

// Callers pass the start of the flight as the fallback, so a missing target makes the popout end
// where it began instead of flying to the origin.
Engine::Vector3 WorldOf(const Engine::Component* part, Engine::Vector3 fallback) {
    return part != nullptr ? part->transform()->position() : fallback;
}

Engine::Vector3 WorldOf(const Engine::GameObject* part, Engine::Vector3 fallback) {
    return part != nullptr ? part->transform()->position() : fallback;
}

}  // namespace

Engine::Vector3 PocketFeedbackView::GetScreenPosition(Engine::Vector3 worldPos) const {
    const Engine::Camera* camera = Engine::Camera::main();
    const Engine::RectTransform* area = canvas ? canvas->rectTransform() : nullptr;
    if (camera == nullptr || area == nullptr) return Engine::Vector3::zero();
    const Engine::Vector3 screen = camera->WorldToScreenPoint(worldPos);
    const Engine::Vector2 size = area->sizeDelta();
    const float w = static_cast<float>(camera->pixelWidth());
    const float h = static_cast<float>(camera->pixelHeight());
    // Scales camera pixels to canvas units and moves the origin from the corner to the centre.
    // With a camera 540 pixels wide and a canvas of 1080, pixel 405 becomes 810 − 540 = 270, and
    // pixel 0 becomes −540.
    return {size.x * screen.x / w - size.x / 2.0f, size.y * screen.y / h - size.y / 2.0f, 0.0f};
}

Engine::UI::Image* PocketFeedbackView::FreeIcon(const std::vector<Engine::Ref<Engine::UI::Image>>& pool) const {
    for (const auto& icon : pool) {
        // Tests activeSelf and not the state in the hierarchy: an icon in flight under a hidden
        // parent is still taken.
        if (icon && !icon->gameObject()->activeSelf()) return icon.get();
    }
    return nullptr;
}

std::vector<Engine::Ref<Engine::UI::Image>>& PocketFeedbackView::PoolOf(CoinType type) {
    switch (type) {
        case CoinType::B: return imageCoinB;
        case CoinType::KING: return IsCricketVariant() ? imageGoldenCoin : imageCoinKing;
        default: return imageCoinA;
    }
}

// Gives null for an empty factory, so each caller tests the result. The new object becomes a child
// of this view, which is why the canvas position can be set as its local one.
Engine::GameObject* PocketFeedbackView::CreateAt(const Engine::PrefabFactory& factory, Engine::Vector3 worldPos) {
    if (!factory) return nullptr;
    Engine::GameObject* made = Engine::Instantiate(factory, transform());
    SetLocalPosition(*made->transform(), GetScreenPosition(worldPos));
    return made;
}

void PocketFeedbackView::Show(Coin* coin, Engine::Vector3 position, PlayerTeamView* view) {
    // Nothing flies while the match screen is hidden.
    if (coin == nullptr || !gameObject()->activeInHierarchy()) return;
    const VeriviGame variant = Current();
    // Null when the view is missing or of another class; the flights below then have no target and
    // end at their start.
    auto* panel = dynamic_cast<TeamPanelView*>(view);
    if (variant != VeriviGame::BLACK_AND_WHITE && variant != VeriviGame::DISC_POOL) {
        // In CRICKET_STYLE the puck carries its own points; the other variants that reach this
        // branch take them from the free-style values by type.
        const int points = variant == VeriviGame::CRICKET_STYLE ? coin->points : FreeStylePoints(coin->type);
        if (scoreMultiplierFeedbackView) scoreMultiplierFeedbackView->Animate(*coin);
        if (Engine::GameObject* made = CreateAt(scorePopoutTemplate, position)) {
            if (auto* popout = made->GetComponent<ScorePopout>()) {
                const Engine::Vector3 start = made->transform()->position();
                popout->Play(points, coin->multiplier, start, WorldOf(panel != nullptr ? panel->scorePoints.get() : nullptr, start));
            }
        }
    } else if (Engine::UI::Image* icon = FreeIcon(PoolOf(coin->type))) {
        // Flight works in world space, so the canvas position is converted once here. If every
        // icon of the pool is in flight, this branch is skipped and the puck gets no icon.
        const Engine::Vector3 start = transform()->TransformPoint(GetScreenPosition(position));
        Engine::Vector3 end = start;
        if (panel != nullptr) {
            end = coin->type == CoinType::KING ? WorldOf(panel->cgKingHolder.get(), start) : WorldOf(panel->imageCoinType.get(), start);
        }
        end.z = 0.0f;
        // A pocketed puck pulses on reaching the panel and nobody waits for it, hence the true and
        // the empty callback. Returning pucks use the opposite: no pulse, but a callback.
        StartCoroutine(Flight(Engine::Ref<Engine::UI::Image>(icon), start, end, animationTime, true, {}));
    }
    // Independent of the branches above, so a queen gets her burst even when no icon was free.
    if (variant != VeriviGame::CRICKET_STYLE && coin->type == CoinType::KING) {
        if (Engine::GameObject* burst = CreateAt(queenCapturedTemplate, position)) burst->SetActive(true);
    }
}

void PocketFeedbackView::Show(Coin* coin, Engine::Vector3 position) {
    if (coin == nullptr || !GamePlayPopupHandler::Instance) return;
    if (coin->cricketType == CricketCoinType::Wicket) {
        GamePlayPopupHandler::Instance->Show(
            PopUpType::Wicket,
            [] {
                // Looks up the popup when the callback runs and checks each link on the way, since
                // the screen may have changed since the wicket was queued.
                GameplayUIManager* ui = GameplayUIManager::Instance.get();
                if (ui != nullptr && ui->gameplayView && ui->gameplayView->wicketPopup) ui->gameplayView->wicketPopup->ShowView();
            },
            WICKET_TIME, true);
        return;
    }
    const int multiplier = coin->multiplier;
    // Divides the multiplier back out, because the popout takes the face value and the multiplier
    // separately: 12 points at ×3 give a face value of 4. A multiplier of 0 gives 0 and avoids the
    // division.
    const int faceValue = multiplier != 0 ? CricketVeriviGame::GetPoints(*coin) / multiplier : 0;
    if (scoreMultiplierFeedbackView) scoreMultiplierFeedbackView->Animate(*coin);
    // The sprites are taken now, so the queued callback does not need the coin, which may have
    // changed or gone by the time it runs.
    Engine::SpritePtr puckSprite = coin->mySpriteRenderer ? coin->mySpriteRenderer->sprite() : nullptr;
    Engine::SpritePtr numberSprite = coin->number ? coin->number->sprite() : nullptr;
    Engine::Ref<PocketFeedbackView> self(this);
    GamePlayPopupHandler::Instance->Show(
        PopUpType::Score,
        [self, position, faceValue, multiplier, puckSprite, numberSprite] {
            // The view may be destroyed while the popout waits its turn; the captured Ref shows
            // that, where a plain pointer would not.
            if (!self) return;
            Engine::GameObject* made = self->CreateAt(self->cricketScorePopoutTemplate, position);
            auto* popout = made != nullptr ? made->GetComponent<CricketScorePopout>() : nullptr;
            if (popout == nullptr) return;
            GameplayUIManager* ui = GameplayUIManager::Instance.get();
            const Engine::Vector3 start = made->transform()->position();
            const CricketScore* board = ui != nullptr && ui->gameplayView ? ui->gameplayView->cricketScore.get() : nullptr;
            popout->PlayCricket(puckSprite, numberSprite, faceValue, multiplier, start, WorldOf(board, start));
        },
        CricketScorePopout::time, false);
}

void PocketFeedbackView::Show(CoinType coinType, PlayerTeamView* fromView, Engine::Vector3 toWorldPos,
                              std::function<void(bool)> onComplete) {
    auto* panel = dynamic_cast<TeamPanelView*>(fromView);
    if (panel == nullptr || !panel->imageCoinType) {
        // No panel to leave from: the puck's new spot is both ends.
        Show(coinType, toWorldPos, toWorldPos, std::move(onComplete));
        return;
    }
    // The panel's position is already on the canvas, so it goes in as it is. The overload below
    // starts from a board point and has to convert it first.
    FlyFromPanel(coinType, panel->imageCoinType->transform()->position(), toWorldPos, std::move(onComplete));
}

void PocketFeedbackView::Show(CoinType coinType, Engine::Vector3 fromWorldPos, Engine::Vector3 toWorldPos,
                              std::function<void(bool)> onComplete) {
    FlyFromPanel(coinType, transform()->TransformPoint(GetScreenPosition(fromWorldPos)), toWorldPos, std::move(onComplete));
}

// The two points are in different spaces: startWorld lies on the canvas, while toWorldPos is a
// board point and is converted here. The callback runs at the end of the flight, or before this
// returns when no flight can start, so callers must be ready for both.
void PocketFeedbackView::FlyFromPanel(CoinType coinType, Engine::Vector3 startWorld, Engine::Vector3 toWorldPos,
                                      std::function<void(bool)> onComplete) {
    Engine::UI::Image* icon = FreeIcon(PoolOf(coinType));
    // Every icon of the type in flight, or the screen not up yet (the rack before the match shows):
    // the puck shows on the board at once.
    if (icon == nullptr || !gameObject()->activeInHierarchy()) {
        if (onComplete) onComplete(true);
        return;
    }
    const Engine::Vector3 end = transform()->TransformPoint(GetScreenPosition(toWorldPos));
    StartCoroutine(Flight(Engine::Ref<Engine::UI::Image>(icon), startWorld, end, animationTime, false, std::move(onComplete)));
}

Engine::Routine PocketFeedbackView::Flight(Engine::Ref<Engine::UI::Image> icon, Engine::Vector3 start, Engine::Vector3 end, float duration,
                                           bool pulse, std::function<void(bool)> onComplete) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySound(SoundType::S_GP_TOKEN_DRAG);
    float p = 0.0f;
    // Progress per second: 0.4 s gives 2.5, or about 0.04 a frame at 60 frames per second.
    const float rate = 1.0f / duration;
    // Done before the first wait, so the icon counts as taken from the routine's first step and
    // FreeIcon will not lend it twice.
    icon->gameObject()->SetActive(true);
    Feedback::PlaceAt(*icon->transform(), start);
    while (p < 1.0f) {
        co_await Engine::NextFrame{};
        if (!icon) co_return;
        p += Engine::Time::deltaTime() * rate;
        // The last step usually carries p past 1; clamping makes the icon land exactly on the end
        // point.
        Feedback::PlaceAt(*icon->transform(), Engine::Vector3::Lerp(start, end, Engine::Mathf::Clamp01(p)));
    }
    if (pulse) {
        float q = 0.0f;
        while (q < 1.0f) {
            co_await Engine::NextFrame{};
            if (!icon) co_return;
            q += Engine::Time::deltaTime() / ARRIVAL_PULSE;
            const float s = curveScale.Evaluate(q);
            icon->transform()->setLocalScale({s, s, s});
        }
        // The icon goes back to the pool, so whatever size the curve ended on must not carry over
        // to its next flight.
        icon->transform()->setLocalScale(Engine::Vector3::one());
    }
    // Freed before the callback runs, so a callback that starts another flight can already use
    // this icon.
    icon->gameObject()->SetActive(false);
    if (onComplete) onComplete(true);
}

void PocketFeedbackView::SetCoinSprite(CoinType type, int coinIndex) {
    const AssetManager* assets = AssetManager::Instance.get();
    // Without a sprite list the icons keep the discs they were built with.
    if (assets == nullptr || assets->puckSprites.empty()) return;
    // The index may come from the other phone's equipped puck; one the list lacks takes entry 0.
    const bool held = coinIndex >= 0 && static_cast<std::size_t>(coinIndex) < assets->puckSprites.size();
    const Engine::SpritePtr sprite = assets->puckSprites[held ? static_cast<std::size_t>(coinIndex) : 0];
    // Any type other than A goes to the black pool. Icons in flight change their sprite at once
    // too.
    for (const auto& icon : type == CoinType::A ? imageCoinA : imageCoinB) {
        if (icon) icon->sprite = sprite;
    }
}

}  // namespace Kovra::Verivi
