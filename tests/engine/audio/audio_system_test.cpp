/*
 * Runs the audio system against a recording backend that makes no sound, so both the handles' view
 * and the calls sent to the backend can be compared. Tests build short events, start them through
 * instances or one-shots, step the app's clock and check what still plays. Stepping matters:
 * sounds end, fades fall and an application pause takes hold as frames pass, whereas Start, an
 * immediate stop and a mute are checked without a step in between. The last test needs no fixture
 * because it creates two app runs one after the other.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/Debug.h"
#include "tests/support/TestApp.h"

using namespace Engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

AudioClipPtr Tone(const std::string& name, double seconds) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    // The sample count alone sets how long the clip lasts, and the constant value 1000 is mere
    // filler. The cast drops a fraction of a sample.
    c->samples.assign(static_cast<std::size_t>(seconds * c->sampleRate), 1000);
    return c;
}

// Builds an event around a fresh clip of the given length. The fade-out is in seconds and 0 means
// there is none, so a stop that allows fading still cuts such an event at once.
SoundEvent Event(const std::string& name, const char* bus, double seconds, bool loop = false, float fadeOut = 0.0f,
                 float volume = 1.0f) {
    SoundEvent e;
    e.path = "event:/" + name;
    e.clip = Tone(name, seconds);
    e.bus = bus;
    e.loop = loop;
    e.fadeOut = fadeOut;
    e.volume = volume;
    return e;
}

int CountOps(const NullAudioBackend& b, AudioCall::Op op) {
    return static_cast<int>(std::count_if(b.calls().begin(), b.calls().end(), [&](const AudioCall& c) { return c.op == op; }));
}

// Gives each test its own app and audio system. The system owns the backend, so rec is only a
// borrowed pointer, valid as long as the app keeps that system.
struct AudioFixture : ::testing::Test {
    Testing::TestApp app;
    NullAudioBackend* rec = nullptr;
    AudioSystem* audio = nullptr;
    AudioFixture() {
        auto b = std::make_unique<NullAudioBackend>();
        // The pointer must be taken before the move, since b is empty afterwards.
        rec = b.get();
        audio = static_cast<AudioSystem*>(app.app().AddSystem(std::make_unique<AudioSystem>(std::move(b))));
    }
};

}  // namespace

TEST_F(AudioFixture, SharedInstanceRestartsInsteadOfDoubling) {
    EventInstance shared = audio->CreateInstance(Event("score", kSfxBusPath, 1.0, false, 0.0f, 0.7f));
    ASSERT_TRUE(shared.isValid());
    EXPECT_FLOAT_EQ(shared.volume(), 0.7f);
    EXPECT_FALSE(shared.isPlaying());

    shared.Start();
    app.StepSeconds(0.5);
    shared.Start();  // half-way through: the same instance starts over
    EXPECT_EQ(rec->playingCount(), 1);
    EXPECT_EQ(CountOps(*rec, AudioCall::Op::Play), 2);
    EXPECT_EQ(CountOps(*rec, AudioCall::Op::Stop), 1);
    // Started over, it runs its whole length again from the second start.
    app.StepSeconds(0.9);
    EXPECT_TRUE(shared.isPlaying());
    app.StepSeconds(0.2);
    EXPECT_FALSE(shared.isPlaying());
    // A shared instance outlives its sound until it is released.
    EXPECT_TRUE(shared.isValid());
    shared.Start();
    EXPECT_TRUE(shared.isPlaying());
    shared.Stop(StopMode::Immediate);
    EXPECT_FALSE(shared.isPlaying());
    shared.Release();
    EXPECT_FALSE(shared.isValid());
    EXPECT_EQ(audio->instanceCount(), 0);
}

TEST_F(AudioFixture, OneShotsOverlapEachOtherAndTheSharedInstanceAndFreeThemselves) {
    const SoundEvent hit = Event("hit", kSfxBusPath, 0.3);
    EventInstance shared = audio->CreateInstance(hit);
    shared.Start();
    EventInstance a = audio->PlayOneShot(hit);
    app.StepSeconds(0.1);
    EventInstance b = audio->PlayOneShot(hit);
    EXPECT_NE(a, b);
    // One shared instance and two one-shots sound together; with no Stop recorded, none of them
    // cut another off.
    EXPECT_EQ(rec->playingCount(AudioBusId::Sfx), 3);
    EXPECT_EQ(CountOps(*rec, AudioCall::Op::Stop), 0);
    EXPECT_EQ(audio->instanceCount(), 3);

    // Now at 0.35 s: the two sounds begun at 0 ended at 0.3, while the one begun at 0.1 runs until
    // 0.4.
    app.StepSeconds(0.25);  // the first one-shot and the shared instance have played out
    EXPECT_FALSE(a.isValid());
    EXPECT_TRUE(b.isValid());
    EXPECT_TRUE(shared.isValid());
    app.StepSeconds(0.1);
    EXPECT_FALSE(b.isValid());
    EXPECT_EQ(audio->instanceCount(), 1);  // only the unreleased shared instance is kept
    EXPECT_EQ(rec->playingCount(), 0);
}

TEST_F(AudioFixture, LoopsPlayUntilStopped) {
    EventInstance loop = audio->CreateInstance(Event("tick", kSfxBusPath, 0.2, true));
    EventInstance once = audio->CreateInstance(Event("tock", kSfxBusPath, 0.2, false));
    loop.Start();
    once.Start();
    // Three seconds are fifteen lengths of the 0.2 s clip, so only a real loop can still be
    // playing.
    app.StepSeconds(3.0);
    EXPECT_TRUE(loop.isPlaying());
    EXPECT_FALSE(once.isPlaying());
    loop.Stop(StopMode::Immediate);
    EXPECT_FALSE(loop.isPlaying());
    EXPECT_EQ(rec->playingCount(), 0);
}

TEST_F(AudioFixture, BusStopFadesOverTheFadeLengthInRealTimeWhateverTheTimeScale) {
    // A time scale of 0 freezes game time, so any progress of the fade below has to come from real
    // time.
    app.time().setTimeScale(0.0f);
    EventInstance music = audio->CreateInstance(Event("menu", kMusicBusPath, 5.0, true, 1.0f, 0.8f));
    EventInstance sting = audio->CreateInstance(Event("sting", kMusicBusPath, 5.0, true, 0.0f));
    EventInstance sfx = audio->CreateInstance(Event("clock", kSfxBusPath, 5.0, true, 1.0f));
    music.Start();
    sting.Start();
    sfx.Start();
    app.Step(2);

    audio->GetBus(kMusicBusPath).StopAllEvents(StopMode::AllowFadeOut);
    EXPECT_FALSE(sting.isPlaying());  // no fade-out length: it stops at once
    EXPECT_TRUE(music.isPlaying());
    const int frames = app.StepSeconds(0.5);
    // The fade is linear over its 1 s and scales the instance's own volume: 30 frames of 1/60 s
    // would give 0.8 * (1 - 0.5) = 0.4.
    const float expected = 0.8f * static_cast<float>(1.0 - frames * kFrame);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_NEAR(music.audibleVolume(), expected, 1e-4f);
    // Relies on the last recorded backend call belonging to the music voice, the only one whose
    // level is still changing.
    EXPECT_NEAR(rec->audibleVolume(rec->calls().back().voice), expected, 1e-4f);
    EXPECT_FLOAT_EQ(music.volume(), 0.8f);  // the fade does not change the instance's own volume

    // It keeps falling, reaches nothing at the fade's end and stops there, not before.
    float last = music.audibleVolume();
    // The limit is frame 60.5: two frames before the fade plus 58.5 of its 60. The last pass
    // therefore starts at frame 60 and checks at 61, one frame before the fade ends, and the half
    // frame keeps rounding in the clock from adding or dropping a pass. The two steps after the
    // loop then cross the end.
    while (app.clock().Now() < 2.0 / 60.0 + 1.0 - 1.5 * kFrame) {
        app.Step(1);
        ASSERT_TRUE(music.isPlaying());
        EXPECT_LT(music.audibleVolume(), last);
        last = music.audibleVolume();
    }
    app.Step(2);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(music.audibleVolume(), 0.0f);
    // The other bus is untouched.
    EXPECT_TRUE(sfx.isPlaying());
    EXPECT_FLOAT_EQ(sfx.audibleVolume(), 1.0f);
    EXPECT_EQ(app.time().time(), 0.0);

    // Starting again after the fade plays at the full volume.
    music.Start();
    EXPECT_FLOAT_EQ(music.audibleVolume(), 0.8f);
}

TEST_F(AudioFixture, ImmediateStopCutsAFadeUnderWay) {
    EventInstance music = audio->CreateInstance(Event("menu", kMusicBusPath, 5.0, true, 2.0f));
    music.Start();
    music.Stop(StopMode::AllowFadeOut);
    // Only a quarter of the 2 s fade has run, so the sound is still audible when the immediate
    // stop arrives.
    app.StepSeconds(0.5);
    ASSERT_TRUE(music.isPlaying());
    audio->GetBus(kMusicBusPath).StopAllEvents(StopMode::Immediate);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(rec->playingCount(), 0);
}

TEST_F(AudioFixture, MutedBusSilencesItsVoicesOnlyAndUnmuteRestoresThem) {
    EventInstance music = audio->CreateInstance(Event("menu", kMusicBusPath, 5.0, true));
    EventInstance sfx = audio->CreateInstance(Event("tap", kSfxBusPath, 5.0, true));
    music.Start();
    sfx.Start();
    const AudioBus musicBus = audio->GetBus(kMusicBusPath);
    ASSERT_TRUE(musicBus.isValid());
    EXPECT_FALSE(audio->GetBus("bus:/Voices").isValid());

    // The mute acts on the bus level in the backend and leaves the instances' own volumes alone,
    // which is why a sound started during the mute is silent there yet reports 1.0 itself.
    musicBus.setMute(true);
    EXPECT_TRUE(musicBus.muted());
    EXPECT_FALSE(audio->GetBus(kSfxBusPath).muted());
    EXPECT_EQ(rec->busVolume(AudioBusId::Music), 0.0f);
    EXPECT_EQ(rec->busVolume(AudioBusId::Sfx), 1.0f);
    // Muted is not stopped: the music goes on silently and comes back where it is.
    app.StepSeconds(1.0);
    EXPECT_TRUE(music.isPlaying());
    EventInstance later = audio->PlayOneShot(Event("late", kMusicBusPath, 1.0));
    // Read straight after PlayOneShot, because it takes the voice from the latest backend call;
    // another audio call in between could put a different voice here.
    const AudioBackend::Voice lateVoice = rec->calls().back().voice;
    EXPECT_EQ(rec->audibleVolume(lateVoice), 0.0f);
    EXPECT_FLOAT_EQ(later.audibleVolume(), 1.0f);  // its own level is kept for the unmute

    musicBus.setMute(false);
    EXPECT_FALSE(musicBus.muted());
    EXPECT_EQ(rec->busVolume(AudioBusId::Music), 1.0f);
    EXPECT_FLOAT_EQ(rec->audibleVolume(lateVoice), 1.0f);
    EXPECT_TRUE(later.isPlaying());
}

TEST_F(AudioFixture, ApplicationPauseHoldsSoundsAndFadesUntilResumed) {
    EventInstance music = audio->CreateInstance(Event("menu", kMusicBusPath, 5.0, true, 1.0f));
    EventInstance shot = audio->PlayOneShot(Event("chest", kSfxBusPath, 0.5));
    music.Start();
    music.Stop(StopMode::AllowFadeOut);
    app.StepSeconds(0.25);
    const float before = music.audibleVolume();

    app.app().SetApplicationPaused(true);
    // The app passes the pause on during a step, so the checks need this one frame.
    app.Step(1);
    EXPECT_TRUE(rec->paused());
    EXPECT_TRUE(audio->paused());
    // Far longer than the 0.25 s left of the one-shot and the 0.75 s left of the fade, so either
    // would be over if it had not been held.
    app.StepSeconds(3.0);
    EXPECT_TRUE(shot.isValid());
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FLOAT_EQ(music.audibleVolume(), before);

    app.app().SetApplicationPaused(false);
    app.Step(1);
    EXPECT_FALSE(rec->paused());
    // Together with the step above this passes the 0.75 s the fade still had, and the one-shot's
    // 0.25 s with it.
    app.StepSeconds(0.8);
    EXPECT_FALSE(shot.isValid());
    EXPECT_FALSE(music.isPlaying());
}

TEST_F(AudioFixture, EventsWithoutASoundOrABusGiveInvalidInstancesThatDoNothing) {
    LogCapture log;
    SoundEvent noClip = Event("empty", kSfxBusPath, 1.0);
    noClip.clip = nullptr;
    const SoundEvent badBus = Event("lost", "bus:/Voices", 1.0);
    EventInstance a = audio->CreateInstance(noClip);
    EventInstance b = audio->PlayOneShot(badBus);
    EXPECT_FALSE(a.isValid());
    EXPECT_FALSE(b.isValid());
    EXPECT_TRUE(log.Contains("event:/empty"));
    EXPECT_TRUE(log.Contains("bus:/Voices"));
    // Calls on an invalid handle must be harmless: volume reads as 0, nothing reaches the backend
    // and no instance is counted.
    a.Start();
    a.setVolume(0.5f);
    EXPECT_FALSE(a.isPlaying());
    EXPECT_EQ(a.volume(), 0.0f);
    EXPECT_EQ(rec->calls().size(), 0u);
    EXPECT_EQ(audio->instanceCount(), 0);
}

TEST(AudioHandles, AHandleFromAnEndedRunIsInvalidInTheNext) {
    // Declared outside the block so that the handle outlives the app and system that made it.
    EventInstance kept;
    {
        Testing::TestApp first;
        auto* sys = static_cast<AudioSystem*>(first.app().AddSystem(std::make_unique<AudioSystem>(std::make_unique<NullAudioBackend>())));
        kept = sys->CreateInstance(Event("a", kSfxBusPath, 1.0));
        EXPECT_TRUE(kept.isValid());
    }
    EXPECT_FALSE(kept.isValid());
    Testing::TestApp second;
    auto* sys = static_cast<AudioSystem*>(second.app().AddSystem(std::make_unique<AudioSystem>(std::make_unique<NullAudioBackend>())));
    EventInstance fresh = sys->CreateInstance(Event("b", kSfxBusPath, 1.0));
    EXPECT_TRUE(fresh.isValid());
    EXPECT_FALSE(kept.isValid());
    // Both handles name the first instance of their own system, so an old handle matched by
    // position alone would start the new sound here.
    kept.Start();
    EXPECT_FALSE(fresh.isPlaying());
}
