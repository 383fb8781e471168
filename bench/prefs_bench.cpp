#include <benchmark/benchmark.h>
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

// Times every write on its own so the tail shows, not only the mean; the percentiles are counters
// in microseconds.
template <class Write>
void MeasureWrites(benchmark::State& state, Write write) {
    TempStore store;
    if (!Engine::PlayerPrefs::IsPersistent()) {
        state.SkipWithError("the store did not open on disk");
        return;
    }
    std::vector<double> micros;
    int i = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        write(i++);
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(micros.begin(), micros.end());
    auto at = [&](double q) { return micros[static_cast<std::size_t>(q * static_cast<double>(micros.size() - 1))]; };
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = micros.back();
}

void BM_PrefsSetInt(benchmark::State& state) {
    MeasureWrites(state, [](int i) { Engine::PlayerPrefs::SetInt("AimAssistState", i & 1); });
}
BENCHMARK(BM_PrefsSetInt)->Iterations(20000)->Unit(benchmark::kMicrosecond);

void BM_PrefsSetRecord(benchmark::State& state) {
    // A player record of tens of KB, rewritten whole as the game does after each change.
    std::string record(30000, 'r');
    MeasureWrites(state, [&](int i) {
        record[static_cast<std::size_t>(i) % record.size()] = static_cast<char>('a' + i % 26);
        Engine::PlayerPrefs::SetString("RevaroPlayerData", record);
    });
}
BENCHMARK(BM_PrefsSetRecord)->Iterations(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
