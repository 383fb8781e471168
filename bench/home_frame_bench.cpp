// The home screen as the menu scene builds it, in the headless presentation (layout and the draws
// recorded): one frame while the page row glides, two coin count-ups run and a ten-icon gem flight
// is in the air; and the load of the screen up to its first frame.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "core/DataManager.h"
#include "engine/anim/Animation.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/render/Presentation.h"
#include "engine/ui/InterfaceSystems.h"
#include "menus/HomePrefabs.h"
#include "menus/popups/PopupManager.h"
#include "tests/support/TestApp.h"

namespace {

using namespace Kovra::Verivi;

struct HomeRun {
    Testing::TestApp run;
    PopupManager* popups = nullptr;
    DataManager* data = nullptr;
    Prefabs::HomeScreen screen;

    HomeRun() {
        setenv("VERIVI_ASSETS", VERIVI_BENCH_ASSETS, 0);
        Engine::InstallPresentation(run.app());
        Engine::InstallInterface(run.app());
        run.app().AddSystem(std::make_unique<Engine::AnimationSystem>());
        {
            // Built in one construction, as the scene loader builds a scene: each object wakes
            // once it is whole.
            Engine::ConstructionScope construction;
            popups = PopupManager::Create();
            data = Engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
            // No level-up waits: the popup below is opened by hand.
            data->revaroPlayerData.previousXpLevel = data->revaroPlayerData.xpLevel;
            screen = Prefabs::CreateHomeScreen(nullptr);
        }
        screen.mainView->ShowView();
    }
};

// Every 30 frames: a tab two pages away starts a glide, the coins change twice (two overlapping
// 1 s count-ups) and the gems take off again, so all three are always running.
void BM_HomeFrameDuringGlideCountUpsAndFlight(benchmark::State& state) {
    HomeRun home;
    home.run.Step(90);
    home.screen.levelUpView->ShowView(2, 10);
    home.run.Step(60);
    CoinCollectAnimation* flight = home.screen.levelUpView->gemsCollectAnimation.get();
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 30 == 0) {
            home.screen.bottomBar->OnTabClick((frame / 30) % 2 == 0 ? 0 : 4);
            for (int c = 0; c < 2; ++c) {
                home.data->revaroPlayerData.coins += 250;
                home.screen.topbar->SetData();
            }
            flight->PlayMove(nullptr);
        }
        home.run.Step(1);
    }
    state.SetItemsProcessed(state.iterations());
}

// From nothing to the first drawn frame of the home page: the objects, the painting of their
// pictures (a first load of the run paints them all) and the layout.
void BM_LoadToTheFirstHomeFrame(benchmark::State& state) {
    for (auto _ : state) {
        HomeRun home;
        home.run.Step(1);
        benchmark::DoNotOptimize(home.screen.homeView->IsShown());
    }
}

}  // namespace

BENCHMARK(BM_HomeFrameDuringGlideCountUpsAndFlight)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadToTheFirstHomeFrame)->Unit(benchmark::kMillisecond)->Iterations(10);
