/*
 * Holds the registered scenes, the requested loads and the loaded event in function-local statics
 * shared by the static methods. LoadSceneAsync only finds the entry and queues it with the current
 * frame. ProcessPendingLoads later hands each due load to Switch, which replaces the old scenes,
 * builds the new one and completes the operation its caller holds.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "engine/object/World.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {
struct Entry {
    std::string name;
    int buildIndex;
    SceneBuilder builder;
};

struct PendingLoad {
    // An index into Entries(), which stays valid because Register replaces entries in place or
    // appends, and nothing removes them.
    std::size_t entry;
    int requestFrame;
    std::shared_ptr<AsyncOperation> operation;
};

std::vector<Entry>& Entries() {
    static std::vector<Entry> e;
    return e;
}

std::vector<PendingLoad>& Pending() {
    static std::vector<PendingLoad> p;
    return p;
}

Event<Scene>& LoadedEvent() {
    static Event<Scene> e;
    return e;
}

std::shared_ptr<AsyncOperation> Queue(std::size_t entry) {
    auto op = std::make_shared<AsyncOperation>();
    Pending().push_back({entry, TimeKeeper::Current().currentFrame(), op});
    return op;
}

void Switch(const PendingLoad& load, const std::function<void()>& built) {
    World& world = World::Current();
    const Entry entry = Entries()[load.entry];  // a builder may register scenes
    // Handles are gathered first, so the walk does not run over a scene list that UnloadScene may
    // change.
    std::vector<int> old;
    for (const SceneRecord* s : world.Scenes()) {
        if (s->handle != world.keepAliveScene()) old.push_back(s->handle);
    }
    for (int h : old) world.UnloadScene(h);
    const int handle = world.CreateScene(entry.name, entry.buildIndex);
    // Set before the builder runs, so that GetActiveScene already gives the new scene there.
    world.SetActiveScene(handle);
    {
        // The scope closes before built is called, so the tree has had its creation pass by then.
        ConstructionScope construction;
        if (entry.builder) entry.builder();
    }
    if (built) built();
    load.operation->SetProgress(1.0f);
    LoadedEvent().Raise(Scene{handle, entry.name, entry.buildIndex});
    load.operation->Complete();
}
}  // namespace

void SceneManager::Register(std::string name, int buildIndex, SceneBuilder builder) {
    for (Entry& e : Entries()) {
        if (e.name == name) {
            e.buildIndex = buildIndex;
            e.builder = std::move(builder);
            return;
        }
    }
    Entries().push_back({std::move(name), buildIndex, std::move(builder)});
}

bool SceneManager::IsRegistered(const std::string& name) {
    return std::any_of(Entries().begin(), Entries().end(), [&](const Entry& e) { return e.name == name; });
}

std::vector<std::string> SceneManager::RegisteredNames() {
    std::vector<std::string> out;
    for (const Entry& e : Entries()) out.push_back(e.name);
    return out;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    for (std::size_t i = 0; i < Entries().size(); ++i) {
        if (Entries()[i].name == name) return Queue(i);
    }
    // A null operation is ready at once when awaited, so a routine that awaits a failed load goes
    // straight on.
    Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
    return nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    for (std::size_t i = 0; i < Entries().size(); ++i) {
        if (Entries()[i].buildIndex == buildIndex) return Queue(i);
    }
    Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
    return nullptr;
}

Scene SceneManager::GetActiveScene() {
    const World& world = World::Current();
    const SceneRecord* s = world.FindScene(world.activeScene());
    if (s == nullptr) return {};
    return {s->handle, s->name, s->buildIndex};
}

Event<Scene>& SceneManager::sceneLoaded() { return LoadedEvent(); }

void SceneManager::ProcessPendingLoads(const std::function<void()>& built) {
    const int frame = TimeKeeper::Current().frameCount();
    // Due loads leave the queue before the first switch, since builders and listeners may queue
    // more. A load asked for in frame 7 stays queued through frame 7 and is switched in from frame
    // 8 on; several due ones run in the order they were asked for.
    std::vector<PendingLoad> due;
    auto& pending = Pending();
    for (auto it = pending.begin(); it != pending.end();) {
        if (it->requestFrame < frame) {
            due.push_back(*it);
            it = pending.erase(it);
        } else {
            ++it;
        }
    }
    for (const PendingLoad& load : due) Switch(load, built);
}

// Registered scenes are kept for the next run.
void SceneManager::ResetRun() {
    Pending().clear();
    LoadedEvent().Clear();
}

}  // namespace Engine
