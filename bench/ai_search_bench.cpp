// Cost of the bot's shot search on the fixture boards of the search's tests: each search runs from
// StartCalculation with frames stepped at 1/60 s. Reported per fixture: the frames to completion,
// batches and built candidates by batch kind, accepted candidates by shot kind, queries by type
// (in the label), the CPU of the search's routine step in its dearest frame and in all frames
// together (the time of a search whose frame waits cost nothing; the benchmark's time), and the
// dearest whole frame. The after-forced-shot case runs the mid-game search while two pucks roll.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "ai/search/AimBot.h"
#include "board/table/Coin.h"
#include "board/table/Verivi.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "tests/ai/support/SearchFixtures.h"

namespace {

using namespace Kovra::Verivi;

double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The routine step of a frame lies between the last update and the first late update.
struct StepMarks {
    double updatesDone = 0.0;
    double routinesDone = 0.0;
};

class AfterUpdates : public Engine::Component {
public:
    StepMarks* marks = nullptr;
    int ExecutionOrder() const override { return INT_MAX; }

protected:
    void Update() override { marks->updatesDone = ThreadCpuSeconds(); }
};

class BeforeLateUpdates : public Engine::Component {
public:
    StepMarks* marks = nullptr;
    int ExecutionOrder() const override { return INT_MIN; }

protected:
    void LateUpdate() override { marks->routinesDone = ThreadCpuSeconds(); }
};

struct Figures {
    int frames = 0;
    double searchPeakUs = 0.0;
    double searchTotalUs = 0.0;
    double framePeakUs = 0.0;
    AimBotStats stats;
};

void SetAssetsFolder() { setenv("VERIVI_ASSETS", VERIVI_BENCH_ASSETS, 0); }

Figures Measure(const AiTesting::SearchFixture& fixture, bool rolling) {
    AiTesting::BotSearchBoard b(fixture.variant);
    fixture.setUp(b);
    if (rolling) {
        // The forced shot still playing out: two pucks on their way.
        b.board().coins[1]->myRigidbody->AddForce(40.0f, Engine::Vector3{1, -1, 0}.normalized());
        b.board().coins[3]->myRigidbody->AddForce(30.0f, Engine::Vector3{-1, 0.5f, 0}.normalized());
    }
    StepMarks marks;
    auto* probes = Engine::GameObject::Create("Probes");
    probes->AddComponent<AfterUpdates>()->marks = &marks;
    probes->AddComponent<BeforeLateUpdates>()->marks = &marks;
    AimBot& bot = b.aimBot();
    bot.StartCalculation(nullptr, 1.0f);
    Figures figures;
    while (bot.RunningRoutineCount() > 0) {
        const double start = ThreadCpuSeconds();
        b.app().Step();
        const double frame = (ThreadCpuSeconds() - start) * 1e6;
        const double search = (marks.routinesDone - marks.updatesDone) * 1e6;
        ++figures.frames;
        figures.searchTotalUs += search;
        if (search > figures.searchPeakUs) figures.searchPeakUs = search;
        if (frame > figures.framePeakUs) figures.framePeakUs = frame;
    }
    figures.stats = bot.stats();
    return figures;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

template <class Array>
std::string Joined(const Array& values) {
    std::ostringstream out;
    for (std::size_t i = 0; i < values.size(); ++i) out << (i == 0 ? "" : "/") << values[i];
    return out.str();
}

void BM_Search(benchmark::State& state, const char* fixtureName, bool rolling) {
    SetAssetsFolder();
    Engine::Debug::SetEnabled(false);
    const AiTesting::SearchFixture& fixture = AiTesting::FixtureNamed(fixtureName);
    Figures last;
    std::vector<double> peaks;
    std::vector<double> framePeaks;
    for (auto _ : state) {
        last = Measure(fixture, rolling);
        state.SetIterationTime(last.searchTotalUs * 1e-6);
        peaks.push_back(last.searchPeakUs);
        framePeaks.push_back(last.framePeakUs);
    }
    Engine::Debug::SetEnabled(true);
    state.counters["frames"] = last.frames;
    // Other work on the machine only ever adds to a frame, so the median of the runs stands for
    // a frame's cost and the largest shows the spread.
    state.counters["search_peak_us"] = Median(peaks);
    state.counters["search_peak_max_us"] = *std::max_element(peaks.begin(), peaks.end());
    state.counters["frame_peak_us"] = Median(framePeaks);
    std::ostringstream label;
    label << "batches " << Joined(last.stats.batches) << " built " << Joined(last.stats.built) << " accepted "
          << Joined(last.stats.accepted) << " queries castAll/cast/overlap " << last.stats.castAll << '/'
          << last.stats.cast << '/' << last.stats.overlap;
    state.SetLabel(label.str());
}

}  // namespace

BENCHMARK_CAPTURE(BM_Search, opening_black_and_white, "opening_black_and_white", false)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_Search, sparse_mid_game, "sparse_mid_game", false)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_Search, opening_free_style, "opening_free_style", false)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_Search, after_forced_shot, "sparse_mid_game", true)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_Search, crowded_baseline, "crowded_baseline", false)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
