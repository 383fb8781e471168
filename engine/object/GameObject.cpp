/*
 * Builds objects, answers questions about the hierarchy by walking parent_ links, and reports
 * changes to the current World. A new object or component is filled in first and then handed over.
 * Active state, scene and pending destruction are worked out from the ancestors on each call, so a
 * change on a parent needs no update in its children here.
 */
#include "engine/object/GameObject.h"

#include "engine/object/World.h"

namespace Engine {

GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform) : name_(std::move(name)) {
    transform->gameObject_ = this;
    transform->awoken_ = true;  // a transform takes no lifecycle calls
    transform_ = transform.get();
    // As the first entry the transform is popped last in the destructor, so it outlives the
    // components attached after it.
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // The flag limits this to objects that raised the counter in QueueDestroy, so one freed along
    // with its parent does not unbalance it.
    if (countedInQueuedDestroys_) --queuedDestroys_;
    // Children first, then components in reverse order; their handles go null as they go.
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), std::move(transform)));
    GameObject* raw = owned.get();
    World::Current().AddObject(std::move(owned), parent != nullptr ? parent->gameObject() : nullptr);
    return raw;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
        if (!o->activeSelf_) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Read before the flag changes, so the World can compare both states; under an inactive
    // ancestor the two are equal.
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    World::Current().OnActiveChanged(this, was);
}

int GameObject::sceneHandle() const {
    const GameObject* o = this;
    while (o->parent_ != nullptr) o = o->parent_;
    return o->scene_;
}

bool GameObject::IsBeingDestroyed() const {
    if (queuedDestroys_ == 0) return false;
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
        if (o->destroyQueued_) return true;
    }
    return false;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    raw->executionOrder_ = raw->ExecutionOrder();
    components_.push_back(std::move(component));
    // The World is told last, once the owner and execution order are set and the component is in
    // the list.
    World::Current().OnComponentAdded(raw);
    return raw;
}

GameObject* GameObject::Find(const std::string& name) {
    for (const SceneRecord* s : World::Current().Scenes()) {
        for (const auto& root : s->roots) {
            GameObject* found = nullptr;
            root->ForEachInSubtree(
                [&](const GameObject* o) {
                    // The walk cannot stop early, so the null test keeps the first match in
                    // depth-first order.
                    if (found == nullptr && o->name_ == name) found = const_cast<GameObject*>(o);
                },
                false);
            if (found != nullptr) return found;
        }
    }
    return nullptr;
}

void GameObject::QueueDestroy() {
    if (destroyQueued_) return;
    destroyQueued_ = true;
    countedInQueuedDestroys_ = true;
    ++queuedDestroys_;
    World::Current().QueueDestroy(this);
}

void GameObject::DestroyNow() { World::Current().DestroyObjectNow(this); }

}  // namespace Engine
