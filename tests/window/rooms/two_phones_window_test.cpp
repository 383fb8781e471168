// Two phones, each a game process with its own window under one X server, find each other through
// the real room service and both load the match scene with the rack rotation and points the
// master chose.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "board/table/Verivi.h"
#include "core/DataManager.h"
#include "core/RoomData.h"
#include "core/RoomManager.h"
#include "engine/scene/SceneManager.h"
#include "flow/GameManager.h"
#include "online/NetworkManager.h"
#include "online/PunNetwork.h"
#include "rules/BaseVeriviGame.h"
#include "rules/MatchSetUp.h"
#include "tests/core/support/CoreWorld.h"
#include "tests/server/process/ServerProcess.h"
#include "tests/support/OnePhoneMatch.h"
#include "tests/support/WindowRun.h"

namespace {

using namespace Kovra::Verivi;
using RoomAction = PunRoomProperties::RoomAction;

// What one phone showed once the match had loaded on it.
struct Seen {
    bool reached = false;
    std::string scene;
    int rotation = -1;
    std::vector<int> points;
    int woodPixels = 0;
    std::string error;

    std::string Write() const {
        std::ostringstream out;
        out << reached << " " << (scene.empty() ? "-" : scene) << " " << rotation << " " << woodPixels << " " << points.size();
        for (int p : points) out << " " << p;
        out << "\n" << error << "\n";
        return out.str();
    }
    static Seen Read(const std::string& text) {
        Seen seen;
        std::istringstream in(text);
        std::size_t count = 0;
        in >> seen.reached >> seen.scene >> seen.rotation >> seen.woodPixels >> count;
        for (std::size_t i = 0; i < count && in; ++i) {
            int p = 0;
            in >> p;
            seen.points.push_back(p);
        }
        in >> std::ws;
        std::getline(in, seen.error);
        return seen;
    }
};

bool IsWood(Engine::Color32 c) {
    return (c.r > 170 && c.b > 90 && c.r - c.b > 55 && c.r - c.g > 18) ||
           (c.r > 150 && c.b > 90 && c.r - c.b > 35 && std::abs(c.r - c.g) < 14);
}

// One phone as the game runs it in a window: the scenes and shared objects of a run (the scene
// flow's manager makes the room layer), the player records with the authored rooms, black and white
// chosen in the first room, and the scene flow's start of a room match as the matchmaking screen
// calls it. The master signals `go` once it
// waits in its room; the guest starts when it hears it.
Seen RunPhone(bool master, int roomsPort, int goFd, const std::string& shot) {
    Seen seen;
    Testing::WindowRun window;
    if (const std::string why = window.Open(master ? "verivi master phone" : "verivi guest phone"); !why.empty()) {
        seen.error = why;
        return seen;
    }
    Testing::OnePhoneMatch run(*window.app);
    DataManager* data = Testing::MakeRecords();
    data->gameObject()->AddComponent<DDOL>();
    data->playerData.playerName = master ? "Master" : "Guest";
    data->revaroPlayerData.coins = 5000;
    auto* rooms = data->gameObject()->AddComponent<RoomManager>();
    if (auto table = RoomData::LoadFromAssets()) rooms->roomData = std::make_shared<RoomData>(*table);
    const RoomModel* room = rooms->GetRoomModel(0);
    GameManager& game = run.manager();
    PunNetwork* pun = NetworkManager::Instance ? NetworkManager::Instance->punNetwork.get() : nullptr;
    if (room == nullptr || pun == nullptr) {
        seen.error = "no room table or no room layer";
        return seen;
    }
    pun->serviceSettings.host = "127.0.0.1";
    pun->serviceSettings.port = roomsPort;
    // Long enough that the computer never stands in for the other phone here.
    *pun->waitForRealPlayer = {300, 301};

    if (!master) {
        char go = 0;
        if (read(goFd, &go, 1) != 1) {
            seen.error = "the master never signalled";
            return seen;
        }
    }
    window.app->StepWith([&] {
        game.SetOnlineGameType(VeriviGame::BLACK_AND_WHITE);
        data->currentSelectedRoom(*room);
        MatchSetUp::ForRoom(*game.currentVeriviGame, *room);
        game.pointsList.clear();
        game.FindOnlineMatch();
    });

    bool signalled = false;
    const auto loaded = [&] {
        if (pun->currentRoomAction != RoomAction::GENERATE_PLAYER || !Verivi::Instance) return false;
        // The guest has the master's list once it arrived; the master drew its own.
        return !game.pointsList.empty();
    };
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (int frame = 0; frame < 20000 && std::chrono::steady_clock::now() < end && !loaded(); ++frame) {
        window.app->Step();
        if (master && !signalled && Platform::Rooms::IRoomClient::Instance->InRoom()) {
            signalled = write(goFd, "g", 1) == 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    seen.reached = loaded();
    if (!seen.reached) {
        seen.error = "the match did not load; room action " + std::to_string(static_cast<int>(pun->currentRoomAction));
        return seen;
    }
    window.app->Step(20);
    seen.scene = Engine::SceneManager::GetActiveScene().name;
    seen.rotation = Verivi::Instance->coinRotation;
    seen.points = game.pointsList;
    const Engine::Image image = window.Shot(shot.c_str());
    for (int y = 0; y < image.height; y += 16)
        for (int x = 0; x < image.width; x += 16) seen.woodPixels += IsWood(image.at(x, y)) ? 1 : 0;
    return seen;
}

TEST(TwoPhones, MeetThroughTheServerAndBothLoadTheMatchSceneWithTheMastersRotationAndPoints) {
    VeriviTest::TempDir dir;
    VeriviTest::ServerProcess server(dir.Path());
    ASSERT_TRUE(server.Started());
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    const std::string guestFile = (dir.Path() / "guest.txt").string();
    const std::string guestShot = (dir.Path() / "guest.png").string();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The guest phone: its own process, its own window; it reports what it showed.
        close(go[1]);
        const Seen seen = RunPhone(false, server.RoomsPort(), go[0], guestShot);
        std::ofstream(guestFile) << seen.Write();
        _exit(0);
    }
    close(go[0]);
    const Seen master = RunPhone(true, server.RoomsPort(), go[1], (dir.Path() / "master.png").string());
    close(go[1]);
    int status = 0;
    pid_t done = 0;
    for (int i = 0; i < 600 && done == 0; ++i) {
        done = waitpid(child, &status, WNOHANG);
        if (done == 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (done == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    ASSERT_EQ(done, child) << "the guest phone did not finish";
    std::ifstream in(guestFile);
    std::stringstream text;
    text << in.rdbuf();
    const Seen guest = Seen::Read(text.str());

    ASSERT_TRUE(master.reached) << master.error;
    ASSERT_TRUE(guest.reached) << guest.error;
    for (const Seen* phone : {&master, &guest}) {
        EXPECT_EQ(phone->scene, "Gameplay_2D");
        EXPECT_GT(phone->woodPixels, 200) << "the board shows";
    }
    EXPECT_EQ(guest.rotation, master.rotation) << "the guest racks with the master's rotation";
    EXPECT_EQ(guest.points, master.points) << "and the master's points";
    EXPECT_FALSE(master.points.empty());
}

}  // namespace
