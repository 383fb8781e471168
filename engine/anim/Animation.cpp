/*
 * Plays animation clips on game objects. AnimationSystem::Animate passes the frame's time step to
 * the enabled players: an Animator, which moves between states on bool parameters, or a
 * ClipPlayer, which plays clips by name. Both use a ClipPlayhead, whose Advance moves the time and
 * fires the events it crosses, and whose Apply then writes the curve values to the objects. Event
 * handlers may start or stop playback, so both players raise generation_ on such a change and
 * compare it after the events to see whether their playback is still the current one.
 */
#include "engine/anim/Animation.h"

#include <cmath>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace Engine {

bool AnimationEvents::Call(const std::string& function) const {
    auto it = handlers_.find(function);
    if (it == handlers_.end()) return false;
    it->second();
    return true;
}

void ClipPlayhead::Start(ClipPtr clip) {
    clip_ = std::move(clip);
    time_ = 0.0f;
    // Lets the first Advance include events at time 0, which later steps leave out as already
    // fired.
    fresh_ = true;
}

void ClipPlayhead::Fire(GameObject* target, float from, float to, bool includeFrom, const std::function<bool()>& stillCurrent) {
    // Copied: a handler may rename or replace the clip's events.
    const std::vector<ClipEvent> events = clip_->events;
    for (const ClipEvent& e : events) {
        const bool after = includeFrom ? e.time >= from : e.time > from;
        if (!after || e.time > to) continue;
        bool handled = false;
        // Call stands before the || so that every receiver on the object gets the event; the other
        // way round, the first success would skip the rest.
        for (AnimationEvents* r : target->GetComponents<AnimationEvents>()) handled = r->Call(e.function) || handled;
        if (!handled) Debug::LogError("animation event '" + e.function + "' has no receiver on " + target->name());
        // The handler has changed or disabled the playback, so the remaining events no longer
        // apply.
        if (!stillCurrent()) return;
    }
}

void ClipPlayhead::Advance(GameObject* target, float dt, const std::function<bool()>& stillCurrent) {
    if (!clip_) return;
    const float len = clip_->length;
    const float from = time_;
    const bool includeFrom = fresh_;
    fresh_ = false;
    float to = from + dt;
    if (!clip_->loop) {
        // A finished clip fires nothing more. The exception for a fresh start lets a clip of
        // length 0 fire its events at time 0 once.
        if (from >= len && !includeFrom) return;
        to = std::min(to, len);
        Fire(target, from, to, includeFrom, stillCurrent);
        time_ = to;
        return;
    }
    // Without this, a looping clip of length 0 would never leave the loop below, since subtracting
    // 0 makes no progress.
    if (len <= 0.0f) return;
    float start = from;
    bool incl = includeFrom;
    // One pass for each end of the clip that is crossed. With length 1.0, time 0.9 and a step of
    // 1.3, to is 2.2: events fire from 0.9 to 1.0, then from 0 to 1.0, then after the loop from 0
    // to 0.2, where the time stays. An event at 0 fires again in each new lap.
    while (to >= len) {
        Fire(target, start, len, incl, stillCurrent);
        if (!stillCurrent()) return;
        to -= len;
        start = 0.0f;
        incl = true;
    }
    Fire(target, start, to, incl, stillCurrent);
    time_ = to;
}

namespace {
GameObject* Resolve(GameObject* root, const std::string& path) {
    if (path.empty()) return root;
    Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}
}  // namespace

// Sets the pose for the current time without moving it or firing events. A curve whose path finds
// no object is skipped. Position, scale and rotation are read, changed on one axis and written
// back, so axes without a curve keep their values.
void ClipPlayhead::Apply(GameObject* target) const {
    if (!clip_) return;
    for (const ClipCurve& c : clip_->curves) {
        GameObject* go = Resolve(target, c.path);
        if (go == nullptr) continue;
        const float v = c.curve.Evaluate(time_);
        Transform* t = go->transform();
        // Sets one colour channel on the object's SpriteRenderer and on its ColorTarget
        // components, leaving the other channels alone.
        auto setColour = [&](int channel) {
            if (auto* sr = go->GetComponent<SpriteRenderer>()) {
                Color col = sr->color();
                (&col.r)[channel] = v;
                sr->setColor(col);
            }
            for (const auto& comp : go->components()) {
                if (auto* ct = ComponentType::Cast<ColorTarget>(comp.get())) {
                    Color col = ct->animatedColor();
                    (&col.r)[channel] = v;
                    ct->setAnimatedColor(col);
                }
            }
        };
        switch (c.property) {
        case ClipProperty::PositionX: { auto p = t->localPosition(); p.x = v; t->setLocalPosition(p); break; }
        case ClipProperty::PositionY: { auto p = t->localPosition(); p.y = v; t->setLocalPosition(p); break; }
        case ClipProperty::PositionZ: { auto p = t->localPosition(); p.z = v; t->setLocalPosition(p); break; }
        case ClipProperty::ScaleX: { auto s = t->localScale(); s.x = v; t->setLocalScale(s); break; }
        case ClipProperty::ScaleY: { auto s = t->localScale(); s.y = v; t->setLocalScale(s); break; }
        case ClipProperty::ScaleZ: { auto s = t->localScale(); s.z = v; t->setLocalScale(s); break; }
        case ClipProperty::RotationZ: { auto e = t->localEulerAngles(); e.z = v; t->setLocalEulerAngles(e); break; }
        case ClipProperty::ColorR: setColour(0); break;
        case ClipProperty::ColorG: setColour(1); break;
        case ClipProperty::ColorB: setColour(2); break;
        case ClipProperty::Alpha: setColour(3); break;
        case ClipProperty::GroupAlpha:
            for (const auto& comp : go->components()) {
                if (auto* at = ComponentType::Cast<AlphaTarget>(comp.get())) at->setAnimatedAlpha(v);
            }
            break;
        // A curve cannot hold a bool, so values above 0.5 mean active; exactly 0.5 is inactive.
        case ClipProperty::Active: go->SetActive(v > 0.5f); break;
        }
    }
}

