/*
 * Runs one striker disc through a turn: finding a free spot on its owner's baseline, sliding in,
 * answering drags with disc and ring feedback, taking the shot and leaving again. Placement goes
 * through the owner's side, which gives the baseline's ends, and the chosen spot is also stored as
 * a ratio in the owner's aim action. HitStriker rebuilds the shot's start from that ratio, so code
 * that moves the disc before a shot must keep the two in step. Init has to come before the Show
 * variants, since it sets the owner and the force limits. Movement, spin and ring changes run as
 * coroutines on this component, and hiding or hitting stops them all at once.
 */
#include "board/player/Striker.h"

#include <cmath>
#include <string>
#include <utility>

#include "board/match/IMatchHost.h"
#include "board/match/IMatchMode.h"
#include "board/match/IMatchVariant.h"
#include "board/match/NextTurnData.h"
#include "board/match/PlayerTeam.h"
#include "board/match/ShotInfo.h"
#include "board/physics/BasePhysicsSystem.h"
#include "board/physics/PhysicsManager.h"
#include "board/player/ActionHandler.h"
#include "board/player/BasePlayer.h"
#include "board/player/PlayerSide.h"
#include "board/player/StrikerButton.h"
#include "board/player/Trajectory.h"
#include "board/table/Verivi.h"
#include "board/views/GameplayUIManager.h"
#include "core/EventManager.h"
#include "core/GamePlaySpritesUtilityManager.h"
#include "core/IGameManager.h"
#include "core/Logger.h"
#include "core/SoundManager.h"
#include "core/Utility.h"
#include "core/assets/AssetManager.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/object/Instantiate.h"
#include "engine/query2d/Physics2D.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "inventory/records/StrikerAndPucksManager.h"

namespace Kovra::Verivi {

namespace {

using Engine::Color;
using Engine::Mathf;
using Engine::Vector3;

// Answers false when no variant is running, so the disc then neither slides in from off the
// baseline nor slides away when hidden.
bool TurnChanges() {
    IMatchVariant* game = IMatchHost::Variant();
    return game != nullptr && game->NextTurn().isChangeTurn;
}

void Play(SoundType sound) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySound(sound);
}

void Stop(SoundType sound) {
    if (SoundManager::Instance) SoundManager::Instance->StopSound(sound);
}

}  // namespace

void Striker::Hide() { HideStriker(); }

void Striker::StartSpriteRotationCoroutine(float time, Vector3 rotation, bool isAdd) { StartSpin(time, rotation, isAdd); }

// A Ref field added to this class needs its own line in RemapHandles. Without it a cloned striker
// would go on driving the template's object through that field.
void Striker::RemapReferences(const Engine::CloneContext& ctx) { RemapHandles(ctx); }

// Pairs with the Add in Init, so the event keeps no handler on a destroyed striker.
void Striker::OnDestroy() { EventManager::onStrikerSpriteUpdate.Remove(this, &Striker::SetSprite); }

void Striker::RemapHandles(const Engine::CloneContext& ctx) {
    ctx.Remap(mySpriteRenderer);
    ctx.Remap(owner);
    ctx.Remap(trajectory);
    ctx.Remap(transformVisual);
    ctx.Remap(strikerButton);
    ctx.Remap(myRigidbody);
    ctx.Remap(normalCircle);
    ctx.Remap(shadowSprite);
}

PlayerSide* Striker::Side() const { return owner ? owner->side : nullptr; }

// Null whenever the match screen is absent, so callers test the result before they touch the
// slider or its event.
StrikerPowerView* Striker::PowerView() const {
    if (!GameplayUIManager::Instance || !GameplayUIManager::Instance->gameplayView) return nullptr;
    return GameplayUIManager::Instance->gameplayView->strikerPowerView.get();
}

