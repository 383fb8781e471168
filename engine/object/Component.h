#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/ComponentType.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"

namespace Engine {

class GameObject;
class Transform;
class CloneContext;
class Routine;
class RoutineHandle;

// What the object layer needs to know of a running routine: that it can be ended for good. The
// routine library provides the implementation; keeping only this here keeps the layers apart.
class RoutineState {
public:
    virtual ~RoutineState() = default;
    virtual void Stop() = 0;
    virtual bool Finished() const = 0;
};

// Something attached to a game object. Lifecycle calls arrive in the engine's order: Awake once when
// the object first becomes active in the hierarchy; OnEnable each time "enabled and active in the
// hierarchy" becomes true; Start once before the first FixedUpdate or Update; OnDisable each time
// that condition becomes false; OnDestroy at the end, only when Awake ran.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // True while the component is enabled and its object is active in the hierarchy, with OnEnable run.
    bool isActiveAndEnabled() const { return activeEnabled_; }

    // Lower runs first, in creation passes, Start, updates and fixed updates alike; ties go by
    // hierarchy order, then component order. Read once when the component is attached.
    virtual int ExecutionOrder() const { return 0; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Routines (defined with the routine library). Starting fails, with an error logged, while the
    // object is inactive in the hierarchy. Deactivating the object ends them all for good; disabling
    // the component does not.
    RoutineHandle StartCoroutine(Routine body);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines() { StopAllRoutines(); }
    // Calls `fn` after `seconds` of game time, as a routine of this component.
    RoutineHandle InvokeAfter(float seconds, std::function<void()> fn);

    // The routines started on this component that are still running.
    void AddRoutine(std::shared_ptr<RoutineState> routine);
    void StopAllRoutines();
    std::size_t RunningRoutineCount() const;

    // Cloning for live-object instantiation. Types that support it derive from Cloneable<Self>.
    virtual std::unique_ptr<Component> CloneComponent() const { return nullptr; }
    // Points handles that lead into a cloned subtree at the matching clones.
    virtual void RemapReferences(const CloneContext&) {}

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base forms do nothing; each marks its callback as one this component's class leaves
    // alone, so the world stops calling it on the component. An override therefore never calls
    // these base forms.
    virtual void FixedUpdate() { unusedCallbacks_ |= kUnusedFixedUpdate; }
    virtual void Update() { unusedCallbacks_ |= kUnusedUpdate; }
    virtual void LateUpdate() { unusedCallbacks_ |= kUnusedLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

    void QueueDestroy() override;
    void DestroyNow() override;

private:
    friend class GameObject;
    friend class World;
    friend class ComponentType;

    GameObject* gameObject_ = nullptr;
    int executionOrder_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool activeEnabled_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyQueued_ = false;
    static constexpr unsigned char kUnusedFixedUpdate = 1, kUnusedUpdate = 2, kUnusedLateUpdate = 4;
    unsigned char unusedCallbacks_ = 0;
    // The number ComponentType gave this component's class; -1 until its first cast.
    mutable int typeNumber_ = -1;
    std::vector<std::weak_ptr<RoutineState>> routines_;
};

inline int ComponentType::Of(const Component& component) {
    if (component.typeNumber_ < 0) component.typeNumber_ = Register(typeid(component));
    return component.typeNumber_;
}

// Gives a component type the copy that live-object instantiation makes: the copy constructor copies
// every authored value, then RemapReferences fixes handles into the cloned subtree.
template <class Self, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> CloneComponent() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
};

}  // namespace Engine

#include "engine/object/GameObject.h"

namespace Engine {

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}

}  // namespace Engine
