#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/FrameSystem.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/ComponentSelection.h"

namespace Engine {

// What a curve of a clip drives on its object (or a descendant named by `path`).
enum class ClipProperty {
    PositionX, PositionY, PositionZ, ScaleX, ScaleY, ScaleZ, RotationZ,
    ColorR, ColorG, ColorB, Alpha,   // the sprite renderer's colour, or a ColorTarget's
    GroupAlpha,                      // an AlphaTarget (canvas groups)
    Active                           // the object's active flag: on while the value is above 0.5
};

struct ClipCurve {
    std::string path;  // '' for the animated object itself, else a child path "a/b"
    ClipProperty property = ClipProperty::PositionX;
    AnimationCurve curve;
};
struct ClipEvent {
    float time = 0.0f;
    std::string function;
};
struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<ClipCurve> curves;
    std::vector<ClipEvent> events;
};
using ClipPtr = std::shared_ptr<AnimationClip>;

// Components whose colour or alpha a clip may drive (UI graphics, canvas groups).
class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    virtual Color animatedColor() const = 0;
    virtual void setAnimatedColor(Color c) = 0;
};
class AlphaTarget {
public:
    virtual ~AlphaTarget() = default;
    virtual float animatedAlpha() const = 0;
    virtual void setAnimatedAlpha(float a) = 0;
};

// The per-object registry of functions that clip events call by name.
class AnimationEvents : public Component {
public:
    void Register(const std::string& function, std::function<void()> fn) { handlers_[function] = std::move(fn); }
    // False when the name is not registered here.
    bool Call(const std::string& function) const;

private:
    std::map<std::string, std::function<void()>> handlers_;
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// A clip's playhead: time, event firing in (previous, current], and writing values.
class ClipPlayhead {
public:
    void Start(ClipPtr clip);
    void Clear() { clip_.reset(); }
    // Advances by dt, firing events on `target`'s AnimationEvents; stops early when `stillCurrent` turns false.
    void Advance(GameObject* target, float dt, const std::function<bool()>& stillCurrent);
    void Apply(GameObject* target) const;
    const ClipPtr& clip() const { return clip_; }
    float time() const { return time_; }
    bool finished() const { return clip_ && !clip_->loop && time_ >= clip_->length; }

private:
    void Fire(GameObject* target, float from, float to, bool includeFrom, const std::function<bool()>& stillCurrent);
    ClipPtr clip_;
    float time_ = 0.0f;
    bool fresh_ = false;
};

// An animator with named states, each playing one clip, and bool parameters driving transitions.
class Animator : public Cloneable<Animator> {
public:
    struct Transition {
        std::string parameter;
        bool value = true;
        std::string to;
    };
    void AddState(const std::string& name, ClipPtr clip, std::vector<Transition> transitions = {});
    void setDefaultState(const std::string& name) { defaultState_ = name; }
    // Jumps to the start of the state at once.
    void Play(const std::string& state);
    const std::string& currentState() const { return current_; }
    bool HasState(const std::string& name) const { return states_.count(name) != 0; }
    void SetBool(const std::string& name, bool v) { bools_[name] = v; }
    bool GetBool(const std::string& name) const;
    // Length of the clip of that name among the states' clips; 0 when absent.
    float ClipLength(const std::string& clipName) const;
    // Renames the first event of a clip.
    void RenameFirstEvent(const std::string& clipName, const std::string& function);
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    float stateTime() const { return head_.time(); }

    void Advance(float dt);

protected:
    void OnEnable() override;

private:
    struct State {
        ClipPtr clip;
        std::vector<Transition> transitions;
    };
    std::map<std::string, State> states_;
    std::map<std::string, bool> bools_;
    std::string current_, defaultState_;
    ClipPlayhead head_;
    unsigned generation_ = 0;
};

// The legacy-style player: clips under names, one playing at a time.
class ClipPlayer : public Cloneable<ClipPlayer> {
public:
    void AddClip(ClipPtr clip, const std::string& name);
    // From the start; false when no clip has that name.
    bool Play(const std::string& name);
    void Stop();
    bool isPlaying() const { return !playing_.empty(); }
    bool IsPlaying(const std::string& name) const { return playing_ == name; }
    float ClipLength(const std::string& name) const;
    bool playOnEnable = false;
    std::string defaultClip;

    void Advance(float dt);

protected:
    void OnEnable() override;

private:
    std::map<std::string, ClipPtr> clips_;
    std::string playing_;
    ClipPlayhead head_;
    unsigned generation_ = 0;
};

// Step 8 of the frame: advances every active animator and clip player.
class AnimationSystem : public FrameSystem {
public:
    void Animate() override;

private:
    static bool IsPlayer(Component* c);

    // Animators and clip players, in update order.
    ComponentSelection players_{&IsPlayer};
};

}  // namespace Engine
