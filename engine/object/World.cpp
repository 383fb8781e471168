/*
 * Owns the scenes and their object trees and drives the component lifecycle: Awake, OnEnable,
 * Start, the frame callbacks, OnDisable and OnDestroy. Structural changes mark the order dirty,
 * and the next ordered walk rebuilds it. Objects built inside a construction are noted and receive
 * their creation pass when the outermost construction ends. Callbacks may change the tree at
 * almost any point, so loops hold ids and resolve them again, and state flags are set before the
 * call they belong to. Start calls and queued destroys wait for RunPendingStarts and
 * FlushDestroys.
 */
#include "engine/object/World.h"

#include <algorithm>
#include <unordered_set>

#include "engine/log/Debug.h"
#include "engine/object/CallbackGuard.h"

namespace Engine {

namespace {
World* g_current = nullptr;

// The place of an object in hierarchy order: scene order, then sibling indices from the root down.
std::vector<int> HierarchyKey(const World& world, const GameObject* object) {
    std::vector<int> key;
    for (const GameObject* o = object; o != nullptr; o = o->parentObject()) {
        // Collected from the object up to its root and reversed below. Child 2 of root 0 in the
        // scene at place 1 gives {1, 0, 2}; its parent's key {1, 0} is a prefix and therefore
        // sorts first.
        key.push_back(world.SiblingIndex(o));
    }
    int sceneOrder = 0;
    const int handle = object->sceneHandle();
    for (const SceneRecord* s : world.Scenes()) {
        if (s->handle == handle) break;
        ++sceneOrder;
    }
    key.push_back(sceneOrder);
    std::reverse(key.begin(), key.end());
    return key;
}

// Every lifecycle call goes through the boundary: game code that throws loses that one call.
template <class Work>
void Call(const Component* c, const char* callback, Work&& work) {
    CallbackGuard::Run(c, callback, std::forward<Work>(work));
}

int ComponentIndex(const Component* c) {
    const auto& list = c->gameObject()->components();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == c) return static_cast<int>(i);
    }
    return 0;
}
}  // namespace

// Worlds nest: the new one becomes current and its destructor restores the previous one, so they
// must end in reverse order of creation. The keep-alive scene is created first because the
// destructor unloads from the back.
World::World() : previous_(g_current) {
    g_current = this;
    keepAliveScene_ = CreateScene("DontDestroyOnLoad", -1);
    activeScene_ = CreateScene("", -1);
}

World::~World() {
    // Newest scene first, keep-alive objects last, as an app closing would.
    while (!scenes_.empty()) UnloadScene(scenes_.back()->handle);
    g_current = previous_;
}

// Ends the process rather than returning null, so callers can use the reference without a check.
World& World::Current() {
    if (g_current == nullptr) {
        Debug::LogError("No world is current; objects need an app or a test app");
        std::abort();
    }
    return *g_current;
}

bool World::HasCurrent() { return g_current != nullptr; }

int World::CreateScene(std::string name, int buildIndex) {
    auto s = std::make_unique<SceneRecord>();
    s->handle = nextSceneHandle_++;
    s->name = std::move(name);
    s->buildIndex = buildIndex;
    const int handle = s->handle;
    scenes_.push_back(std::move(s));
    orderDirty_ = true;
    return handle;
}

void World::UnloadScene(int handle) {
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s->handle == handle; });
    if (it == scenes_.end()) return;
    SceneRecord* scene = it->get();
    // Disable everything first so that no destroy call of the old scene sees a half-torn world.
    // Callbacks may add or remove roots meanwhile, so walk a snapshot of ids.
    std::vector<ObjectId> roots;
    for (const auto& root : scene->roots) roots.push_back(root->GetInstanceID());
    for (ObjectId id : roots) {
        // An earlier root's OnDisable may have destroyed this one, in which case it resolves to
        // null.
        auto* root = static_cast<GameObject*>(Object::Resolve(id));
        if (root != nullptr && root->activeInHierarchy()) DeactivateSubtree(root);
    }
    while (!scene->roots.empty()) DestroyObjectNow(scene->roots.back().get());
    // Searched again because callbacks may have created scenes and moved the vector's storage. The
    // scene pointer itself stays valid, since the records are held by unique_ptr.
    it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s->handle == handle; });
    scenes_.erase(it);
    // AddObject creates a new unnamed scene when the active handle finds none.
    if (activeScene_ == handle) activeScene_ = 0;
    orderDirty_ = true;
}

