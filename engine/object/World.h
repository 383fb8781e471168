#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"

namespace Engine {

// One loaded scene's objects. The keep-alive scene holds objects that survive scene loads.
struct SceneRecord {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    std::vector<std::unique_ptr<GameObject>> roots;
};

// Every live game object of a run, the scenes that own them, and the lifecycle machinery: creation
// passes, the Start queue, the ordered update lists, deferred destroys and application messages.
// One world is current at a time (the app's, or a test's); constructing one makes it current and
// destroying it restores the one before.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();

    // Scenes.
    int CreateScene(std::string name, int buildIndex);
    // Disables and destroys every object of the scene, then forgets the scene.
    void UnloadScene(int handle);
    const SceneRecord* FindScene(int handle) const;
    std::vector<const SceneRecord*> Scenes() const;
    int activeScene() const { return activeScene_; }
    void SetActiveScene(int handle) { activeScene_ = handle; }
    int keepAliveScene() const { return keepAliveScene_; }
    // Moves the object's root into the keep-alive scene.
    void MarkKeepAlive(GameObject* object);

    // Construction: while at least one construction is open, new objects and components get no
    // lifecycle calls; closing the last one runs one creation pass over everything touched, in
    // execution order, then hierarchy order, then component order.
    void BeginConstruction();
    void EndConstruction();

    // Frame phases, called by the app loop.
    void RunPendingStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void FlushDestroys();
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

    // Every component of the world in update order; for systems that walk components (renderers,
    // trigger areas). Rebuilt lazily after the hierarchy changes.
    const std::vector<Component*>& ComponentsInOrder();
    // Changes whenever ComponentsInOrder does, and differs between worlds: what was derived from
    // the order under one number holds while this still gives it.
    unsigned orderVersion();
    std::size_t ObjectCount() const;

    // Used by GameObject, Component and Transform.
    void AddObject(std::unique_ptr<GameObject> object, GameObject* parent);
    void Reparent(GameObject* object, GameObject* newParent);
    int SiblingIndex(const GameObject* object) const;
    void SetSiblingIndex(GameObject* object, int index);
    void OnComponentAdded(Component* component);
    void OnActiveChanged(GameObject* object, bool wasActiveInHierarchy);
    void OnEnabledChanged(Component* component);
    void QueueDestroy(Object* object);
    void DestroyObjectNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    void MarkOrderDirty() { orderDirty_ = true; }

private:
    std::vector<std::unique_ptr<GameObject>>& ContainerOf(const GameObject* object);
    std::unique_ptr<GameObject> Detach(GameObject* object);
    void RunCreationPass(std::vector<Component*> components);
    void CollectSubtree(GameObject* object, std::vector<Component*>& out) const;
    void DeactivateSubtree(GameObject* object);
    void QueueStart(Component* component);
    void RebuildOrder();
    // Every started, active and enabled component whose class has not shown that it leaves the
    // callback of `unusedMask` alone.
    template <class F>
    void ForEachOrdered(unsigned char unusedMask, F&& f);

    World* previous_ = nullptr;
    std::vector<std::unique_ptr<SceneRecord>> scenes_;
    int nextSceneHandle_ = 1;
    int keepAliveScene_ = 0;
    int activeScene_ = 0;
    int constructionDepth_ = 0;
    std::vector<ObjectId> touched_;
    std::vector<ObjectId> pendingStarts_;
    std::vector<ObjectId> destroyQueue_;
    bool orderDirty_ = true;
    std::vector<Component*> ordered_;
    std::vector<ObjectId> orderedIds_;
    unsigned orderVersion_ = 0;
    // The same order, unchanged once made, for the update walks to share without a copy each.
    struct OrderSnapshot {
        std::vector<Component*> components;
        std::vector<ObjectId> ids;
    };
    std::shared_ptr<const OrderSnapshot> snapshot_;
};

// Opens a construction for the lifetime of the guard; see World::BeginConstruction.
class ConstructionScope {
public:
    ConstructionScope() { World::Current().BeginConstruction(); }
    ~ConstructionScope() { World::Current().EndConstruction(); }
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
};

}  // namespace Engine
