#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Event.h"
#include "engine/routine/AsyncOperation.h"

namespace Engine {

// A loaded scene as game code sees it.
struct Scene {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    bool IsValid() const { return handle != 0; }
};

// Builds a scene's object tree; runs inside one construction, so the whole tree gets its creation
// pass together once it is built.
using SceneBuilder = std::function<void()>;

// Scenes by name and build index, and their loading. A load asked for in one frame switches scenes
// in step 1 of a later frame: the old scenes' objects (all but keep-alive ones) are disabled and
// destroyed, the new tree is built and created, it becomes the active scene, the scene-loaded
// listeners run, and routines waiting on the load resume in that frame's routine step.
class SceneManager {
public:
    // The build's scene list; registering a name again replaces its builder.
    static void Register(std::string name, int buildIndex, SceneBuilder builder);
    static bool IsRegistered(const std::string& name);
    static std::vector<std::string> RegisteredNames();

    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static Scene GetActiveScene();

    // Called with the new scene after every load.
    static Event<Scene>& sceneLoaded();

    // Frame step 1: switches scenes whose load was asked for in an earlier frame; `built` runs
    // after each new scene's creation pass, before its loaded listeners.
    static void ProcessPendingLoads(const std::function<void()>& built = {});
    // Forgets pending loads and listeners of a finished run.
    static void ResetRun();
};

}  // namespace Engine