// Hands the disc to its owner and leaves it inactive until one of the Show methods activates it.
// The owner must be set before those run, because side, aim ratio and action wiring are all
// reached through it.
void Striker::Init(BasePlayer* newOwner) {
    EventManager::onStrikerSpriteUpdate.Add(this, &Striker::SetSprite);
    if (Verivi::Instance && myRigidbody) Verivi::Instance->AddCollidable(&myRigidbody->collidable);
    owner = newOwner;
    gameObject()->SetActive(false);
    SetDefaultValues();
}

void Striker::SetDefaultValues() {
    SetStrikerPowerValues();
    // Without a catalogue the line keeps the length its template was authored with.
    if (trajectory && StrikerAndPucksManager::Instance)
        trajectory->InitTrajectory(StrikerAndPucksManager::Instance->strikerData.defaultAimLength);
}

// Copies the limits from the physics model so that HitStriker can pass them back with the shot
// amount. Without a physics manager or model the present values stay.
void Striker::SetStrikerPowerValues() {
    auto* manager = kovra::Verivi2D::Physics::PhysicsManager::Instance.get();
    if (manager == nullptr || manager->physicsSystem == nullptr) return;
    const auto& model = *manager->physicsSystem;
    lowerPowerLimit = model.strikerForceLowerLimit;
    upperPowerLimit = model.strikerForceUpperLimit;
    maxVelocityOfPocket = model.velocityOfStrikerToBePocketed;
}

// Handler of the sprite event. The index is read when the event fires, and one outside the loaded
// list is logged and leaves the present picture on the disc.
void Striker::SetSprite() {
    const AssetManager* assets = AssetManager::Instance.get();
    const int index = GamePlaySpritesUtilityManager::strikerIndex;
    if (assets == nullptr || !mySpriteRenderer || index < 0 ||
        static_cast<std::size_t>(index) >= assets->strikerSpritesList.size()) {
        Logger::LogError("Striker: no striker sprite " + std::to_string(index));
        return;
    }
    mySpriteRenderer->setSprite(assets->strikerSpritesList[static_cast<std::size_t>(index)]);
}

void Striker::InstantiateMyEffect(int strikerId) {
    if (!StrikerAndPucksManager::Instance || !mySpriteRenderer) return;
    const Engine::GameObject* effect = StrikerAndPucksManager::Instance->GetMyStrikerEffect(strikerId);
    if (effect != nullptr) Engine::Instantiate(effect, mySpriteRenderer->transform());
}

// --- Placement ---------------------------------------------------------------------------------

bool Striker::IsPositionValid(Vector3 pos) const {
    // Free means that no collider in the coin mask overlaps a circle of VALIDITY_RADIUS around the
    // point. Only x and y count, and the baseline's ends are not checked here.
    return Engine::Physics2D::OverlapCircle({pos.x, pos.y}, VALIDITY_RADIUS, static_cast<std::uint32_t>(maskCoin)) ==
           nullptr;
}

bool Striker::IsMyPositionValid() const { return IsPositionValid(transform()->position()); }

// Moves the disc even when the spot is taken: the player sees it there at half alpha with a tinted
// ring, and the return value tells the caller whether it may stay. The aim ratio is left to the
// caller.
bool Striker::SetStrikerIfPositionValid(Vector3 pos) {
    const bool valid = IsPositionValid(pos);
    UpdateVisual(valid);
    transform()->setPosition(pos);
    OnStrikerPlaceChange(valid, true);
    return valid;
}

// Works from a fraction between the side's two ends, which the side clamps to 0..1. Unlike
// SetStrikerIfPositionValid it changes only the disc's alpha and leaves the ring colour alone.
bool Striker::SetStrikerIfNormalizePositionValid(float t) {
    PlayerSide* side = Side();
    if (side == nullptr) return false;
    const Vector3 pos = side->GetPosFromNormalizeValue(t);
    transform()->setPosition(pos);
    const bool valid = IsPositionValid(pos);
    UpdateVisual(valid);
    return valid;
}

