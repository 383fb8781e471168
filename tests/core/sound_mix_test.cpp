#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/SoundManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/TestApp.h"

namespace {

using namespace Kovra::Verivi;

void Wait(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

std::vector<std::int16_t> ReadSamples(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
    return samples;
}

// A break as the match sounds it, over the match music, with the game's sound table on the real
// mixer: SDL's disk device writes every mixed buffer to a file, in real time.
TEST(SoundMix, ABreakOverTheMatchMusicNeverReachesFullScale) {
    const std::string path = ::testing::TempDir() + "verivi-break-" + std::to_string(::getpid()) + ".raw";
    ASSERT_EQ(setenv("SDL_AUDIODRIVER", "disk", 1), 0);
    ASSERT_EQ(setenv("SDL_DISKAUDIOFILE", path.c_str(), 1), 0);
    Engine::PlayerPrefs::OpenInMemory();
    {
        Testing::TestApp app;
        std::string error;
        auto backend = Engine::SdlAudioBackend::Open(error);
        ASSERT_NE(backend, nullptr) << error;
        ASSERT_EQ(backend->driver(), "disk");
        app.app().AddSystem(std::make_unique<Engine::AudioSystem>(std::move(backend)));
        auto& world = Engine::World::Current();
        world.BeginConstruction();
        auto* sounds = Engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        sounds->soundDatas = SoundLibrary::BuildSoundTable();
        world.EndConstruction();
        app.Step();

        app.StepWith([sounds] { sounds->PlayMusic(SoundType::M_GAMEPLAY_L1); });
        Wait(200);
        app.StepWith([sounds] { sounds->PlaySound(SoundType::S_IMAPACT_STRIKER_RELEASE); });
        Wait(30);
        // The rack bursts: one overlapping knock a contact, the frame and the first pocket.
        for (int contact = 0; contact < 24; ++contact) {
            app.StepWith([sounds] { sounds->PlayNewSound(SoundType::S_IMAPACT_PUCK_PUCK_01); }, 0.004);
            Wait(4);
        }
        app.StepWith([sounds] {
            sounds->PlaySound(SoundType::S_IMAPACT_PUCK_WALL_01);
            sounds->PlaySound(SoundType::S_IMAPACT_PUCK_POCKET);
        });
        for (int frame = 0; frame < 40; ++frame) {
            Wait(15);
            app.Step();
        }
    }  // the device closes and the file is complete

    const std::vector<std::int16_t> mixed = ReadSamples(path);
    std::remove(path.c_str());
    ASSERT_GT(mixed.size(), 44100u) << "less than half a second was captured";
    int clipped = 0;
    int loudest = 0;
    for (std::int16_t s : mixed) {
        const int level = std::abs(static_cast<int>(s));
        loudest = std::max(loudest, level);
        clipped += level >= 32767;
    }
    EXPECT_EQ(clipped, 0) << "samples at full scale; loudest " << loudest;
    // The break is heard, not silenced to pass.
    EXPECT_GT(loudest, 32767 / 4);
}

}  // namespace