const SceneRecord* World::FindScene(int handle) const {
    for (const auto& s : scenes_) {
        if (s->handle == handle) return s.get();
    }
    return nullptr;
}

std::vector<const SceneRecord*> World::Scenes() const {
    std::vector<const SceneRecord*> out;
    for (const auto& s : scenes_) out.push_back(s.get());
    return out;
}

void World::MarkKeepAlive(GameObject* object) {
    // The whole tree moves, because scenes own roots and a child cannot outlive its parent's
    // ownership.
    GameObject* root = object;
    while (root->parentObject() != nullptr) root = root->parentObject();
    if (root->scene_ == keepAliveScene_) return;
    std::unique_ptr<GameObject> owned = Detach(root);
    root->scene_ = keepAliveScene_;
    for (auto& s : scenes_) {
        if (s->handle == keepAliveScene_) s->roots.push_back(std::move(owned));
    }
    orderDirty_ = true;
}

// Finds the vector that owns the object: the parent's children, or the roots of its scene when it
// has no parent.
std::vector<std::unique_ptr<GameObject>>& World::ContainerOf(const GameObject* object) {
    if (object->parent_ != nullptr) return object->parent_->children_;
    for (auto& s : scenes_) {
        if (s->handle == object->scene_) return s->roots;
    }
    Debug::LogError("Object '" + object->name() + "' belongs to no scene");
    std::abort();
}