float Striker::GetNormalizePos() const {
    PlayerSide* side = Side();
    return side != nullptr ? side->GetNormalizePos(transform()->position()) : 0.0f;
}

// Inverse of GetBaselineRatio for points on the baseline. With ends at x = -2 and x = 2, a ratio
// of 0.25 gives -2 + 4 * 0.25 = -1. Ratios outside 0..1 land on the nearer end, and without a side
// the disc's own position comes back.
Vector3 Striker::GetPositionFromRatio(float ratio) const {
    PlayerSide* side = Side();
    if (side == nullptr) return transform()->position();
    const Vector3 a = side->left->position();
    const Vector3 b = side->right->position();
    return a + (b - a) * Mathf::Clamp01(ratio);
}

float Striker::GetBaselineRatio(Vector3 p) const {
    PlayerSide* side = Side();
    if (side == nullptr) return 0.0f;
    return Utility::Vector3InverseLerp(side->left->position(), side->right->position(), p);
}

// Places the disc from a ratio that came from elsewhere, so it is checked before anything changes.
// The finite test is needed because NaN passes both range comparisons.
bool Striker::SetStrikerFromRemoteRatio(float ratio) {
    if (!std::isfinite(ratio) || ratio < 0.0f || ratio > 1.0f) {
        Logger::LogError("Striker: placement ratio " + std::to_string(ratio) + " from outside dropped");
        return false;
    }
    // Stored as received rather than measured back from the position, so HitStriker later computes
    // its start from the very same number.
    SetAimRatio(ratio);
    return SetStrikerIfPositionValid(GetPositionFromRatio(ratio));
}

// Searches outwards from the origin in both directions, nearest steps first, and at equal step the
// left end wins. Each direction divides its own remaining distance: from x = -1 between ends -2
// and 2, a step is 1/FREE_SPOT_STEPS to the left but 3/FREE_SPOT_STEPS to the right. The last step
// tests the ends themselves. The fallback is returned untested, so a full baseline can yield an
// occupied spot.
Vector3 Striker::WalkToFreeSpot(Vector3 origin, Vector3 fallback) const {
    if (IsPositionValid(origin)) return origin;
    PlayerSide* side = Side();
    if (side == nullptr) return fallback;
    const Vector3 left = side->left->position();
    const Vector3 right = side->right->position();
    for (int i = 1; i <= FREE_SPOT_STEPS; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(FREE_SPOT_STEPS);
        const Vector3 towardsLeft = origin + (left - origin) * t;
        if (IsPositionValid(towardsLeft)) return towardsLeft;
        const Vector3 towardsRight = origin + (right - origin) * t;
        if (IsPositionValid(towardsRight)) return towardsRight;
    }
    return fallback;
}

// Starts from the middle of the baseline, which is also the answer when nothing on it is free.
Vector3 Striker::GetValidPosition() const {
    PlayerSide* side = Side();
    const Vector3 centre = side != nullptr ? side->GetPosition() : transform()->position();
    return WalkToFreeSpot(centre, centre);
}

Vector3 Striker::GetValidPosition(Vector3 mid) const { return WalkToFreeSpot(mid, mid); }

// Corrects the first argument in place. The second is used only if the walk finds no free spot.
void Striker::GetNearestPosition(Vector3& posWithError, Vector3 validPos) const {
    posWithError = WalkToFreeSpot(posWithError, validPos);
}

// Records where the shot will start. It does nothing until the owner has its action handler and
// aim action.
void Striker::SetAimRatio(float ratio) const {
    if (owner && owner->actionHandler && owner->actionHandler->strikerAimAction)
        owner->actionHandler->strikerAimAction->currentRatio = ratio;
}

void Striker::SetSliderToPosition() const {
    StrikerPowerView* view = PowerView();
    PlayerSide* side = Side();
    if (view == nullptr || side == nullptr) return;
    view->SetSliderPosAt(GetBaselineRatio(transform()->position()));
}

