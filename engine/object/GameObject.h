#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/object/ComponentType.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"

namespace Engine {

class Component;
class Transform;
class World;

// A node of a scene: a name, a layer, its own active flag, a transform and components in the order
// they were attached. The scene owns root objects and every object owns its children.
class GameObject final : public Object {
public:
    // Creates an empty object under `parent`, or at the root of the active scene. Pass a transform
    // type (RectTransform for UI) to give the object that kind of transform.
    template <class TTransform = Transform>
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    static GameObject* Create(std::string name, Transform* parent, std::unique_ptr<Transform> transform);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer & 31; }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    Transform* transform() const { return transform_; }
    // The scene this object belongs to (through its root).
    int sceneHandle() const;
    // Destroy was called on this object or an ancestor and the destroy point has not come yet.
    bool IsBeingDestroyed() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetOrAddComponent();
    // Self first, then ancestors.
    template <class T>
    T* GetComponentInParent() const;
    // Self first, then descendants depth-first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // The first object, active in the hierarchy, with this name in any loaded scene.
    static GameObject* Find(const std::string& name);

    GameObject* parentObject() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

protected:
    void QueueDestroy() override;
    void DestroyNow() override;

private:
    friend class Transform;
    friend class World;
    friend class Component;

    GameObject(std::string name, std::unique_ptr<Transform> transform);
    template <class F>
    void ForEachInSubtree(F&& f, bool includeInactive) const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyQueued_ = false;
    bool destroying_ = false;
    // Objects of the process whose destroy is queued and not yet done: while none is, no object
    // is being destroyed, and the walk up the parents is spared.
    static inline int queuedDestroys_ = 0;
    bool countedInQueuedDestroys_ = false;
    int scene_ = 0;                // scene handle; meaningful on roots
    GameObject* parent_ = nullptr;  // owner when set; otherwise the scene owns this object
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

template <class TTransform>
GameObject* GameObject::Create(std::string name, Transform* parent) {
    static_assert(std::is_base_of_v<Transform, TTransform>);
    return Create(std::move(name), parent, std::make_unique<TTransform>());
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Engine::Component");
    return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* t = ComponentType::Cast<T>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (auto* t = ComponentType::Cast<T>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
T* GameObject::GetOrAddComponent() {
    if (T* t = GetComponent<T>()) return t;
    return AddComponent<T>();
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class F>
void GameObject::ForEachInSubtree(F&& f, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    f(this);
    for (const auto& child : children_) child->ForEachInSubtree(f, includeInactive);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    ForEachInSubtree(
        [&](const GameObject* o) {
            if (found == nullptr) found = o->GetComponent<T>();
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    ForEachInSubtree(
        [&](const GameObject* o) {
            for (T* t : o->GetComponents<T>()) out.push_back(t);
        },
        includeInactive);
    return out;
}

}  // namespace Engine

#include "engine/object/Component.h"
#include "engine/object/Transform.h"
