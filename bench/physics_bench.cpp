// Cost of the board physics: one fixed step of a full board in motion, and a break shot to rest.
#include <benchmark/benchmark.h>

#include "tests/board/physics/support/TraceScenarios.h"

namespace {

using physics_test::TraceBoard;

void Break(TraceBoard& board) {
    board.Rack();
    auto& striker = board.AddStriker(0, 0.0f, -3.4f);
    board.Shoot(striker, 1.0f, {0.0f, 1.0f, 0.0f});
}

void BM_BreakShotToRest(benchmark::State& state) {
    int steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto board = std::make_unique<TraceBoard>();
        Break(*board);
        state.ResumeTiming();
        steps = board->RunToRest(2000);
        benchmark::DoNotOptimize(steps);
        state.PauseTiming();
        board.reset();
        state.ResumeTiming();
    }
    state.counters["steps"] = steps;
}

// The steps of a break, timed one by one: the full board, most of it moving.
void BM_FixedStepFullBoard(benchmark::State& state) {
    std::unique_ptr<TraceBoard> board;
    int stepsInShot = 0;
    for (auto _ : state) {
        if (board == nullptr || stepsInShot >= 60) {
            state.PauseTiming();
            board = std::make_unique<TraceBoard>();
            Break(*board);
            stepsInShot = 0;
            state.ResumeTiming();
        }
        board->Step();
        ++stepsInShot;
    }
}

}  // namespace

BENCHMARK(BM_BreakShotToRest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FixedStepFullBoard)->Unit(benchmark::kMicrosecond);