// Raised when the slider is let go. A disc resting on a coin glides to the closest free step; with
// no free step the target equals the start, so it stays put and is shown as invalid.
void Striker::SetStrikerAtValidPosition() {
    if (IsMyPositionValid()) return;
    const Vector3 start = transform()->position();
    StartCoroutine(FreeSpotRoutine(start, GetValidPosition(start)));
}

Engine::Routine Striker::FreeSpotRoutine(Vector3 start, Vector3 target) {
    float i = 0.0f;
    while (i < 1.0f) {
        i += Engine::Time::deltaTime() / FREE_SPOT_SLIDE_TIME;
        transform()->setPosition(start + (target - start) * Mathf::Clamp01(i));
        // Keeps the slider's knob under the moving disc on every frame of the glide.
        SetSliderToPosition();
        if (i >= 1.0f) break;
        co_await Engine::NextFrame{};
    }
    // Checks the target anew, since coins may have moved during the glide. The ratio is taken only
    // after this, from the final position, so that it matches where the disc stands.
    SetStrikerIfPositionValid(target);
    SetAimRatio(GetBaselineRatio(transform()->position()));
    SetSliderToPosition();
}

// --- Showing and hiding ------------------------------------------------------------------------

void Striker::SetCircleColor(Color color) {
    if (normalCircle) normalCircle->setColor(color);
}

void Striker::SetDiscAlpha(float alpha) {
    if (mySpriteRenderer) mySpriteRenderer->setColor({1.0f, 1.0f, 1.0f, alpha});
}

void Striker::SetShadow(bool on) {
    if (shadowSprite) shadowSprite->gameObject()->SetActive(on);
}

// Turns the disc to face from its seat. The picture gets the rotation as well, except for the
// first player of the local team, whose picture keeps its own local rotation. Without a match mode
// or team the player counts as not being that one.
void Striker::TurnToSide() {
    PlayerSide* side = Side();
    if (side == nullptr) return;
    const Engine::Quaternion rotation = side->GetRotation();
    IMatchMode* mode = IMatchHost::Mode();
    const bool firstLocal = mode != nullptr && mode->MyTeam() != nullptr && !mode->MyTeam()->players.empty() &&
                            mode->MyTeam()->players[0] == owner.get();
    if (!firstLocal && mySpriteRenderer) mySpriteRenderer->transform()->setLocalRotation(rotation);
    transform()->setRotation(rotation);
}

// Brings the disc in at the start of a turn. Input is registered straight away, while the
// callback, the trajectory and the shadow wait until the slide has settled. The slider handler
// added here is taken off by HideStriker.
void Striker::Show(std::function<void()> onAnimationComplete, bool isSetAtInitialPos) {
    SetCircleColor(Color::white());
    lastValidState = true;
    SetShadow(false);
    if (myRigidbody) myRigidbody->collider.isActive = true;
    transform()->setLocalScale(Vector3::one());
    if (StrikerPowerView* view = PowerView()) view->onSliderChangeOver.Add(this, &Striker::SetStrikerAtValidPosition);
    SetDiscAlpha(1.0f);
    // Must come before the ring fade in RegisterEvents and the spin, as both skip an inactive
    // object.
    gameObject()->SetActive(true);
    const Vector3 target = isSetAtInitialPos ? GetValidPosition() : transform()->position();
    // Written ahead of the slide, so the aim action already knows the resting place while the disc
    // is still on its way.
    SetAimRatio(GetBaselineRatio(target));
    // Half alpha marks the disc as not yet placed. The validity check at the end of SlideRoutine
    // brings it back to full when the spot is free.
    SetDiscAlpha(0.5f);
    PlayerSide* side = Side();
    // On a change of turn the disc enters from SLIDE_DISTANCE behind the baseline, against the
    // side's up direction. Otherwise it glides from where it now stands.
    const Vector3 start = (TurnChanges() && side != nullptr)
                              ? target - side->transform()->up() * SLIDE_DISTANCE
                              : transform()->position();
    auto complete = std::move(onAnimationComplete);
    StartCoroutine(SlideRoutine(start, target, [this, complete]() {
        if (trajectory) trajectory->Show(true);
        if (complete) complete();
        SetShadow(true);
    }));
    StartSpriteRotationCoroutine(SLIDE_TIME, Vector3::zero(), false);
    TurnToSide();
    isEnabled = true;
    RegisterEvents();
}