// Takes the object out of its owning vector and passes ownership to the caller. It leaves parent_
// and scene_ untouched, so the caller must update them when it inserts the object elsewhere. The
// object has to be in the container that those fields name.
std::unique_ptr<GameObject> World::Detach(GameObject* object) {
    auto& container = ContainerOf(object);
    auto it = std::find_if(container.begin(), container.end(), [&](const auto& p) { return p.get() == object; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    container.erase(it);
    orderDirty_ = true;
    return owned;
}

void World::AddObject(std::unique_ptr<GameObject> object, GameObject* parent) {
    GameObject* raw = object.get();
    if (parent != nullptr) {
        raw->parent_ = parent;
        raw->scene_ = parent->sceneHandle();
        parent->children_.push_back(std::move(object));
    } else {
        raw->scene_ = activeScene_;
        // The active scene may have been unloaded; a fresh one is made so that a root always has
        // an owner.
        if (FindScene(activeScene_) == nullptr) raw->scene_ = activeScene_ = CreateScene("", -1);
        for (auto& s : scenes_) {
            if (s->handle == raw->scene_) s->roots.push_back(std::move(object));
        }
    }
    orderDirty_ = true;
    // Noted by id, as the object may be gone again before the construction ends.
    if (constructionDepth_ > 0) touched_.push_back(raw->GetInstanceID());
}

// Moves the object with its subtree, then lets OnActiveChanged run the callbacks if the new parent
// changes whether it is active. Cycles are not checked here; Transform::SetParent refuses them
// beforehand.
void World::Reparent(GameObject* object, GameObject* newParent) {
    const bool wasActive = object->activeInHierarchy();
    std::unique_ptr<GameObject> owned = Detach(object);
    // Read while parent_ still names the old parent, so an object that becomes a root stays in the
    // scene it was in.
    const int scene = object->sceneHandle();
    object->parent_ = newParent;
    if (newParent != nullptr) {
        newParent->children_.push_back(std::move(owned));
    } else {
        object->scene_ = scene;
        for (auto& s : scenes_) {
            if (s->handle == scene) s->roots.push_back(std::move(owned));
        }
    }
    OnActiveChanged(object, wasActive);
}

// A linear search among the siblings; an object found in no container reports 0.
int World::SiblingIndex(const GameObject* object) const {
    const std::vector<std::unique_ptr<GameObject>>* container = nullptr;
    if (object->parent_ != nullptr) {
        container = &object->parent_->children_;
    } else {
        for (const auto& s : scenes_) {
            if (s->handle == object->scene_) container = &s->roots;
        }
    }
    if (container == nullptr) return 0;
    for (std::size_t i = 0; i < container->size(); ++i) {
        if ((*container)[i].get() == object) return static_cast<int>(i);
    }
    return 0;
}

void World::SetSiblingIndex(GameObject* object, int index) {
    auto& container = ContainerOf(object);
    auto it = std::find_if(container.begin(), container.end(), [&](const auto& p) { return p.get() == object; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    container.erase(it);
    // Clamped after the object is taken out, so the index counts the other siblings. Of four
    // siblings, an index of 1 << 30 becomes 3, the end, and a negative one becomes 0.
    const int clamped = std::clamp(index, 0, static_cast<int>(container.size()));
    container.insert(container.begin() + clamped, std::move(owned));
    orderDirty_ = true;
}

void World::BeginConstruction() { ++constructionDepth_; }

void World::EndConstruction() {
    // Nested constructions leave the work to the outermost one; an end without a begin does
    // nothing. The depth is already 0 during the pass below, so components added by its callbacks
    // get their own pass at once.
    if (constructionDepth_ == 0 || --constructionDepth_ > 0) return;
    std::vector<ObjectId> touched;
    // Swapped out so that constructions started by callbacks fill a fresh list.
    touched.swap(touched_);
    std::unordered_set<std::uint32_t> seen;
    std::vector<Component*> components;
    for (ObjectId id : touched) {
        auto* o = static_cast<GameObject*>(Object::Resolve(id));
        // Inactive objects are skipped; OnActiveChanged collects them when they become active.
        if (o == nullptr || !o->activeInHierarchy()) continue;
        std::vector<Component*> sub;
        CollectSubtree(o, sub);
        for (Component* c : sub) {
            // A touched parent and its touched child both yield the child's components, so repeats
            // are dropped. The slot index is enough as a key because no callback runs during the
            // collection.
            if (seen.insert(c->GetInstanceID().index).second) components.push_back(c);
        }
    }
    RunCreationPass(std::move(components));
}

void World::CollectSubtree(GameObject* object, std::vector<Component*>& out) const {
    // An object switched off itself hides its whole branch, even where the children are set
    // active.
    if (!object->activeSelf_) return;
    for (const auto& c : object->components_) out.push_back(c.get());
    for (const auto& child : object->children_) CollectSubtree(child.get(), out);
}

// Gives components their Awake and OnEnable, sorted by execution order, then hierarchy place, then
// position on the object. Each component gets both calls before the next one's Awake, so an
// OnEnable can run while later components are not yet awake. Components that are already awake and
// enabled pass through without a call.
void World::RunCreationPass(std::vector<Component*> components) {
    struct Entry {
        ObjectId id;
        int order;
        std::vector<int> key;
        int index;
    };
    std::vector<Entry> entries;
    entries.reserve(components.size());
    for (Component* c : components) {
        // Sort keys are taken before the first callback, so changes to the hierarchy during the
        // pass do not alter its order.
        entries.push_back({c->GetInstanceID(), c->executionOrder_, HierarchyKey(*this, c->gameObject()), ComponentIndex(c)});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.key != b.key) return a.key < b.key;
        return a.index < b.index;
    });
    for (const Entry& e : entries) {
        auto* c = static_cast<Component*>(Object::Resolve(e.id));
        if (c == nullptr) continue;
        GameObject* go = c->gameObject();
        if (go->IsBeingDestroyed() || !go->activeInHierarchy()) continue;
        if (!c->awoken_) {
            // Set before the call so that a nested pass, started from inside Awake, does not call
            // it again.
            c->awoken_ = true;
            Call(c, "Awake", [c] { c->Awake(); });
            // Awake may have destroyed or deactivated its own object. The id is checked first,
            // since the object pointer may be dangling once the component is gone.
            if (Object::Resolve(e.id) != c || go->IsBeingDestroyed() || !go->activeInHierarchy()) continue;
        }
        // A disabled component is awake but gets no OnEnable; OnEnabledChanged makes that call
        // once it is enabled.
        if (c->enabled_ && !c->activeEnabled_) {
            c->activeEnabled_ = true;
            QueueStart(c);
            Call(c, "OnEnable", [c] { c->OnEnable(); });
        }
    }
}

void World::QueueStart(Component* c) {
    // Start runs once in a component's life, and a component enabled again while waiting is not
    // queued twice.
    if (c->started_ || c->startQueued_) return;
    c->startQueued_ = true;
    pendingStarts_.push_back(c->GetInstanceID());
}

void World::OnComponentAdded(Component* component) {
    orderDirty_ = true;
    GameObject* go = component->gameObject();
    if (constructionDepth_ > 0) {
        // The object is noted rather than the component; the final pass collects its components
        // and the awoken_ flag filters out the older ones.
        touched_.push_back(go->GetInstanceID());
        return;
    }
    if (go->activeInHierarchy()) RunCreationPass({component});
}

void World::OnActiveChanged(GameObject* object, bool wasActiveInHierarchy) {
    orderDirty_ = true;
    const bool now = object->activeInHierarchy();
    // Only the effective state counts: switching an object under an inactive parent triggers no
    // callbacks.
    if (now == wasActiveInHierarchy) return;
    if (!now) {
        // Deactivation takes effect at once even during a construction, whereas activation waits
        // for its end.
        DeactivateSubtree(object);
        return;
    }
    if (constructionDepth_ > 0) {
        touched_.push_back(object->GetInstanceID());
        return;
    }
    std::vector<Component*> components;
    CollectSubtree(object, components);
    RunCreationPass(std::move(components));
}

void World::DeactivateSubtree(GameObject* object) {
    // Parent first, then children, in component order; routines end for good.
    const ObjectId id = object->GetInstanceID();
    // Indexed with the size read anew on each step, because OnDisable may add or remove components
    // and invalidate iterators.
    for (std::size_t i = 0; i < object->components_.size(); ++i) {
        Component* c = object->components_[i].get();
        c->StopAllRoutines();
        if (c->activeEnabled_) {
            c->activeEnabled_ = false;
            Call(c, "OnDisable", [c] { c->OnDisable(); });
            // The callback may have destroyed the object; from there on its members must not be
            // touched.
            if (Object::Resolve(id) != object) return;
        }
    }
    std::vector<ObjectId> children;
    for (const auto& child : object->children_) {
        // Children that are switched off themselves were not active before, so their branches need
        // no OnDisable.
        if (child->activeSelf_) children.push_back(child->GetInstanceID());
    }
    for (ObjectId cid : children) {
        if (auto* child = static_cast<GameObject*>(Object::Resolve(cid))) DeactivateSubtree(child);
    }
}

void World::OnEnabledChanged(Component* c) {
    GameObject* go = c->gameObject();
    if (c->enabled_) {
        // A component not yet awake is left to the creation pass, which calls Awake before
        // OnEnable.
        if (!c->awoken_ || c->activeEnabled_ || !go->activeInHierarchy() || go->IsBeingDestroyed()) return;
        c->activeEnabled_ = true;
        QueueStart(c);
        Call(c, "OnEnable", [c] { c->OnEnable(); });
    } else if (c->activeEnabled_) {
        c->activeEnabled_ = false;
        Call(c, "OnDisable", [c] { c->OnDisable(); });
    }
}

// Queued by id, so an object queued twice or destroyed earlier resolves to null at the flush and
// is skipped.
void World::QueueDestroy(Object* object) { destroyQueue_.push_back(object->GetInstanceID()); }

void World::DestroyObjectNow(GameObject* object) {
    // Stops a second entry from a callback while the teardown is running. An object that merely
    // has destroyQueued_ set must still get through.
    if (object->destroyQueued_ && object->destroying_) return;
    object->destroyQueued_ = true;
    object->destroying_ = true;
    const ObjectId id = object->GetInstanceID();
    if (object->activeInHierarchy()) DeactivateSubtree(object);
    if (Object::Resolve(id) != object) return;
    // OnDestroy for every component that was created, parent first; routines of inactive parts too.
    std::vector<ObjectId> components;
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        for (const auto& c : o->components_) components.push_back(c->GetInstanceID());
        // Pushed in reverse so that the first child is popped first: for children A and B, A's
        // whole branch is gathered before B.
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
    }
    for (ObjectId cid : components) {
        auto* c = static_cast<Component*>(Object::Resolve(cid));
        if (c == nullptr) continue;
        c->StopAllRoutines();
        if (c->awoken_) {
            // Cleared first, so a nested destroy does not repeat OnDestroy. Components that were
            // never awake get none.
            c->awoken_ = false;
            Call(c, "OnDestroy", [c] { c->OnDestroy(); });
        }
    }
    if (Object::Resolve(id) != object) return;
    // Detached before it is freed, so the owning vector no longer holds the object while its
    // destructor and those of its children run.
    std::unique_ptr<GameObject> owned = Detach(object);
    owned.reset();
}

void World::DestroyComponentNow(Component* c) {
    GameObject* go = c->gameObject();
    // The transform has to stay for the object's whole life, as the hierarchy code reaches objects
    // through it.
    if (c == go->transform()) {
        Debug::LogError("A transform cannot be destroyed on its own; destroy the object '" + go->name() + "'");
        return;
    }
    const ObjectId id = c->GetInstanceID();
    c->destroyQueued_ = true;
    c->StopAllRoutines();
    if (c->activeEnabled_) {
        c->activeEnabled_ = false;
        Call(c, "OnDisable", [c] { c->OnDisable(); });
    }
    // If OnDisable destroyed the component or its object, both pointers are dead and the work is
    // already done. The same check follows OnDestroy.
    if (Object::Resolve(id) != c) return;
    if (c->awoken_) {
        c->awoken_ = false;
        Call(c, "OnDestroy", [c] { c->OnDestroy(); });
    }
    if (Object::Resolve(id) != c) return;
    auto& list = go->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
    orderDirty_ = true;
}

void World::FlushDestroys() {
    // Repeats until nothing is queued, so destroys requested by OnDisable or OnDestroy land in the
    // same flush. The swap keeps those additions away from the vector being walked.
    while (!destroyQueue_.empty()) {
        std::vector<ObjectId> queue;
        queue.swap(destroyQueue_);
        for (ObjectId id : queue) {
            Object* o = Object::Resolve(id);
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                DestroyObjectNow(go);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                DestroyComponentNow(c);
            }
        }
    }
}