// The first state added becomes the default. Adding a name again replaces that state's clip and
// transitions.
void Animator::AddState(const std::string& name, ClipPtr clip, std::vector<Transition> transitions) {
    states_[name] = {std::move(clip), std::move(transitions)};
    if (defaultState_.empty()) defaultState_ = name;
}

// An unknown name is logged and leaves the current state playing. A state may have no clip: the
// playhead then does nothing, but the state's transitions still work. The pose at time 0 is
// applied at once, so the old pose does not stay until the next step.
void Animator::Play(const std::string& state) {
    auto it = states_.find(state);
    if (it == states_.end()) {
        Debug::LogError("Animator: no state named '" + state + "'");
        return;
    }
    current_ = state;
    // Raised even when the same state restarts, which comparing state names would not reveal.
    ++generation_;
    head_.Start(it->second.clip);
    if (gameObject() != nullptr) head_.Apply(gameObject());
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

// Looks for the clip's own name, not the state's, and gives 0 when no state uses such a clip.
float Animator::ClipLength(const std::string& clipName) const {
    for (const auto& [n, s] : states_) {
        if (s.clip && s.clip->name == clipName) return s.clip->length;
    }
    return 0.0f;
}

// Changes the clip itself, so other players holding the same clip get the new function too. A step
// already firing events works on its copy and keeps the old name.
void Animator::RenameFirstEvent(const std::string& clipName, const std::string& function) {
    for (auto& [n, s] : states_) {
        if (s.clip && s.clip->name == clipName && !s.clip->events.empty()) s.clip->events.front().function = function;
    }
}

// Starts the default state just when none is current, so an Animator that is disabled and enabled
// again goes on from where it was.
void Animator::OnEnable() {
    if (current_.empty() && !defaultState_.empty()) Play(defaultState_);
}

void Animator::Advance(float dt) {
    if (current_.empty()) return;
    const unsigned gen = generation_;
    head_.Advance(gameObject(), dt, [&] { return generation_ == gen && isActiveAndEnabled(); });
    if (generation_ != gen) return;
    head_.Apply(gameObject());
    // The first transition that matches wins, and at most one is taken in a step. A parameter that
    // was never set reads as false, so a transition waiting for false can fire immediately.
    // Transitions to the current state are passed over, since they would restart it on every step.
    for (const Transition& tr : states_[current_].transitions) {
        if (GetBool(tr.parameter) == tr.value && tr.to != current_) {
            Play(tr.to);
            break;
        }
    }
}

void ClipPlayer::AddClip(ClipPtr clip, const std::string& name) { clips_[name] = std::move(clip); }

// Returns false for an unknown name and leaves the current clip playing.
bool ClipPlayer::Play(const std::string& name) {
    auto it = clips_.find(name);
    if (it == clips_.end()) return false;
    playing_ = name;
    ++generation_;
    head_.Start(it->second);
    if (gameObject() != nullptr) head_.Apply(gameObject());
    return true;
}

void ClipPlayer::Stop() {
    playing_.clear();
    // Lets a handler call Stop: the rest of that step's events and its pose are then dropped.
    ++generation_;
    head_.Clear();
}

float ClipPlayer::ClipLength(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? 0.0f : it->second->length;
}

// Starts the default clip from the beginning on every enable, unlike Animator, which resumes.
void ClipPlayer::OnEnable() {
    if (playOnEnable && !defaultClip.empty()) Play(defaultClip);
}

void ClipPlayer::Advance(float dt) {
    if (playing_.empty()) return;
    const unsigned gen = generation_;
    head_.Advance(gameObject(), dt, [&] { return generation_ == gen && isActiveAndEnabled(); });
    if (generation_ != gen) return;
    head_.Apply(gameObject());
    // Cleared after Apply, so the final pose is written before the player falls idle.
    if (head_.finished()) playing_.clear();
}

bool AnimationSystem::IsPlayer(Component* c) {
    return ComponentType::Cast<Animator>(c) != nullptr || ComponentType::Cast<ClipPlayer>(c) != nullptr;
}

void AnimationSystem::Animate() {
    if (!World::HasCurrent()) return;
    // Handles: events may create or destroy objects.
    std::vector<Ref<Component>> refs;
    // Players that appear during this pass wait for the next one.
    for (Component* c : players_.Current()) refs.emplace_back(c);
    for (auto& r : refs) {
        Component* c = r.get();
        // An event of an earlier player in this pass may have destroyed or disabled this one.
        if (c == nullptr || !c->isActiveAndEnabled()) continue;
        if (auto* a = ComponentType::Cast<Animator>(c)) {
            // An Animator on unscaled time keeps moving while scaled time is stopped; a ClipPlayer
            // follows scaled time.
            a->Advance(a->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
        } else if (auto* p = ComponentType::Cast<ClipPlayer>(c)) {
            p->Advance(Time::deltaTime());
        }
    }
}

}  // namespace Engine
