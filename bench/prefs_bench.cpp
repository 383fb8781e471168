#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;

// A file-backed store in a fresh temporary directory for the life of one benchmark run.
class TempStore {
public:
    TempStore() {
        std::string pattern = (fs::temp_directory_path() / "prefs-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir_ = pattern;
        Engine::PlayerPrefs::Open(dir_.string());
    }
    ~TempStore() {
        Engine::PlayerPrefs::Close();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    TempStore(const TempStore&) = delete;
    TempStore& operator=(const TempStore&) = delete;

private:
    fs::path dir_;
};

struct Percentiles {
    double p50, p99, max;
};

Percentiles Of(std::vector<double>& micros) {
    std::sort(micros.begin(), micros.end());
    auto at = [&](double q) { return micros[static_cast<std::size_t>(q * static_cast<double>(micros.size() - 1))]; };
    return {at(0.50), at(0.99), micros.back()};
}

constexpr int kWritesPerFrame = 100;

double ThreadCpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) * 1e-3;
}

// Times every write on its own so the tail shows, not only the mean, with the end of a frame
// (the hand-over to the writer thread) after every kWritesPerFrame writes, timed apart: frames
// follow each other without pause, so a hand-over waits whenever the writer is still busy with
// the frame before. The percentiles are counters in microseconds.
template <class Write>
void MeasureWrites(benchmark::State& state, Write write) {
    TempStore store;
    if (!Engine::PlayerPrefs::IsPersistent()) {
        state.SkipWithError("the store did not open on disk");
        return;
    }
    std::vector<double> writes;
    std::vector<double> writesCpu;
    std::vector<double> frameEnds;
    int i = 0;
    for (auto _ : state) {
        const double cpuStart = ThreadCpuMicros();
        auto start = std::chrono::steady_clock::now();
        write(i++);
        auto end = std::chrono::steady_clock::now();
        writesCpu.push_back(ThreadCpuMicros() - cpuStart);
        writes.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        if (i % kWritesPerFrame == 0) {
            start = std::chrono::steady_clock::now();
            Engine::PlayerPrefs::CommitFrame();
            end = std::chrono::steady_clock::now();
            frameEnds.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        }
    }
    Engine::PlayerPrefs::Flush();
    const Percentiles w = Of(writes);
    state.counters["p50_us"] = w.p50;
    state.counters["p99_us"] = w.p99;
    state.counters["max_us"] = w.max;
    // The main thread's own processor time per write, which leaves out the time it waited for a
    // processor on a busy machine (the wall-clock figures above count that too).
    const Percentiles c = Of(writesCpu);
    state.counters["cpu_p99_us"] = c.p99;
    state.counters["cpu_max_us"] = c.max;
    if (!frameEnds.empty()) {
        const Percentiles f = Of(frameEnds);
        state.counters["frame_end_p99_us"] = f.p99;
        state.counters["frame_end_max_us"] = f.max;
    }
}

void BM_PrefsSetInt(benchmark::State& state) {
    MeasureWrites(state, [](int i) { Engine::PlayerPrefs::SetInt("AimAssistState", i & 1); });
}
BENCHMARK(BM_PrefsSetInt)->Iterations(100000)->Unit(benchmark::kMicrosecond);

void BM_PrefsSetRecord(benchmark::State& state) {
    // A player record of tens of KB, rewritten whole as the game does after each change.
    std::string record(30000, 'r');
    MeasureWrites(state, [&](int i) {
        record[static_cast<std::size_t>(i) % record.size()] = static_cast<char>('a' + i % 26);
        Engine::PlayerPrefs::SetString("RevaroPlayerData", record);
    });
}
BENCHMARK(BM_PrefsSetRecord)->Iterations(100000)->Unit(benchmark::kMicrosecond);

// A frame of mixed settings: a different key each write, so the writer has a hundred rows to
// store per frame.
void BM_PrefsSetManyKeys(benchmark::State& state) {
    MeasureWrites(state, [](int i) { Engine::PlayerPrefs::SetInt("key" + std::to_string(i % 1000), i); });
}
BENCHMARK(BM_PrefsSetManyKeys)->Iterations(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