void World::RunPendingStarts() {
    std::vector<ObjectId> pending;
    // Starts queued by a Start call go to the new list and wait for the next run.
    pending.swap(pendingStarts_);
    std::vector<Component*> live;
    for (ObjectId id : pending) {
        if (auto* c = static_cast<Component*>(Object::Resolve(id))) live.push_back(c);
    }
    std::stable_sort(live.begin(), live.end(),
                     [](const Component* a, const Component* b) { return a->executionOrder_ < b->executionOrder_; });
    // Back to ids after sorting: the raw pointers hold only until the first Start, which may
    // destroy other components.
    std::vector<ObjectId> ids;
    for (Component* c : live) ids.push_back(c->GetInstanceID());
    for (ObjectId id : ids) {
        auto* c = static_cast<Component*>(Object::Resolve(id));
        if (c == nullptr || c->started_) continue;
        // Cleared before the activity test, otherwise QueueStart would ignore the next enable and
        // Start would never come.
        c->startQueued_ = false;
        if (!c->activeEnabled_ || c->gameObject()->IsBeingDestroyed()) continue;  // requeued on next enable
        // Set before the call, so a Start that throws is not tried again.
        c->started_ = true;
        Call(c, "Start", [c] { c->Start(); });
    }
}

// Lists components scene by scene, depth first with parents before children. The stable sort by
// execution order then keeps that hierarchy order among equals.
void World::RebuildOrder() {
    ordered_.clear();
    std::vector<const GameObject*> stack;
    for (const auto& s : scenes_) {
        for (auto it = s->roots.rbegin(); it != s->roots.rend(); ++it) stack.push_back(it->get());
        while (!stack.empty()) {
            const GameObject* o = stack.back();
            stack.pop_back();
            for (const auto& c : o->components_) ordered_.push_back(c.get());
            for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
        }
    }
    std::stable_sort(ordered_.begin(), ordered_.end(),
                     [](const Component* a, const Component* b) { return a->executionOrder_ < b->executionOrder_; });
    orderedIds_.clear();
    for (const Component* c : ordered_) orderedIds_.push_back(c->GetInstanceID());
    // A new snapshot rather than a change of the old one: a walk holding the old one goes on
    // over the order it started with.
    auto snapshot = std::make_shared<OrderSnapshot>();
    snapshot->components = ordered_;
    snapshot->ids = orderedIds_;
    snapshot_ = std::move(snapshot);
    orderDirty_ = false;
    // One count for every world of the process, so no two orders share a number.
    static unsigned versions = 0;
    // Wraparound skips 0, so no order is ever numbered 0.
    if (++versions == 0) ++versions;
    orderVersion_ = versions;
}

