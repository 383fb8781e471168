/*
 * Flies a set of hidden image copies from a start point, bending towards a scattered middle point,
 * to an end point. PlayMove works out the positions, poses the copies and runs Move, which starts
 * one MoveEach per copy; MoveEach hands its progress to Apply each frame, and Apply sets colour,
 * scale and place. The flights find their copy and middle point by index in two shared lists, so
 * both must be filled before a play can show anything.
 */
#include "menus/anim/CoinCollectAnimation.h"

#include <utility>

#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace Kovra::Verivi {

namespace {

// Puts a node's pivot on a world point; a UI node is placed through its anchored position, which
// its rectangle's layout keeps.
void PlaceAt(Engine::Transform* node, Engine::Vector3 world) {
    auto* rect = dynamic_cast<Engine::RectTransform*>(node);
    Engine::Transform* parent = node->parent();
    if (rect == nullptr || parent == nullptr) {
        node->setPosition(world);
        return;
    }
    // The anchored position is shifted by the gap between the wanted and the current local
    // position, so the anchors need not be known: local x 30 now and 50 wanted adds 20. Depth is
    // left alone.
    const Engine::Vector3 local = parent->InverseTransformPoint(world);
    const Engine::Vector3 now = rect->localPosition();
    rect->setAnchoredPosition(rect->anchoredPosition() + Engine::Vector2{local.x - now.x, local.y - now.y});
}

}  // namespace

void CoinCollectAnimation::Awake() { MakeInstances(); }

void CoinCollectAnimation::OnEnable() {
    // Hides copies that an unfinished play left showing. The list may be shorter than `count`,
    // which can change after the copies were made, so both limit the loop.
    for (int j = 0; j < count && j < static_cast<int>(instanceImages.size()); ++j) {
        if (auto& image = instanceImages[static_cast<std::size_t>(j)]) image->gameObject()->SetActive(false);
    }
}

void CoinCollectAnimation::MakeInstances() {
    // An earlier set would stay on screen, no longer moved or hidden by anything.
    for (auto& image : instanceImages) {
        if (image) Engine::Object::Destroy(image->gameObject());
    }
    instanceImages.clear();
    // With no template the list stays empty, and the loops bounded by its size then do nothing.
    if (!collectImage) return;
    Engine::Transform* under = parent ? parent.get() : transform();
    for (int j = 0; j < count; ++j) {
        Engine::GameObject* copy = Engine::Instantiate(collectImage->gameObject(), under);
        copy->SetActive(false);
        instanceImages.emplace_back(copy->GetComponent<Engine::UI::Image>());
    }
}

void CoinCollectAnimation::RemapReferences(const Engine::CloneContext& context) {
    context.Remap(collectImage);
    context.Remap(startPos);
    context.Remap(endPos);
    context.Remap(midPos);
    context.Remap(parent);
    // Copies made outside the cloned subtree stay the original's: the clone makes its own.
    for (auto& image : instanceImages) {
        if (context.Find(image.id()) != nullptr) {
            context.Remap(image);
        } else {
            image = {};
        }
    }
}

// Only the template changes here; the copies take its sprite in SetInitialParameters at the next
// play, so they need not be made again.
void CoinCollectAnimation::Init(Engine::SpritePtr rewardSprite) {
    if (collectImage) collectImage->sprite = std::move(rewardSprite);
}

void CoinCollectAnimation::PlayMove(std::function<void()> onDoneAction) {
    onDone = std::move(onDoneAction);
    CalculatePositions();
    SetInitialParameters();
    // Ends the earlier Move together with its flights, so no old flight goes on moving copies that
    // were just posed for the new play.
    StopAllCoroutines();
    if (gameObject()->activeInHierarchy()) StartCoroutine(Move());
}

