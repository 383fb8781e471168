#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/FrameSystem.h"
#include "engine/object/World.h"
#include "engine/routine/Scheduler.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace Engine {

// How a run was asked to go, from the command line.
struct AppOptions {
    bool headless = false;
    int frames = -1;  // stop after this many frames; -1 runs until quit
    std::string screenshot;
    std::string dataDir;
    std::string server = "127.0.0.1";
    int width = 540;
    int height = 960;
    bool help = false;
    // Developer builds only: the rule variant's name of a two-player match on one phone to start
    // instead of the menus; empty for the normal start. The game checks the name, not this layer.
    std::string devMatch;
    // Developer builds only, with devMatch: the computer's level (EASY, MEDIUM, HARD or
    // FAKE_ONLINE) of a match against it instead; empty for two players on one phone.
    std::string vsComputer;
    // Developer builds only: a developer scene to load instead of the menus; empty for the normal
    // start. The game checks the name, not this layer.
    std::string devScene;
};

// Reads the command line; on a bad argument returns nothing and sets `error`.
std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error);
std::string AppUsage();

// One run of the engine: the world of objects, the clocks, the routines and the frame systems,
// stepped frame by frame in the engine's order.
class App {
public:
    // Uses `clock` for real time when given (tests), otherwise the system's.
    explicit App(AppOptions options, const Clock* clock = nullptr);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    static App* Current();

    const AppOptions& options() const { return options_; }
    World& world() { return *world_; }
    TimeKeeper& time() { return *time_; }
    Scheduler& scheduler() { return *scheduler_; }

    // Systems take their turns in the order they were added.
    FrameSystem* AddSystem(std::unique_ptr<FrameSystem> system);
    template <class T>
    T* FindSystem() const {
        for (const auto& s : systems_) {
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        }
        return nullptr;
    }

    // Runs one frame in the engine's order.
    void RunFrame();
    // Runs frames until Quit or until the frame limit of the options; returns the exit code.
    int Run();
    // Ends the run after the current frame; the quit message reaches components first.
    void Quit();
    bool quitting() const { return quitRequested_; }
    // The application going to the background and back (delivered in step 1 of the next frame).
    void SetApplicationPaused(bool paused);
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // $XDG_DATA_HOME/verivi, or ~/.local/share/verivi.
    static std::string DefaultDataDir();

private:
    void OpenSettings();
    void DeliverPause();
    void Pace(double frameStart);

    AppOptions options_;
    App* previous_ = nullptr;
    std::unique_ptr<SystemClock> systemClock_;
    const Clock* clock_;
    std::unique_ptr<TimeKeeper> time_;
    std::unique_ptr<World> world_;
    std::unique_ptr<Scheduler> scheduler_;
    std::vector<std::unique_ptr<FrameSystem>> systems_;
    std::optional<bool> pendingPause_;
    bool quitRequested_ = false;
    bool quitDelivered_ = false;
    int targetFrameRate_ = 60;
};

}  // namespace Engine
