#include "engine/app/App.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/app/MainThreadQueue.h"
#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

namespace {
App* g_current = nullptr;
}

App::App(AppOptions options, const Clock* clock) : options_(std::move(options)), previous_(g_current) {
    if (clock == nullptr) {
        systemClock_ = std::make_unique<SystemClock>();
        clock = systemClock_.get();
    }
    clock_ = clock;
    time_ = std::make_unique<TimeKeeper>(*clock_);
    scheduler_ = std::make_unique<Scheduler>();
    world_ = std::make_unique<World>();
    g_current = this;
    OpenSettings();
}

std::string App::DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') return std::string(xdg) + "/verivi";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return std::string(home) + "/.local/share/verivi";
    return ".verivi";
}

void App::OpenSettings() {
    // A headless run keeps settings in memory unless a data directory was named.
    if (options_.headless && options_.dataDir.empty()) {
        PlayerPrefs::OpenInMemory();
        return;
    }
    const std::string dir = options_.dataDir.empty() ? DefaultDataDir() : options_.dataDir;
    PlayerPrefs::Open(dir);  // on failure it logs why and keeps this run's settings in memory
}

App::~App() {
    // Objects first (their last calls may still touch routines and time), then routines, then clocks.
    systems_.clear();
    world_.reset();
    scheduler_.reset();
    SceneManager::ResetRun();
    time_.reset();
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    g_current = previous_;
}

App* App::Current() { return g_current; }

FrameSystem* App::AddSystem(std::unique_ptr<FrameSystem> system) {
    systems_.push_back(std::move(system));
    return systems_.back().get();
}

void App::SetApplicationPaused(bool paused) { pendingPause_ = paused; }

void App::DeliverPause() {
    if (!pendingPause_) return;
    const bool paused = *pendingPause_;
    pendingPause_.reset();
    if (paused == time_->paused()) return;
    time_->SetPaused(paused);
    world_->SendApplicationPause(paused);
}

void App::RunFrame() {
    // 1. Platform events and input, work handed over by other threads, application messages, scene switches.
    time_->OpenFrame();
    for (auto& s : systems_) s->PollEvents();
    MainThreadQueue::Drain();
    DeliverPause();
    SceneManager::ProcessPendingLoads([this] {
        for (auto& s : systems_) s->SceneBuilt();
    });
    // 2. Time.
    time_->BeginFrame();
    // 3. Pending starts.
    world_->RunPendingStarts();
    // 4. Fixed steps: fixed updates in execution order, then trigger areas, then fixed-step waits.
    while (time_->BeginFixedStep()) {
        world_->RunFixedUpdate();
        for (auto& s : systems_) s->AfterFixedUpdate();
        scheduler_->AfterFixedStep();
        time_->EndFixedStep();
    }
    // 5. Pointer and UI events.
    for (auto& s : systems_) s->DispatchEvents();
    // 6. Update.
    world_->RunUpdate();
    // 7. Routines.
    scheduler_->ResumeFrameWaits();
    // 8. Animators.
    for (auto& s : systems_) s->Animate();
    // 9. Late update.
    world_->RunLateUpdate();
    // 10. Destroys, layout, render, end-of-frame waits, destroys again, next frame.
    world_->FlushDestroys();
    for (auto& s : systems_) s->Layout();
    for (auto& s : systems_) s->Render();
    scheduler_->AfterRender();
    world_->FlushDestroys();
    time_->EndFrame();
    // The frame's settings go to the disk while the next frame runs.
    PlayerPrefs::CommitFrame();
}

void App::Quit() { quitRequested_ = true; }

void App::Pace(double frameStart) {
    if (options_.headless || targetFrameRate_ <= 0 || systemClock_ == nullptr) return;
    const double budget = 1.0 / targetFrameRate_;
    const double spent = clock_->Now() - frameStart;
    if (spent < budget) std::this_thread::sleep_for(std::chrono::duration<double>(budget - spent));
}

int App::Run() {
    int frames = 0;
    while (!quitRequested_ && (options_.frames < 0 || frames < options_.frames)) {
        const double start = clock_->Now();
        RunFrame();
        ++frames;
        Pace(start);
    }
    if (!quitDelivered_) {
        quitDelivered_ = true;
        world_->SendApplicationQuit();
    }
    return 0;
}

}  // namespace Engine