const std::vector<Component*>& World::ComponentsInOrder() {
    if (orderDirty_) RebuildOrder();
    return ordered_;
}

unsigned World::orderVersion() {
    // Rebuilt first, so the number matches the list that ComponentsInOrder would return now.
    if (orderDirty_) RebuildOrder();
    return orderVersion_;
}

// Calls f on the started, active components of the current order, leaving out those whose
// unusedCallbacks_ contains the given bit.
template <class F>
void World::ForEachOrdered(unsigned char unusedMask, F&& f) {
    if (orderDirty_) RebuildOrder();
    // Work on the snapshot of this order: calls may add, remove or reorder components, which
    // makes a new one; what they add waits a frame.
    const std::shared_ptr<const OrderSnapshot> snapshot = snapshot_;
    const std::vector<Component*>& list = snapshot->components;
    const std::vector<ObjectId>& ids = snapshot->ids;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // A component destroyed earlier in the walk leaves a dangling pointer in the snapshot, so
        // its id is resolved before the pointer is used.
        if (Object::Resolve(ids[i]) != list[i]) continue;
        Component* c = list[i];
        if ((c->unusedCallbacks_ & unusedMask) != 0) continue;
        // The started_ test keeps frame callbacks from running ahead of Start. The flags are read
        // at each component's turn, so one disabled earlier in this walk is skipped.
        if (!c->started_ || !c->activeEnabled_ || c->gameObject()->IsBeingDestroyed()) continue;
        f(c);
    }
}

