/*
 * Turns a pull-back point into a shot and draws it. Live input, a remote point and a given
 * direction with power each end in SetTrajectoryAt, which works out power and angle, hides the
 * line when the pull is too weak, and otherwise draws the line, its warning colour and, with the
 * guide on, the predicted path. Power and angle are stored first and read by the drawing steps,
 * while the shot's direction comes from currentMousePos, so a caller must store the point there
 * before calling SetTrajectoryAt. The prediction follows the striker over one bank at most, then
 * the coin it strikes.
 */
#include "board/player/Trajectory.h"

#include <cmath>
#include <string>

#include "board/match/IMatchHost.h"
#include "board/match/IMatchMode.h"
#include "board/match/IMatchVariant.h"
#include "board/match/NextTurnData.h"
#include "board/match/PlayerTeam.h"
#include "board/match/ShotInfo.h"
#include "board/player/BasePlayer.h"
#include "board/player/PlayerSide.h"
#include "board/player/Striker.h"
#include "board/table/Coin.h"
#include "board/table/Verivi.h"
#include "board/table/VeriviHole.h"
#include "core/Logger.h"
#include "core/assets/CameraManager.h"
#include "engine/input/Input.h"
#include "engine/math/DetMath.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Instantiate.h"
#include "engine/render/Camera.h"

