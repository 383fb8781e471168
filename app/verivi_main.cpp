/*
 * Starts the game client. The arguments are parsed and checked before an App exists, and a bad one
 * ends the program with exit code 2. The App then gets its presentation, audio, interface and
 * animation systems, and the scenes are registered ahead of the loads that ask for them by name or
 * index. Run's result becomes the exit code. Developer builds can open a developer scene or match
 * in place of scene 0.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "core/net/ServiceAddress.h"
#include "engine/anim/Animation.h"
#include "engine/app/App.h"
#include "engine/audio/AudioInstall.h"
#include "engine/log/Debug.h"
#include "engine/render/Presentation.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/InterfaceSystems.h"
#include "scenes/DeveloperMatch.h"
#include "scenes/GameScenes.h"
#ifdef VERIVI_DEVELOPER
#include "menus/showcase/AnimationKitScene.h"
#endif

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = Engine::ParseAppOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "verivi: %s\n%s", error.c_str(), Engine::AppUsage().c_str());
        return 2;
    }
    // Asked-for help goes to standard output with exit code 0, while the same text after a parse
    // error goes to standard error with exit code 2.
    if (options->help) {
        std::fputs(Engine::AppUsage().c_str(), stdout);
        return 0;
    }
    // Every address the game uses (status file, remote configuration, accounts, social) is on this host.
    if (!Kovra::Verivi::ServiceAddress::SetHost(options->server)) {
        std::fprintf(stderr, "verivi: --server takes HOST or HOST:PORT, not '%s'\n", options->server.c_str());
        return 2;
    }
#ifdef VERIVI_DEVELOPER
    // Refused before a window opens.
    if (!options->devScene.empty() && options->devScene != Kovra::Verivi::Showcase::SCENE_NAME) {
        std::fprintf(stderr, "verivi: --dev-scene: no developer scene is named '%s' (there is %s)\n", options->devScene.c_str(),
                     Kovra::Verivi::Showcase::SCENE_NAME);
        return 2;
    }
    if (!options->devMatch.empty()) {
        if (auto refused = Scenes::DeveloperMatchRefusal(options->devMatch, options->vsComputer)) {
            std::fprintf(stderr, "verivi: --dev-match: %s\n", refused->c_str());
            return 2;
        }
    }
#endif
    Engine::App app(*options);
    Engine::InstallPresentation(app);
    Engine::InstallAudio(app);
    Engine::InstallInterface(app);  // after the presentation: the UI draws into its canvas
    app.AddSystem(std::make_unique<Engine::AnimationSystem>());
    Scenes::RegisterAll();
#ifdef VERIVI_DEVELOPER
    Engine::SceneManager::Register(Kovra::Verivi::Showcase::SCENE_NAME, Kovra::Verivi::Showcase::BUILD_INDEX,
                                   Kovra::Verivi::Showcase::BuildAnimationKitScene);
    // A developer scene wins over a developer match when both are given, and returning here keeps
    // scene 0 from being requested as well.
    if (!options->devScene.empty()) {
        Engine::SceneManager::LoadSceneAsync(options->devScene);
        return app.Run();
    }
    if (!options->devMatch.empty()) {
        // Starting can be refused even though the earlier check passed, so Run is reached only
        // without a refusal.
        if (auto refused = Scenes::StartDeveloperMatch(options->devMatch, options->vsComputer)) {
            std::fprintf(stderr, "verivi: --dev-match: %s\n", refused->c_str());
            return 2;
        }
        return app.Run();
    }
#endif
    Engine::SceneManager::LoadSceneAsync(0);
    return app.Run();
}