void World::RunFixedUpdate() {
    ForEachOrdered(Component::kUnusedFixedUpdate, [](Component* c) { Call(c, "FixedUpdate", [c] { c->FixedUpdate(); }); });
}
void World::RunUpdate() {
    ForEachOrdered(Component::kUnusedUpdate, [](Component* c) { Call(c, "Update", [c] { c->Update(); }); });
}
void World::RunLateUpdate() {
    ForEachOrdered(Component::kUnusedLateUpdate, [](Component* c) { Call(c, "LateUpdate", [c] { c->LateUpdate(); }); });
}

void World::SendApplicationPause(bool paused) {
    if (orderDirty_) RebuildOrder();
    // Copied because a callback may dirty the order and cause a rebuild, which clears orderedIds_.
    const std::vector<ObjectId> ids = orderedIds_;
    for (ObjectId id : ids) {
        auto* c = static_cast<Component*>(Object::Resolve(id));
        // Unlike the frame callbacks, this also reaches active components whose Start has not run
        // yet.
        if (c != nullptr && c->activeEnabled_) Call(c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
    }
}

void World::SendApplicationQuit() {
    if (orderDirty_) RebuildOrder();
    // A copy for the same reason as in SendApplicationPause; components destroyed by an earlier
    // quit handler resolve to null.
    const std::vector<ObjectId> ids = orderedIds_;
    for (ObjectId id : ids) {
        auto* c = static_cast<Component*>(Object::Resolve(id));
        if (c != nullptr && c->activeEnabled_) Call(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
    }
}

// Counts game objects in all scenes, inactive and keep-alive ones included. An explicit stack
// keeps deep hierarchies off the call stack, and the visiting order does not matter here.
std::size_t World::ObjectCount() const {
    std::size_t n = 0;
    std::vector<const GameObject*> stack;
    for (const auto& s : scenes_) {
        for (const auto& r : s->roots) stack.push_back(r.get());
    }
    while (!stack.empty()) {
        const GameObject* o = stack.back();
        stack.pop_back();
        ++n;
        for (const auto& c : o->children_) stack.push_back(c.get());
    }
    return n;
}

}  // namespace Engine