// Repeats only the slide of Show for a disc that is already active: no activation, no event wiring
// and no callback.
void Striker::SetStrikerAtValidPos() {
    const Vector3 target = GetValidPosition();
    SetAimRatio(GetBaselineRatio(target));
    SetDiscAlpha(0.5f);
    PlayerSide* side = Side();
    const Vector3 start = (TurnChanges() && side != nullptr)
                              ? target - side->transform()->up() * SLIDE_DISTANCE
                              : transform()->position();
    StartCoroutine(SlideRoutine(start, target, [this]() {
        if (trajectory) trajectory->Show(true);
        SetShadow(true);
    }));
    StartSpriteRotationCoroutine(SLIDE_TIME, Vector3::zero(), false);
    TurnToSide();
}

// Puts the disc at the given point at once, whether or not it is free. It writes no aim ratio, so
// one must be set elsewhere before HitStriker, which moves the disc to the stored ratio.
void Striker::Show(Vector3 position) {
    transform()->setPosition(position);
    SetCircleColor(Color::white());
    lastValidState = true;
    if (myRigidbody) myRigidbody->collider.isActive = true;
    transform()->setLocalScale(Vector3::one());
    SetDiscAlpha(1.0f);
    gameObject()->SetActive(true);
    isEnabled = true;
    SetShadow(true);
    RegisterEvents();
}

// Same end state as Show at the initial position, reached within the call: no slide, no spin and
// no callback.
void Striker::ShowWithoutAnimation() {
    SetCircleColor(Color::white());
    lastValidState = true;
    if (myRigidbody) myRigidbody->collider.isActive = true;
    transform()->setLocalScale(Vector3::one());
    if (StrikerPowerView* view = PowerView()) view->onSliderChangeOver.Add(this, &Striker::SetStrikerAtValidPosition);
    SetDiscAlpha(1.0f);
    gameObject()->SetActive(true);
    const Vector3 pos = GetValidPosition();
    transform()->setPosition(pos);
    TurnToSide();
    SetAimRatio(GetBaselineRatio(pos));
    if (trajectory) trajectory->Show(true);
    isEnabled = true;
    SetShadow(true);
    RegisterEvents();
}

// Glides from the present position to the free spot nearest the centre. The collider is switched
// on only once the disc has settled, and the slider's release event is not wired here.
void Striker::ShowStrikerFromPos(std::function<void()> onAnimationComplete) {
    lastValidState = true;
    SetShadow(false);
    transform()->setLocalScale(Vector3::one());
    SetDiscAlpha(1.0f);
    gameObject()->SetActive(true);
    auto complete = std::move(onAnimationComplete);
    StartCoroutine(SlideRoutine(transform()->position(), GetValidPosition(), [this, complete]() {
        if (trajectory) trajectory->Show(true);
        if (myRigidbody) myRigidbody->collider.isActive = true;
        if (complete) complete();
        SetShadow(true);
    }));
    StartSpriteRotationCoroutine(SLIDE_TIME, Vector3::zero(), false);
    isEnabled = true;
    RegisterEvents();
}