namespace Kovra::Verivi {

namespace {

using Engine::Color;
using Engine::Mathf;
using Engine::Vector3;

Vector3 Unit(Vector3 v) { return v.normalized(); }

Vector3 Flat(Engine::Vector2 p) { return {p.x, p.y, 0.0f}; }

// For a Ref to a component: switches the whole game object that carries it. A Ref to a GameObject
// picks the plain overload below, since a non-template function wins over an equally good
// template.
template <class T>
void SetActive(const Engine::Ref<T>& ref, bool on) {
    if (ref) ref->gameObject()->SetActive(on);
}

void SetActive(const Engine::Ref<Engine::GameObject>& ref, bool on) {
    if (ref) ref->SetActive(on);
}

// Keeps the width and changes only the length, which runs along the sprite's y axis.
void SetHeight(const Engine::Ref<Engine::SpriteRenderer>& sprite, float height) {
    if (sprite) sprite->setSize({sprite->size().x, height});
}

// Forward along the board's normal, up along the way the guide points.
Engine::Quaternion Facing(Vector3 up) { return Engine::Quaternion::LookRotation(Vector3::forward(), up); }

// `towards` gives only the heading; the drawn length is passed separately because the line stops
// short of the contact point, at the ghost circle. The arrows take the guide's full size, so they
// have to be set after its height.
void PlaceGuide(const Engine::Ref<Engine::SpriteRenderer>& guide, const Engine::Ref<Engine::SpriteRenderer>& arrows,
                Vector3 from, Vector3 towards, float length) {
    if (!guide) return;
    guide->transform()->setPosition(from);
    guide->transform()->setRotation(Facing(towards - from));
    SetHeight(guide, length);
    if (arrows) arrows->setSize(guide->size());
}

void SetPosition(const Engine::Ref<Engine::Transform>& node, Vector3 at) {
    if (node) node->setPosition(at);
}

// Looks up through the parents, so a collider on a child object still finds its coin. Gives null
// for a cast that hit nothing.
Coin* CoinOf(const Engine::RaycastHit2D& hit) {
    return hit.collider ? hit.collider->GetComponentInParent<Coin>() : nullptr;
}

// Degrees of the unsigned angle between two vectors, through our own arc cosine.
float UnsignedAngle(Vector3 a, Vector3 b) {
    const double la = a.magnitude();
    const double lb = b.magnitude();
    // A vector of no length has no angle; returning 0 here avoids a division by zero.
    if (la * lb < 1e-15) return 0.0f;
    double c = static_cast<double>(Vector3::Dot(a, b)) / (la * lb);
    // Rounding can push the cosine of two parallel vectors just past 1, where the arc cosine is
    // undefined.
    c = c < -1.0 ? -1.0 : (c > 1.0 ? 1.0 : c);
    return static_cast<float>(Engine::DetMath::Acos(c) * 57.29577951308232);
}

}  // namespace

// Covers each Ref member of the class, those of the predicted path included; a Ref added to the
// header needs a line here too.
void Trajectory::RemapReferences(const Engine::CloneContext& ctx) {
    ctx.Remap(trajactoryImages);
    ctx.Remap(myStriker);
    ctx.Remap(mainLineSpriteParent);
    ctx.Remap(mainLineLong);
    ctx.Remap(triangle);
    ctx.Remap(newWaveObject);
    ctx.Remap(dottedLineTransformSpriteRenderer);
    ctx.Remap(circleSprite);
    ctx.Remap(blackDots);
    ctx.Remap(lineSprite);
    ctx.Remap(triangleSprite);
    ctx.Remap(leftCornerSprite);
    ctx.Remap(rightCornerSprite);
    ctx.Remap(targetTrajectoryParent);
    ctx.Remap(coinCircleTransform);
    ctx.Remap(guideLast);
    ctx.Remap(guideLastArrows);
    ctx.Remap(guideOne);
    ctx.Remap(guideOneArrows);
    ctx.Remap(guideTwo);
    ctx.Remap(guideTwoArrows);
    ctx.Remap(circleOne);
    ctx.Remap(circleTwo);
    ctx.Remap(circleThree);
    ctx.Remap(pocketVeriviHole);
}

// Null while the striker is missing or has no owner yet. The callers then fall back to the world's
// up and right axes.
PlayerSide* Trajectory::Side() const {
    return myStriker && myStriker->owner ? myStriker->owner->side : nullptr;
}

Vector3 Trajectory::StrikerPosition() const {
    return myStriker ? myStriker->transform()->position() : transform()->position();
}

void Trajectory::InitTrajectory(float value) { SetHeight(dottedLineTransformSpriteRenderer, value); }

// Does nothing while the striker stands where it may not be placed. Otherwise both drag flags are
// set back, so SlowedPoint starts from the finger's present angle and not from where the last drag
// ended.
void Trajectory::EnableTrajactory() {
    if (!myStriker || !myStriker->IsPositionValid(myStriker->transform()->position())) return;
    isTrajactoryUpdateOn = true;
    isInitialized = false;
    isDraggingStarted = true;
}

// The full reset also takes the aim assist off a predicted pocket, which is an object outside this
// line and would otherwise stay marked.
void Trajectory::DisableTrajactory() {
    ResetTargetTrajectory(true);
    SetActive(trajactoryImages, false);
    isTrajactoryUpdateOn = false;
}

// Without the reset an aim already under way goes on where it was.
void Trajectory::Show(bool isReset) {
    if (isReset) DisableTrajactory();
    gameObject()->SetActive(true);
}

void Trajectory::Hide() {
    gameObject()->SetActive(false);
    DisableTrajactory();
}

// Putting the stored point on the striker leaves a pull of zero length. Unlike DisableTrajactory,
// this leaves the predicted-path objects alone.
void Trajectory::ResetTrajectory() {
    currentMousePos = StrikerPosition();
    isTrajactoryUpdateOn = false;
    SetActive(trajactoryImages, false);
}

void Trajectory::SetStrikerIfPositionValid(Vector3 pos) {
    if (myStriker) myStriker->SetStrikerIfPositionValid(pos);
}

// --- Power, angle and the line -----------------------------------------------------------------

float Trajectory::Angle360(Vector3 from, Vector3 to, Vector3 reference) {
    // With `from` up and `reference` left, a `to` pointing left gives 90. One pointing right is
    // also 90 from up but 180 from the reference, so it becomes 360 - 90 = 270.
    const float a = UnsignedAngle(from, to);
    return UnsignedAngle(to, reference) > 90.0f ? 360.0f - a : a;
}

// Maps the pull's length onto 0 to 1 between the range's x and y: with a range of 1 to 3, a pull
// of 2 gives (2 - 1) / (3 - 1) = 0.5. It also stores the power and the angle, so a call meant only
// to read the power changes what is drawn next.
float Trajectory::GetPowerAmountFromPosition(Vector3 pointer) {
    const Vector3 s = StrikerPosition();
    const Vector3 d = Unit(s - pointer);
    PlayerSide* side = Side();
    const Vector3 up = side != nullptr ? side->transform()->up() : Vector3::up();
    const Vector3 right = side != nullptr ? side->transform()->right() : Vector3::right();
    // With left as the reference the angle grows counter-clockwise from the side's up, the sense
    // in which a z rotation turns the line. GetAngle(direction) uses right and so counts
    // clockwise.
    actualAngleOfTrajactory = Angle360(up, d, -right);
    const float x = distanceRangeFromStrikerForPower.x;
    const float y = distanceRangeFromStrikerForPower.y;
    // A range without width gives power 0 in place of a division by zero.
    const float power = x == y ? 0.0f : Mathf::Clamp01(((s - pointer).magnitude() - x) / (y - x));
    powerAmount = power;
    return power;
}

// Points from the stored pointer through the striker, so the shot leaves opposite to the pull.
Vector3 Trajectory::GetDirectionVector() const { return Unit(StrikerPosition() - currentMousePos); }

Vector3 Trajectory::GetDirectionOfTrajactory() const { return Unit(GetDirectionVector()); }

// Only live input depends on the update flag; the remote and direct setters draw without it.
void Trajectory::Update() {
    if (!isTrajactoryUpdateOn) return;
    Engine::Camera* camera = CameraManager::Instance && CameraManager::Instance->mainCamera
                                 ? CameraManager::Instance->mainCamera.get()
                                 : Engine::Camera::main();
    if (camera == nullptr) return;
    const Engine::Vector2 screen = Engine::Input::mousePosition();
    Vector3 p = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    // The board's aim is flat, and a leftover camera depth would lengthen the pull and raise the
    // power.
    p.z = 0.0f;
    if (isGuideOn) p = SlowedPoint(p, StrikerPosition(), GUIDE_SLOW_FACTOR);
    currentMousePos = p;
    SetTrajectoryAt(currentMousePos);
}

// Slows only the turn: the pointer's distance from the centre is kept, so the power still follows
// the finger directly. The slowed angle adds up from frame to frame, which makes this a call to
// make once per frame.
Vector3 Trajectory::SlowedPoint(Vector3 pointer, Vector3 centre, float factor) {
    const float m = Engine::DetMath::Atan2(pointer.y - centre.y, pointer.x - centre.x) * Mathf::Rad2Deg;
    // The first point of a drag is taken as it is, so the line starts under the finger with no
    // lag.
    if (isDraggingStarted) {
        isDraggingStarted = false;
        previousSlowAngle = m;
    } else {
        float delta = 0.0f;
        if (isInitialized) {
            // Takes the shorter way round. From 170 to -170 degrees the difference is -340, which
            // becomes 20, and a factor of 0.75 then turns the line by 15. Without the wrap,
            // crossing the ±180 seam would swing it almost a full circle.
            delta = std::fmod(m - previousMouseAngle, 360.0f);
            if (delta < 0.0f) delta += 360.0f;
            if (delta > 180.0f) delta -= 360.0f;
        }
        previousSlowAngle += delta * factor;
    }
    previousMouseAngle = m;
    isInitialized = true;
    const float r = (pointer - centre).magnitude();
    const float rad = previousSlowAngle * Mathf::Deg2Rad;
    return centre + Vector3{Engine::DetMath::Cos(rad), Engine::DetMath::Sin(rad), 0.0f} * r;
}

void Trajectory::SetTrajectoryAt(Vector3 pointer) {
    const float power = GetPowerAmountFromPosition(pointer);
    // Too weak a pull hides the line and the prediction, but the power and angle just worked out
    // stay stored.
    if (power < minPowerOffset) {
        ResetTargetTrajectory(true);
        SetActive(trajactoryImages, false);
        return;
    }
    SetActive(trajactoryImages, true);
    // This step switches on the dotted line and the wave, and SetTargetTrajectory switches them
    // off again while the guide is on, so the order of the two matters.
    SetTrajectoryAndPower();
    SetTrajectoryColor();
    SetTargetTrajectory();
}

// The point is the end of the pull, not the target, and has to lie within the board's square,
// edges included. Without a board instance it is refused. A refused point leaves currentMousePos
// and the drawn line as they were.
bool Trajectory::SetRemoteTrajectoryAt(Vector3 pointer) {
    bool onBoard = std::isfinite(pointer.x) && std::isfinite(pointer.y) && std::isfinite(pointer.z);
    onBoard = onBoard && Verivi::Instance;
    if (onBoard) {
        const Vector3 centre = Verivi::Instance->transform()->position();
        const float half = Verivi::SIDE_LENGTH * 0.5f;
        onBoard = std::fabs(pointer.x - centre.x) <= half && std::fabs(pointer.y - centre.y) <= half;
    }
    if (!onBoard) {
        Logger::LogError("Trajectory: aim point (" + std::to_string(pointer.x) + ", " + std::to_string(pointer.y) +
                         ") from outside dropped");
        return false;
    }
    currentMousePos = pointer;
    SetTrajectoryAt(pointer);
    return true;
}

void Trajectory::SetTrajectoryAndPower() {
    const float a = Mathf::Clamp01(powerAmount);
    SetActive(dottedLineTransformSpriteRenderer, true);
    SetActive(newWaveObject, true);
    if (mainLineSpriteParent)
        mainLineSpriteParent->transform()->setLocalEulerAngles({0.0f, 0.0f, actualAngleOfTrajactory});
    // The power moves the circle's scale through its range, and the line's length follows that
    // scale. With a range of 1 to 3 and power 0.5 the scale is 2 and the length twice
    // scaleToDistConverter; the triangle then sits at that height, at the line's tip.
    const float s = circleSpriteScaleRange.x + a * (circleSpriteScaleRange.y - circleSpriteScaleRange.x);
    const float length = scaleToDistConverter * s;
    if (mainLineLong) {
        mainLineLong->setLocalScale({1.0f, length, 1.0f});
        mainLineLong->setLocalPosition(Vector3::zero());
    }
    if (triangle) triangle->setLocalPosition({0.0f, length, 0.0f});
    const Color power = waveGrad.Evaluate(powerAmount);
    if (blackDots) {
        blackDots->setColor(power);
        SetHeight(blackDots, length);
    }
    if (dottedLineTransformSpriteRenderer)
        dottedLineTransformSpriteRenderer->transform()->setLocalPosition({0.0f, length + dottedLineHeightOffset, 0.0f});
    if (circleSprite) circleSprite->transform()->setLocalScale({s, s, 0.0f});
    circleColor = power;
    for (const auto* part : {&lineSprite, &triangleSprite, &rightCornerSprite, &leftCornerSprite})
        if (*part) (*part)->setColor(circleColor);
}

void Trajectory::SetTrajectoryColor() {
    const IMatchVariant* game = IMatchHost::Variant();
    const IMatchMode* mode = IMatchHost::Mode();
    // In free style, or on another player's turn, the dotted line keeps the colour it has.
    if (game == nullptr || game->VariantType() == VeriviGame::FREE_STYLE || mode == nullptr || !mode->IsMyTurn() ||
        !dottedLineTransformSpriteRenderer)
        return;
    // Back to white before the cast, so a warning from the previous point does not outlast its
    // coin.
    dottedLineTransformSpriteRenderer->setColor(Color::white());
    const Engine::RaycastHit2D hit = MakeCircleCastForCoin(StrikerPosition(), GetDirectionOfTrajactory());
    const Coin* coin = CoinOf(hit);
    if (coin == nullptr) return;
    const PlayerTeam* mine = mode->MyTeam();
    // Without a team the own type is NONE, so a coin of either side's type brings the warning. The
    // king never does.
    const CoinType own = mine != nullptr ? mine->coinType : CoinType::NONE;
    if (coin->type != CoinType::KING && coin->type != own) dottedLineTransformSpriteRenderer->setColor(WARNING);
}

// --- Shots set directly --------------------------------------------------------------------------

Vector3 Trajectory::GetDirection(float angle) const {
    PlayerSide* side = Side();
    const Vector3 u = side != nullptr ? side->transform()->up() : Vector3::up();
    const float a = angle * Mathf::Deg2Rad;
    const float c = Engine::DetMath::Cos(a);
    const float s = Engine::DetMath::Sin(a);
    return {c * u.x + s * u.y, c * u.y - s * u.x, 0.0f};
}

float Trajectory::GetAngle(Vector3 direction) const {
    PlayerSide* side = Side();
    const Vector3 up = side != nullptr ? side->transform()->up() : Vector3::up();
    const Vector3 right = side != nullptr ? side->transform()->right() : Vector3::right();
    return Angle360(up, direction, right);
}

// Works backwards from power to a pointer, then uses the same path as a finger. With a range of 1
// to 3, power 0.25 gives a pull of 1.5, which GetPowerAmountFromPosition turns back into 0.25.
void Trajectory::SetTrajactoryFromDirectionAndPowerValue(float angle, float power) {
    Vector3 d = GetDirection(angle);
    d.z = 0.0f;
    d = Unit(d);
    const float pull = distanceRangeFromStrikerForPower.x +
                       Mathf::Clamp01(power) * (distanceRangeFromStrikerForPower.y - distanceRangeFromStrikerForPower.x);
    const Vector3 p = StrikerPosition() - d * pull;
    currentMousePos = p;
    SetTrajectoryAt(p);
}

void Trajectory::SetTrajactoryFromDirectionAndPowerValue(Vector3 direction, float power) {
    const Vector3 d = Unit(direction);
    const float pull = distanceRangeFromStrikerForPower.x +
                       Mathf::Clamp01(power) * (distanceRangeFromStrikerForPower.y - distanceRangeFromStrikerForPower.x);
    const Vector3 p = StrikerPosition() - d * pull;
    currentMousePos = p;
    SetTrajectoryAt(p);
}

// --- The predicted path --------------------------------------------------------------------------

Engine::RaycastHit2D Trajectory::MakeCircleCastForCoin(Vector3 from, Vector3 direction) const {
    return Engine::Physics2D::CircleCast({from.x, from.y}, STRIKER_CAST_RADIUS, {direction.x, direction.y}, CAST_LENGTH,
                                         static_cast<std::uint32_t>(maskCoin));
}

Engine::RaycastHit2D Trajectory::MakeCircleCastForWall(Vector3 from, Vector3 direction) const {
    return Engine::Physics2D::CircleCast({from.x, from.y}, STRIKER_CAST_RADIUS, {direction.x, direction.y}, CAST_LENGTH,
                                         static_cast<std::uint32_t>(maskBorder));
}

// Uses the smaller coin radius, because it is the struck coin that travels to the pocket.
Engine::RaycastHit2D Trajectory::MakeCircleCastForHole(Vector3 from, Vector3 direction) const {
    return Engine::Physics2D::CircleCast({from.x, from.y}, COIN_CAST_RADIUS, {direction.x, direction.y}, CAST_LENGTH,
                                         static_cast<std::uint32_t>(maskHole));
}

// Tells whether a coin other than `coin` is in the way. The cast may also meet `coin` itself, so a
// single hit blocks only if it is a different one, while two or more count as blocked without a
// closer look. With a null `coin` one hit is enough.
bool Trajectory::CircleCastCoin(const Coin* coin, Vector3 from, float radius, Vector3 direction, float length) const {
    const auto hits = Engine::Physics2D::CircleCastAll({from.x, from.y}, radius, {direction.x, direction.y}, length,
                                                       static_cast<std::uint32_t>(maskCoin));
    if (coin == nullptr) return !hits.empty();
    if (hits.empty()) return false;
    if (hits.size() >= 2) return true;
    return CoinOf(hits[0]) != coin;
}

// With false only the struck coin's part is hidden, which lets the bank guides stay up when the
// rebound reaches a second wall; true clears the pocket and the guides as well.
void Trajectory::ResetTargetTrajectory(bool isReset) {
    SetActive(targetTrajectoryParent, false);
    SetActive(circleThree, false);
    if (!isReset) return;
    ResetParticleInVeriviHole();
    SetActive(guideOne, false);
    SetActive(guideTwo, false);
    SetActive(circleOne, false);
    SetActive(circleTwo, false);
}

void Trajectory::SetParticleInVeriviHole(VeriviHole* veriviHole) {
    if (veriviHole == nullptr) return;
    if (!pocketVeriviHole) {
        pocketVeriviHole = veriviHole;
    } else if (pocketVeriviHole->veriviHoleType != veriviHole->veriviHoleType) {
        pocketVeriviHole->OnAimAssist(false);
        pocketVeriviHole = veriviHole;
    }
    if (guideLast) guideLast->setColor(POCKET_PREDICTED);
    pocketVeriviHole->OnAimAssist(true);
}

void Trajectory::ResetParticleInVeriviHole() {
    if (pocketVeriviHole) {
        pocketVeriviHole->OnAimAssist(false);
        pocketVeriviHole.reset();
    }
    if (guideLast) guideLast->setColor(Color::white());
}

// Tries the cases in order: a coin straight ahead, a coin after one bank, then a second wall. It
// reads currentMousePos and powerAmount, so both must already belong to this aim.
void Trajectory::SetTargetTrajectory() {
    if (!isGuideOn) return;
    SetActive(dottedLineTransformSpriteRenderer, false);
    SetActive(newWaveObject, false);
    SetActive(guideOne, true);
    SetActive(guideTwo, true);
    SetActive(circleOne, true);
    SetActive(circleTwo, true);

    const Vector3 s = StrikerPosition();
    const Vector3 d = GetDirectionOfTrajactory();
    const Engine::RaycastHit2D coinHit = MakeCircleCastForCoin(s, d);
    if (coinHit) {
        const Vector3 p = Flat(coinHit.point);
        const Vector3 c = coinHit.collider->transform()->position();
        SetActive(targetTrajectoryParent, true);
        // The ghost circle lies 0.3 back from the contact along the shot: from a striker at (0, 0)
        // with contact at (2, 0) it is at (1.7, 0), and the guide is 1.7 long.
        const Vector3 ghost = p - Unit(p - s) * GHOST_OFFSET;
        PlaceGuide(guideTwo, guideTwoArrows, s, p, (s - ghost).magnitude());
        SetPosition(circleTwo, ghost);
        // A direct hit has a single leg, drawn with the second guide, so the first guide and its
        // circle go.
        SetActive(guideOne, false);
        SetActive(circleOne, false);
        CoinPart(p, c, coinHit);
        return;
    }

    const auto resting = [&](Vector3 at) {
        SetPosition(targetTrajectoryParent, at);
        SetPosition(coinCircleTransform, s);
        if (guideLast) guideLast->transform()->setLocalPosition(Vector3::zero());
    };
    const Engine::RaycastHit2D wallHit = MakeCircleCastForWall(s, d);
    if (!wallHit) {
        resting(s);
        return;
    }
    const Vector3 w = Flat(wallHit.point);
    const Vector3 n = Flat(wallHit.normal);
    const Vector3 reflected = Vector3::Reflect(GetDirectionVector(), n);
    // The rebound is cast from where the striker's centre would be, 0.35 off the wall, while the
    // bend is drawn 0.35 further along the shot. Head-on from (0, 0) at a wall at x = 3, the cast
    // starts at x = 2.65 and the lines meet at x = 3.
    Vector3 bank = w + n * BANK_OFFSET;
    bank.z = 0.0f;
    const Vector3 drawnBank = bank + Unit(bank - s) * BANK_OFFSET;

    const Engine::RaycastHit2D reboundCoin = MakeCircleCastForCoin(bank, reflected);
    if (reboundCoin) {
        const Vector3 p2 = Flat(reboundCoin.point);
        const Vector3 c2 = reboundCoin.collider->transform()->position();
        SetActive(targetTrajectoryParent, true);
        PlaceGuide(guideOne, guideOneArrows, s, drawnBank, (s - drawnBank).magnitude());
        SetPosition(circleOne, drawnBank);
        const Vector3 ghost = p2 - Unit(p2 - drawnBank) * GHOST_OFFSET;
        PlaceGuide(guideTwo, guideTwoArrows, drawnBank, p2, (drawnBank - ghost).magnitude());
        SetPosition(circleTwo, ghost);
        CoinPart(p2, c2, reboundCoin);
        return;
    }

    // The striker's cast circle, centred a striker radius off the wall, still overlaps the wall it
    // banked off; that wall is not the next one in its way.
    Engine::RaycastHit2D secondWall;
    for (const auto& hit : Engine::Physics2D::CircleCastAll({bank.x, bank.y}, STRIKER_CAST_RADIUS,
                                                            {reflected.x, reflected.y}, CAST_LENGTH,
                                                            static_cast<std::uint32_t>(maskBorder))) {
        if (hit.collider != wallHit.collider) {
            secondWall = hit;
            break;
        }
    }
    if (secondWall) {
        const Vector3 w2 = Flat(secondWall.point);
        // Hides just the coin's part, because no coin is struck on this path. The flow then runs
        // on to the parking step at the end.
        ResetTargetTrajectory(false);
        PlaceGuide(guideOne, guideOneArrows, s, drawnBank, (s - drawnBank).magnitude());
        SetPosition(circleOne, drawnBank);
        const Vector3 ghost = w2 - Unit(w2 - drawnBank) * GHOST_OFFSET;
        PlaceGuide(guideTwo, guideTwoArrows, drawnBank, w2, (drawnBank - ghost).magnitude());
        SetPosition(circleTwo, ghost);
        ResetParticleInVeriviHole();
    }
    resting({w.x, w.y, 0.0f});
}

// Predicts the struck coin's way: it leaves along the line from the contact through its own
// centre, whatever the striker's heading. A coin at (2, 1) touched at (2, 0.7) goes straight up.
void Trajectory::CoinPart(Vector3 contact, Vector3 centre, const Engine::RaycastHit2D& coinHit) {
    const Vector3 c = Unit(centre - contact);
    if (targetTrajectoryParent) targetTrajectoryParent->setRotation(Facing(c));

    Vector3 end = centre + c * CAST_LENGTH;
    const Engine::RaycastHit2D wall = Engine::Physics2D::Raycast({centre.x, centre.y}, {c.x, c.y}, CAST_LENGTH,
                                                                 static_cast<std::uint32_t>(maskBorder));
    if (wall) end = Flat(wall.point);
    const auto inTheWay = Engine::Physics2D::CircleCastAll({centre.x, centre.y}, COIN_CAST_RADIUS, {c.x, c.y},
                                                           CAST_LENGTH, static_cast<std::uint32_t>(maskCoin));
    // The cast starts inside the struck coin, so the first hit is taken to be that coin and the
    // second to be the obstacle. That obstacle then replaces the wall as the end.
    if (inTheWay.size() >= 2) end = Flat(inTheWay[1].point);

    if (circleThree) {
        Vector3 ghost = end - Unit(end - contact) * GHOST_OFFSET;
        ghost.z = 0.0f;
        circleThree->setPosition(ghost);
        circleThree->gameObject()->SetActive(true);
    }
    // The line grows with the power while the circle above marks the full way. From a centre at
    // (0, 0) to a wall at (5, 0) with power 0.5, it is (5 - 0.3) * 0.5 = 2.35 long.
    const float length = (centre - (end - c * GHOST_OFFSET)).magnitude() * powerAmount;
    SetHeight(guideLast, length);
    SetHeight(guideLastArrows, length);

    const Coin* coin = CoinOf(coinHit);
    // A pocket is predicted only if no other coin lies along the cast; the earlier prediction is
    // dropped when the way is blocked or leads to no pocket.
    if (CircleCastCoin(coin, centre, COIN_CAST_RADIUS, c, CAST_LENGTH)) {
        ResetParticleInVeriviHole();
    } else {
        const Engine::RaycastHit2D hole = MakeCircleCastForHole(centre, c);
        if (!hole) {
            ResetParticleInVeriviHole();
        } else if (auto* veriviHole = hole.collider->GetComponent<VeriviHole>()) {
            SetParticleInVeriviHole(veriviHole);
        }
    }

    SetPosition(targetTrajectoryParent, {contact.x, contact.y, 0.0f});
    // Placed after the parent, so that moving the parent cannot carry the circle off the coin.
    SetPosition(coinCircleTransform, centre);
    if (guideLast) guideLast->transform()->setLocalPosition({0.0f, GUIDE_LAST_OFFSET, 0.0f});
}

}  // namespace Kovra::Verivi
