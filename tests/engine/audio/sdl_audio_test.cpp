/*
 * Exercises the real SDL mixer backend and the choice of backend at installation, using SDL's
 * driver variable instead of hardware. The first test plays a synthesised one-shot beside a muted
 * music loop and advances the audio system by hand while real time passes. The parameterised test
 * installs audio into an app and checks which backend was picked and whether the fallback was
 * logged.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/app/App.h"
#include "engine/audio/AudioInstall.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/audio/Synth.h"
#include "engine/log/Debug.h"
#include "tests/support/TestApp.h"

using namespace Engine;

// The real mixer on SDL's dummy device, which consumes audio in real time without hardware.
TEST(SdlAudio, PlaysASynthesisedClipOnTheDummyDeviceUntilItEnds) {
    // Must be set before the backend opens, since SDL picks its driver when audio is initialised.
    ASSERT_EQ(setenv("SDL_AUDIODRIVER", "dummy", 1), 0);
    std::string error;
    auto backend = SdlAudioBackend::Open(error);
    ASSERT_NE(backend, nullptr) << error;
    EXPECT_EQ(backend->driver(), "dummy");
    // Borrowed pointer: the audio system owns the backend after the move, so use it only while
    // audio is alive.
    SdlAudioBackend* mixer = backend.get();
    AudioSystem audio(std::move(backend));

    Synth::Chime chime;
    chime.length = 0.3f;
    SoundEvent e;
    e.path = "event:/test/chime";
    e.clip = Synth::Make(chime);
    EventInstance shot = audio.PlayOneShot(e);
    ASSERT_TRUE(shot.isValid());
    ASSERT_TRUE(shot.isPlaying());

    SoundEvent loop = e;
    loop.bus = kMusicBusPath;
    loop.loop = true;
    loop.clip = Synth::Make(Synth::MusicLoop{.bpm = 240.0f, .bars = 1});
    EventInstance music = audio.CreateInstance(loop);
    music.Start();
    audio.GetBus(kMusicBusPath).setMute(true);

    const auto start = std::chrono::steady_clock::now();
    // The device plays in real time, so the loop sleeps about as long as it advances. The 5 s
    // limit turns a sound that never ends into a failure instead of a hang.
    while (shot.isValid() && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        audio.Advance(0.01);
    }
    EXPECT_FALSE(shot.isValid()) << "the one-shot never finished";
    EXPECT_EQ(audio.instanceCount(), 1);
    // The loop (1 s) is still going after the one-shot's end.
    EXPECT_TRUE(music.isPlaying());
    music.Stop(StopMode::Immediate);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_FALSE(mixer->IsPlaying(0));
}

namespace {
// One run: the conditions it starts under, then the backend name and log result expected from
// them.
struct InstallCase {
    const char* name;
    bool headless;
    const char* driver;  // SDL_AUDIODRIVER for the run
    const char* backend;
    bool logged;  // a line says sound is off
};
class AudioInstall : public ::testing::TestWithParam<InstallCase> {};
}  // namespace

TEST_P(AudioInstall, PicksTheBackendForTheRun) {
    const InstallCase& c = GetParam();
    // The variable stays set for the whole process, so each case overwrites whatever the one
    // before it left.
    ASSERT_EQ(setenv("SDL_AUDIODRIVER", c.driver, 1), 0);
    // Has to exist before InstallAudio runs, or the line about the missing device would be missed.
    LogCapture log;
    AppOptions o;
    o.headless = c.headless;
    o.dataDir = ::testing::TempDir() + "verivi-audio-install";
    Testing::TestApp app(o);
    InstallAudio(app.app());
    auto* audio = app.app().FindSystem<AudioSystem>();
    ASSERT_NE(audio, nullptr);
    EXPECT_STREQ(audio->backend().name(), c.backend);
    EXPECT_EQ(log.Contains("no audio device could be opened"), c.logged);
    EXPECT_EQ(AudioSystem::Current(), audio);
}

// Headless and Window share a working driver, so the null backend in the first comes from the
// headless flag alone, without a log line. Only a window whose driver cannot open falls back and
// says so.
INSTANTIATE_TEST_SUITE_P(Runs, AudioInstall,
                         ::testing::Values(InstallCase{"Headless", true, "dummy", "null", false},
                                           InstallCase{"Window", false, "dummy", "SDL2_mixer", false},
                                           InstallCase{"WindowWithoutDevice", false, "no-such-driver", "null", true}),
                         [](const ::testing::TestParamInfo<InstallCase>& p) { return std::string(p.param.name); });