Engine::Routine Striker::SlideRoutine(Vector3 start, Vector3 target, std::function<void()> onSettled) {
    // Lets the rest of the frame finish before the trajectory is hidden and the disc moves.
    co_await Engine::WaitForEndOfFrame{};
    if (trajectory) trajectory->Hide();
    float i = 0.0f;
    while (i < 1.0f) {
        i += Engine::Time::deltaTime() / SLIDE_TIME;
        // The progress can pass 1 on a long frame, so it is clamped and the disc never overshoots
        // its target.
        transform()->setPosition(start + (target - start) * Mathf::Clamp01(i));
        co_await Engine::NextFrame{};
    }
    co_await Engine::WaitForSeconds{SETTLE_TIME};
    // Runs before the callback, so whoever is told of the settled disc finds its position, alpha
    // and ring already up to date.
    SetStrikerIfPositionValid(target);
    if (onSettled) onSettled();
}

// Ends the disc's turn. It slides off and becomes inactive only when the turn changes; if the same
// player goes on, the object stays active where it is.
void Striker::HideStriker() {
    SetShadow(false);
    if (StrikerPowerView* view = PowerView()) view->onSliderChangeOver.Remove(this, &Striker::SetStrikerAtValidPosition);
    // Comes before the slide-off is started, which would otherwise be stopped along with the rest.
    StopAllCoroutines();
    if (trajectory) trajectory->Hide();
    // The ring turns white without a tint, so the next turn does not begin with the invalid
    // colour.
    OnStrikerPlaceChange(true, false);
    if (gameObject()->activeInHierarchy() && TurnChanges()) {
        PlayerSide* side = Side();
        const Vector3 away = side != nullptr ? GetValidPosition() - side->transform()->up() * SLIDE_DISTANCE
                                             : transform()->position();
        StartCoroutine(HideRoutine(transform()->position(), away));
        StartSpriteRotationCoroutine(SLIDE_TIME, Vector3::zero(), false);
    }
    // Done on both paths, so no motion from the last shot is carried into the next placement.
    if (myRigidbody) myRigidbody->rigidbody.ResetToDefault();
    isEnabled = false;
    if (owner) owner->DeregisterStrikerActions();
}

Engine::Routine Striker::HideRoutine(Vector3 start, Vector3 target) {
    SetDiscAlpha(0.5f);
    float i = 0.0f;
    while (i < 1.0f) {
        i += Engine::Time::deltaTime() / SLIDE_TIME;
        transform()->setPosition(start + (target - start) * Mathf::Clamp01(i));
        if (i >= 1.0f) break;
        co_await Engine::NextFrame{};
    }
    // Deactivation waits for the end of the slide because the disc has to stay visible on its way
    // out.
    gameObject()->SetActive(false);
}

// Fades the ring in and lets the owner connect its input. HideStriker undoes the owner's part
// through DeregisterStrikerActions.
void Striker::RegisterEvents() {
    OnDragRelease();
    if (owner) owner->RegisterStrikerActions();
}

// --- The hit -----------------------------------------------------------------------------------

void Striker::HitStriker(float amount) {
    if (!std::isfinite(amount) || amount < 0.0f || amount > 1.0f) {
        Logger::LogError("Striker: shot power " + std::to_string(amount) + " outside 0..1 dropped");
        return;
    }
    auto* manager = kovra::Verivi2D::Physics::PhysicsManager::Instance.get();
    if (manager == nullptr || manager->physicsSystem == nullptr || !myRigidbody || !trajectory) {
        Logger::LogError("Striker: no physics model or body for the hit");
        return;
    }
    // A slide still running would overwrite the start position on its next frame, and a ring fade
    // would bring back the ring that HideSprites clears.
    StopAllCoroutines();
    HideSprites();
    // Both phones start the shot from the point the placement ratio gives, bit for bit, rather
    // than from wherever a slide or a free-spot walk happened to leave this phone's disc.
    if (owner && owner->actionHandler && owner->actionHandler->strikerAimAction && Side() != nullptr)
        transform()->setPosition(GetPositionFromRatio(owner->actionHandler->strikerAimAction->currentRatio));
    auto& model = *manager->physicsSystem;
    const float force = model.GetStrikerApplyForce(lowerPowerLimit, upperPowerLimit, amount);
    // Read while the trajectory is still enabled; it is switched off only after the force has been
    // applied.
    const Vector3 direction = trajectory->GetDirectionOfTrajactory();
    model.AddStrikerForce(force, direction, myRigidbody->rigidbody);
    manager->OnStrikerHit();
    Play(SoundType::S_IMAPACT_STRIKER_RELEASE);
    trajectory->DisableTrajactory();
}