void CoinCollectAnimation::CalculatePositions() {
    startPosition = startPos ? startPos->position() : transform()->position();
    endPosition = endPos ? endPos->position() : transform()->position();
    const Engine::Vector3 mid = midPos ? midPos->position() : (startPosition + endPosition) * 0.5f;
    // A negative count is raised to 0 first, as its cast to an unsigned size would ask for a huge
    // list.
    midPositions.assign(static_cast<std::size_t>(std::max(count, 0)), mid);
    for (auto& m : midPositions) {
        // Each copy gets its own middle point, which spreads the burst: with radius 3 it lies up
        // to 3 units from `mid`. The z is put back so the scatter stays flat.
        m = mid + Engine::Random::Cosmetic().InsideUnitSphere() * radius;
        m.z = mid.z;
    }
}

void CoinCollectAnimation::SetInitialParameters() {
    const Engine::SpritePtr sprite = collectImage ? collectImage->sprite : nullptr;
    for (int j = 0; j < count && j < static_cast<int>(instanceImages.size()); ++j) {
        Engine::UI::Image* image = instanceImages[static_cast<std::size_t>(j)].get();
        if (image == nullptr) continue;
        image->sprite = sprite;
        // The copies all appear at the start point at once, in their look at curve time 0, and
        // wait there for their turn in Move.
        image->gameObject()->SetActive(true);
        image->color = colorOverLifetime.Evaluate(0.0f);
        image->transform()->setLocalScale(startScale + (endScale - startScale) * scaleCurve.Evaluate(0.0f));
        PlaceAt(image->transform(), startPosition);
    }
}

Engine::Routine CoinCollectAnimation::Move() {
    for (int j = 0; j < count; ++j) {
        StartCoroutine(MoveEach(j));
        // With 10 copies and an interval of 0.01 these waits add up to about 0.1 s, so `onDone`
        // comes about 0.6 s into the play.
        co_await Engine::WaitForSeconds{interval};
    }
    co_await Engine::WaitForSeconds{kDoneDelay};
    // The member is emptied before the call, so a callback that stores a new `onDone` does not
    // have it wiped afterwards.
    if (auto done = std::exchange(onDone, nullptr)) done();
}

void CoinCollectAnimation::Apply(int index, float t) {
    Engine::UI::Image* image = instanceImages[static_cast<std::size_t>(index)].get();
    if (image == nullptr) return;
    image->color = colorOverLifetime.Evaluate(t);
    image->transform()->setLocalScale(startScale + (endScale - startScale) * scaleCurve.Evaluate(t));
    const float c = moveCurve.Evaluate(t);
    const Engine::Vector3 m = midPositions[static_cast<std::size_t>(index)];
    // Blending twice and then blending the results gives a quadratic Bezier curve that is pulled
    // towards `m`. With start x 0, m x 4, end x 10 and c 0.5, p1 is 2, p2 is 7 and the icon sits
    // at 4.5.
    const Engine::Vector3 p1 = startPosition + (m - startPosition) * c;
    const Engine::Vector3 p2 = m + (endPosition - m) * c;
    PlaceAt(image->transform(), p1 + (p2 - p1) * c);
}

Engine::Routine CoinCollectAnimation::MoveEach(int index) {
    if (index >= static_cast<int>(instanceImages.size()) || index >= static_cast<int>(midPositions.size())) co_return;
    float t = 0.0f;
    while (t < 1.0f) {
        // `speed` is a duration: at 2, a frame of 0.02 s adds 0.01. Zero or less would break the
        // division, so the flight then ends in a single step.
        t += speed > 0.0f ? Engine::Time::deltaTime() / speed : 1.0f;
        Apply(index, t);
        co_await Engine::NextFrame{};
    }
    // The loop's last t may have passed 1, so the end pose is set at exactly 1 before the copy is
    // hidden.
    Apply(index, 1.0f);
    if (auto& image = instanceImages[static_cast<std::size_t>(index)]) image->gameObject()->SetActive(false);
}

}  // namespace Kovra::Verivi
