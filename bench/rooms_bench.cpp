// The room service under load on loopback: how many rooms one server process holds, and how fast
// it relays a phone's aim updates to the other phone while it holds them. One real verivi-server
// with 1,000 or 10,000 idle rooms (made by a few clients and kept by their empty-room time-to-live,
// so the process holds them without one socket each) and 100 active pairs, beside one pair alone; the master of each pair
// sends ten aim updates a second through its player object, and the guest notes how long each took.
// Reported per run: p50 and p99 relay time, the server's processor time per relayed update (its
// user plus system time over the active phase), its processor share while only holding the idle
// rooms, and its resident memory.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/rooms/IRoomCallbacks.h"
#include "platform/rooms/RoomClient.h"
#include "tests/server/process/ServerProcess.h"

namespace {

using Clock = std::chrono::steady_clock;
using Platform::Rooms::RoomClient;

constexpr int kMakers = 25;
constexpr int kUpdatesPerSecond = 10;
constexpr int kThreads = 4;
constexpr double kActiveSeconds = 6.0;
constexpr const char* kAim = R"({"currentPunAction":1,"mousePos":{"x":-0.512,"y":1.25}})";

// Server processor time (user + system) in seconds, from /proc.
double CpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(in, line);
    const auto close = line.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream rest(line.substr(close + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) utime = std::stoull(field);
        if (i == 15) stime = std::stoull(field);
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double RssMegabytes(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (in >> key) {
        if (key == "VmRSS:") {
            double kb = 0;
            in >> kb;
            return kb / 1024.0;
        }
        std::getline(in, key);
    }
    return 0;
}

// One client with the events the bench waits for counted.
struct Peer : Platform::Rooms::IRoomCallbacks {
    RoomClient client;
    int ready = 0, joined = 0, left = 0, failed = 0, entered = 0;
    Peer() { client.AddCallbackTarget(*this); }
    ~Peer() override { client.RemoveCallbackTarget(*this); }
    void OnConnectedToMaster() override { ++ready; }
    void OnJoinedRoom() override { ++joined; }
    void OnLeftRoom() override { ++left; }
    void OnCreateRoomFailed(int, const std::string&) override { ++failed; }
    void OnJoinRoomFailed(int, const std::string&) override { ++failed; }
    void OnPlayerEnteredRoom(const Platform::Rooms::RoomPlayer&) override { ++entered; }
};

template <class F>
bool Pump(std::vector<std::unique_ptr<Peer>>& peers, F done, double seconds) {
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < end) {
        for (auto& p : peers) p->client.Service();
        if (done()) return true;
    }
    return done();
}

bool ConnectAll(std::vector<std::unique_ptr<Peer>>& peers, int port) {
    Platform::Rooms::RoomServiceSettings settings;
    settings.port = port;
    for (auto& p : peers) p->client.ConnectUsingSettings(settings);
    return Pump(peers, [&] { return std::all_of(peers.begin(), peers.end(), [](auto& p) { return p->ready > 0; }); }, 30);
}

Platform::Rooms::RoomOptions Options() {
    Platform::Rooms::RoomOptions options;
    options.customRoomProperties = {{"C0", 0}, {"C1", 9}};
    options.customRoomPropertiesForLobby = {"C0", "C1"};
    return options;
}

// `count` rooms that stay after their maker leaves, each made and left in turn by one of the makers.
bool MakeIdleRooms(std::vector<std::unique_ptr<Peer>>& makers, int count) {
    int made = 0;
    std::vector<int> stage(makers.size(), 0);  // 0 free, 1 creating, 2 leaving
    std::vector<int> target(makers.size(), 0);
    const auto end = Clock::now() + std::chrono::seconds(120);
    while (Clock::now() < end) {
        bool busy = false;
        for (std::size_t i = 0; i < makers.size(); ++i) {
            Peer& p = *makers[i];
            p.client.Service();
            if (stage[i] == 0 && made < count) {
                target[i] = p.joined + 1;
                p.client.CreateRoom("idle-" + std::to_string(made++), Options(), "myLobby");
                stage[i] = 1;
            } else if (stage[i] == 1 && p.joined >= target[i]) {
                p.client.SetEmptyRoomTtl(300000);
                target[i] = p.left + 1;
                p.client.LeaveRoom(false);
                stage[i] = 2;
            } else if (stage[i] == 2 && p.left >= target[i]) {
                stage[i] = 0;
            }
            busy = busy || stage[i] != 0;
            if (p.failed) return false;
        }
        if (made >= count && !busy) return true;
    }
    return false;
}

void BM_RelayWithIdleRooms(benchmark::State& state) {
    const int idleRooms = static_cast<int>(state.range(0));
    const int pairs = static_cast<int>(state.range(1));
    VeriviTest::TempDir dir;
    VeriviTest::ServerProcess server(dir.Path());
    if (!server.Started()) {
        state.SkipWithError("the server did not start");
        return;
    }
    std::vector<std::unique_ptr<Peer>> makers;
    for (int i = 0; i < kMakers; ++i) makers.push_back(std::make_unique<Peer>());
    if (!ConnectAll(makers, server.RoomsPort()) || (idleRooms > 0 && !MakeIdleRooms(makers, idleRooms))) {
        state.SkipWithError("could not make the idle rooms");
        return;
    }
    // Holding only the idle rooms.
    const double idleCpu0 = CpuSeconds(server.Pid());
    Pump(makers, [] { return false; }, 2.0);
    const double idleShare = (CpuSeconds(server.Pid()) - idleCpu0) / 2.0;

    std::vector<std::unique_ptr<Peer>> peers;
    for (int i = 0; i < 2 * pairs; ++i) peers.push_back(std::make_unique<Peer>());
    if (!ConnectAll(peers, server.RoomsPort())) {
        state.SkipWithError("the pairs could not connect");
        return;
    }
    for (int i = 0; i < pairs; ++i) peers[2 * i]->client.CreateRoom("pair-" + std::to_string(i), Options(), "myLobby");
    Pump(peers, [&] { for (int i = 0; i < pairs; ++i) if (!peers[2 * i]->joined) return false; return true; }, 30);
    for (int i = 0; i < pairs; ++i) peers[2 * i + 1]->client.JoinRoom("pair-" + std::to_string(i));
    const bool paired = Pump(peers, [&] {
        for (int i = 0; i < pairs; ++i) if (!peers[2 * i + 1]->joined || !peers[2 * i]->entered) return false;
        return true;
    }, 30);
    if (!paired) {
        state.SkipWithError("the pairs did not meet");
        return;
    }
    std::vector<int> views(pairs);
    // One list of relay times per pumping thread, each thread owning whole pairs, so a pass over
    // the clients stays short and the figures are the service's, not one thread's walk of 200 sockets.
    std::vector<std::vector<double>> latenciesUs(kThreads);
    for (int i = 0; i < pairs; ++i) {
        std::vector<double>& mine = latenciesUs[static_cast<std::size_t>(i % kThreads)];
        views[static_cast<std::size_t>(i)] = peers[2 * i]->client.Instantiate("PunOnlinePlayer");
        peers[2 * i + 1]->client.RegisterRpc(views[static_cast<std::size_t>(i)], "SetTrajectory",
            [&mine](const std::vector<Platform::Rooms::RoomValue>& args, const Platform::Rooms::RpcInfo&) {
                if (args.size() != 2) return;
                const auto* sent = std::get_if<std::string>(&args[1]);
                if (sent == nullptr) return;
                const auto now = Clock::now().time_since_epoch().count();
                mine.push_back(static_cast<double>(now - std::stoll(*sent)) / 1000.0);
            });
    }
    Pump(peers, [] { return false; }, 0.3);

    for (auto _ : state) {
        for (auto& list : latenciesUs) list.clear();
        const double cpu0 = CpuSeconds(server.Pid());
        const auto start = Clock::now();
        const int ticks = static_cast<int>(kActiveSeconds * kUpdatesPerSecond);
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                std::vector<Peer*> own;
                std::vector<int> mine;
                for (int i = t; i < pairs; i += kThreads) {
                    own.push_back(peers[2 * i].get());
                    own.push_back(peers[2 * i + 1].get());
                    mine.push_back(i);
                }
                const auto serve = [&] { for (Peer* p : own) p->client.Service(); };
                const auto period = std::chrono::duration<double>(1.0 / kUpdatesPerSecond);
                for (int tick = 0; tick < ticks; ++tick) {
                    const auto due = start + std::chrono::duration_cast<Clock::duration>(period * tick);
                    while (Clock::now() < due) serve();
                    for (int i : mine) {
                        const std::string stamp = std::to_string(Clock::now().time_since_epoch().count());
                        peers[2 * i]->client.Rpc(views[static_cast<std::size_t>(i)], "SetTrajectory",
                                                 Platform::Rooms::RpcTarget::Others, {std::string(kAim), stamp});
                        peers[2 * i]->client.Service();
                    }
                }
                const auto end = Clock::now() + std::chrono::seconds(5);
                const std::size_t expected = mine.size() * static_cast<std::size_t>(ticks);
                while (latenciesUs[static_cast<std::size_t>(t)].size() < expected && Clock::now() < end) serve();
            });
        }
        for (auto& thread : threads) thread.join();
        const double cpu = CpuSeconds(server.Pid()) - cpu0;
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        std::vector<double> all;
        for (const auto& list : latenciesUs) all.insert(all.end(), list.begin(), list.end());
        std::sort(all.begin(), all.end());
        const auto pick = [&](double q) { return all.empty() ? 0.0 : all[static_cast<std::size_t>(q * (all.size() - 1))]; };
        const double perMessage = all.empty() ? 0 : cpu * 1e6 / static_cast<double>(all.size());
        const double idlePerMessage = all.empty() ? 0 : idleShare * seconds * 1e6 / static_cast<double>(all.size());
        state.counters["rooms"] = idleRooms + pairs;
        state.counters["relayed"] = static_cast<double>(all.size());
        state.counters["sent"] = pairs * ticks;
        state.counters["p50_us"] = pick(0.50);
        state.counters["p99_us"] = pick(0.99);
        state.counters["server_cpu_us_per_msg"] = perMessage;
        state.counters["over_idle_us_per_msg"] = perMessage - idlePerMessage;
        state.counters["idle_cpu_share"] = idleShare;
        state.counters["server_rss_mb"] = RssMegabytes(server.Pid());
    }
}

// Idle rooms, active pairs; the single pair without idle rooms is the loopback's own floor.
BENCHMARK(BM_RelayWithIdleRooms)->Args({1000, 100})->Args({10000, 100})->Args({0, 1})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