// --- Spin --------------------------------------------------------------------------------------

void Striker::StartSpin(float time, Vector3 rotation, bool isAdd) {
    if (rotationCoroutine) StopCoroutine(rotationCoroutine);
    rotationCoroutine = {};
    if (!transformVisual || !gameObject()->activeInHierarchy()) return;
    rotationCoroutine = StartCoroutine(SpinRoutine(time, rotation, isAdd));
}

// With isAdd the rotation is an offset, otherwise a target. From 30 degrees, a rotation of 90 ends
// at 120 when added and at 90 when not. A zero rotation without isAdd, as the slides use, turns
// the visual back to zero.
Engine::Routine Striker::SpinRoutine(float time, Vector3 rotation, bool isAdd) {
    const Vector3 base = transformVisual->localEulerAngles();
    // Half of the spins go the other way. The draw comes from the cosmetic generator because it
    // affects only the picture.
    if (Engine::Random::Cosmetic().Range(0.0f, 100.0f) < 50.0f) rotation = -rotation;
    float i = 0.0f;
    while (i <= 1.0f) {
        const float t = Mathf::Clamp01(i);
        transformVisual->setLocalEulerAngles(isAdd ? base + rotation * t : base + (rotation - base) * t);
        co_await Engine::NextFrame{};
        i += Engine::Time::deltaTime() / time;
    }
    // The loop leaves once progress passes 1, usually without having drawn exactly 1, so the end
    // angle is set here.
    transformVisual->setLocalEulerAngles(isAdd ? base + rotation : rotation);
    rotationCoroutine = {};
}

// --- Ring feedback -----------------------------------------------------------------------------

void Striker::CircleOnSliderPress() {
    // Press and release share one handle, so a quick release replaces the growing ring instead of
    // competing with it. The movement sound started here is stopped by OnSliderRelease.
    if (circleSizeCoroutine) StopCoroutine(circleSizeCoroutine);
    if (gameObject()->activeInHierarchy())
        circleSizeCoroutine = StartCoroutine(SizeRoutine(strikerCircleNormalSize, strikerCirclePressedSize));
    Play(SoundType::S_IMAPACT_STRIKER_MOVEMENT_01);
}

void Striker::OnSliderRelease() {
    if (circleSizeCoroutine) StopCoroutine(circleSizeCoroutine);
    if (gameObject()->activeInHierarchy())
        circleSizeCoroutine = StartCoroutine(SizeRoutine(strikerCirclePressedSize, strikerCircleNormalSize));
    Stop(SoundType::S_IMAPACT_STRIKER_MOVEMENT_01);
}

// Fades the ring out while the player aims. On an occupied spot nothing happens, so the ring stays
// visible in its invalid colour.
void Striker::CircleOnDrag() {
    if (!IsMyPositionValid()) return;
    if (circleCoroutine) StopCoroutine(circleCoroutine);
    if (gameObject()->activeInHierarchy()) circleCoroutine = StartCoroutine(FadeRoutine(1.0f, 0.0f));
    Play(SoundType::S_GP_AMINING_SWIPE);
}

void Striker::OnDragRelease() {
    if (circleCoroutine) StopCoroutine(circleCoroutine);
    if (gameObject()->activeInHierarchy()) circleCoroutine = StartCoroutine(FadeRoutine(0.0f, 1.0f));
}

// Acts only when validity flips, so dragging across a coin starts one tint and not one per move.
// The new state is stored before the early exits, and stays stored even if no tint follows.
void Striker::OnStrikerPlaceChange(bool isValid, bool isAnim) {
    if (isValid == lastValidState) return;
    lastValidState = isValid;
    const Color end = isValid ? Color::white() : RING_INVALID;
    if (!isAnim) {
        SetCircleColor(end);
        return;
    }
    // An exact match means that the ring already shows the end colour and needs no tint.
    if (!normalCircle || IsEqualTo(normalCircle->color(), end)) return;
    if (circleColorCoroutine) StopCoroutine(circleColorCoroutine);
    if (gameObject()->activeInHierarchy())
        circleColorCoroutine = StartCoroutine(TintRoutine(isValid ? RING_INVALID : Color::white(), end));
}

Engine::Routine Striker::TintRoutine(Color from, Color to) {
    // Read once and kept for the whole tint, so only red, green and blue change. Halfway from
    // white to RING_INVALID each channel is the average of the two.
    const float alpha = normalCircle ? normalCircle->color().a : 1.0f;
    float i = 0.0f;
    while (i < 1.0f) {
        i += Engine::Time::deltaTime() / TINT_TIME;
        const float t = Mathf::Clamp01(i);
        SetCircleColor({from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t, alpha});
        if (i >= 1.0f) break;
        co_await Engine::NextFrame{};
    }
    SetCircleColor({to.r, to.g, to.b, alpha});
    circleColorCoroutine = {};
}

// Scales the ring along the authored curve. The curve's value is clamped to 0..1, so it cannot
// overshoot either size, and the ring reaches the end size only if the curve ends at 1.
Engine::Routine Striker::SizeRoutine(Vector3 from, Vector3 to) {
    if (!normalCircle) co_return;
    Engine::Transform* ring = normalCircle->transform();
    float i = 0.0f;
    for (;;) {
        i += Engine::Time::deltaTime() / RING_TIME;
        const float k = Mathf::Clamp01(strikerCircleCurve.Evaluate(i >= 1.0f ? 1.0f : i));
        ring->setLocalScale(from + (to - from) * k);
        if (i >= 1.0f) break;
        co_await Engine::NextFrame{};
    }
    circleSizeCoroutine = {};
}

// Changes the ring's alpha along the same curve and keeps the colour it had at the start. Fading
// from 1 to 0, a curve value of 0.25 gives an alpha of 0.75.
Engine::Routine Striker::FadeRoutine(float from, float to) {
    if (!normalCircle) co_return;
    const Color recorded = normalCircle->color();
    float i = 0.0f;
    for (;;) {
        i += Engine::Time::deltaTime() / RING_TIME;
        const float k = Mathf::Clamp01(strikerCircleCurve.Evaluate(i >= 1.0f ? 1.0f : i));
        SetCircleColor({recorded.r, recorded.g, recorded.b, from + (to - from) * k});
        if (i >= 1.0f) break;
        co_await Engine::NextFrame{};
    }
    circleCoroutine = {};
}

void Striker::UpdateVisual(bool isValid) { SetDiscAlpha(isValid ? 1.0f : 0.5f); }

void Striker::EnableAimMarker() {
    if (normalCircle) normalCircle->gameObject()->SetActive(true);
}

// Clears the ring by alpha alone and leaves its object active, so the next fade from OnDragRelease
// can show it again.
void Striker::HideSprites() {
    if (!normalCircle) return;
    Color c = normalCircle->color();
    c.a = 0.0f;
    normalCircle->setColor(c);
}

// True when the trajectory's forward direction has a positive share along the disc's own right
// axis. A perpendicular direction gives 0 and counts as false, as does a missing trajectory.
bool Striker::IsTrajectoryOnLeft() const {
    if (!trajectory) return false;
    return Vector3::Dot(transform()->right(), trajectory->transform()->forward()) > 0.0f;
}

// Compares exactly, without tolerance. That suits a ring whose finished tint was set from the same
// constants.
bool Striker::IsEqualTo(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}  // namespace Kovra::Verivi
