/*
 * Checks the sound list, the table built from it, and the manager that plays that table. The Sound
 * fixture runs the manager over a null audio backend that records calls, so the tests read plays,
 * bus volumes and playing counts from the record and from the manager's own instances. A manager
 * receives its rows inside the construction bracket, and any stored switch has to be written
 * before that. Fades and clip endings need stepped time. The last test leaves audio aside and
 * swaps the device backend to see what the vibration switch lets through.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/SoundManager.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSystem.h"
#include "engine/glue/Device.h"
#include "engine/log/Debug.h"
#include "engine/glue/HeadlessDevice.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/TestApp.h"

namespace {

using namespace Kovra::Verivi;
using Engine::AudioBusId;
using Engine::PlayerPrefs;

// The list as the sound Part gives it, in order from 0.
const std::vector<std::string> kExpectedNames = {
    "M_DEFEAT", "M_GAMEPLAY_L1", "M_GAMEPLAY_L2", "M_GAMEPLAY_TENSION", "M_MAIN_MENU", "M_VICTORY",
    "S_GP_AMINING_SWIPE", "S_GP_CLOCK_TICK", "S_GP_FOUL", "S_GP_MESSAGE", "S_GP_QUEEN_COVER", "S_GP_QUEEN_FAIL",
    "S_GP_REMACTH", "S_GP_SCORE", "S_GP_SCORE_QUEEN", "S_GP_TABLE_TURNAMNET", "S_GP_TOKEN_DRAG",
    "S_IMAPACT_PUCK_POCKET", "S_IMAPACT_PUCK_PUCK_01", "S_IMAPACT_PUCK_PUCK_02", "S_IMAPACT_PUCK_PUCK_03",
    "S_IMAPACT_PUCK_PUCK_04", "S_IMAPACT_PUCK_PUCK_05", "S_IMAPACT_PUCK_PUCK_06", "S_IMAPACT_PUCK_PUCK_07",
    "S_IMAPACT_PUCK_PUCK_08", "S_IMAPACT_PUCK_WALL_01", "S_IMAPACT_PUCK_WALL_02", "S_IMAPACT_PUCK_WALL_03",
    "S_IMAPACT_PUCK_WALL_04", "S_IMAPACT_PUCK_WALL_05", "S_IMAPACT_PUCK_WALL_06", "S_IMAPACT_PUCK_WALL_07",
    "S_IMAPACT_PUCK_WALL_08", "S_IMPACT_WRONG_POCKET", "S_IMAPACT_STRIKER_MOVEMENT_01",
    "S_IMAPACT_STRIKER_MOVEMENT_02", "S_IMAPACT_STRIKER_PLACE", "S_IMAPACT_STRIKER_RELEASE", "S_UI_ARROW",
    "S_UI_BOX_DROP", "S_UI_BOX_OPEN", "S_UI_BOX_UP", "S_UI_BRONZE_OPEN", "S_UI_BUTTON_CLOSE",
    "S_UI_BUTTON_DEFAULT", "S_UI_CARD_AWARD", "S_UI_CARD_DEDY", "S_UI_CARD_SELECT", "S_UI_COIN_COUNT",
    "S_UI_COIN_DROPPING", "S_UI_COIN_DROPPING_BACK", "S_UI_COIN_SELECT", "S_UI_FIREWORKS", "S_UI_KEY_GET",
    "S_UI_OPPONENT_FINDING", "S_UI_OPPONENT_FOUND", "S_UI_PLAYERS_APPEARS", "S_UI_PRICE_SELECT", "S_UI_REMATCH",
    "S_UI_TAB", "S_UI_VS", "S_UI_WINNER", "S_UI_WINNER_NEW", "S_UI_LOSER_NEW", "S_SIX", "S_SUPER_AIM",
    "S_AWESOME", "S_EXCELLENT", "S_GODLIKE", "HOTPLATE_MUSIC", "CARD_DISTRIBUTION", "CARD_FLIP", "WICKET",
    "HALF_CENTURY", "CENTURY", "WIN", "LOOSE"};

// The numbers are pinned as well as the names, because a type inserted in the middle would shift
// each one after it. The 78 names fill 0 to 77, so 78 is the first number outside the list and
// must read as empty text.
TEST(SoundTypes, EveryNameAtItsNumber) {
    ASSERT_EQ(kExpectedNames.size(), 78u);
    ASSERT_EQ(kSoundTypeCount, 78);
    for (int i = 0; i < kSoundTypeCount; ++i) EXPECT_EQ(ToString(static_cast<SoundType>(i)), kExpectedNames[i]) << i;
    EXPECT_EQ(static_cast<int>(SoundType::M_DEFEAT), 0);
    EXPECT_EQ(static_cast<int>(SoundType::S_IMAPACT_PUCK_POCKET), 17);
    EXPECT_EQ(static_cast<int>(SoundType::S_IMPACT_WRONG_POCKET), 34);
    EXPECT_EQ(static_cast<int>(SoundType::HOTPLATE_MUSIC), 70);
    EXPECT_EQ(static_cast<int>(SoundType::LOOSE), 77);
    EXPECT_EQ(ToString(static_cast<SoundType>(78)), "");
}

// Row i must hold type i. The set keeps equal sample lists once, so it reaches 78 entries only
// when no two types share the same sound.
TEST(SoundTable, EveryTypeHasASoundOfItsOwn) {
    const auto table = SoundLibrary::BuildSoundTable();
    ASSERT_EQ(table.size(), 78u);
    std::set<std::vector<std::int16_t>> distinct;
    for (int i = 0; i < kSoundTypeCount; ++i) {
        const auto& row = table[static_cast<std::size_t>(i)];
        EXPECT_EQ(static_cast<int>(row.soundType), i);
        // This one stops the test on failure, since the following lines dereference the clip.
        ASSERT_TRUE(row.eventReference.clip) << i;
        EXPECT_FALSE(row.eventReference.clip->samples.empty()) << i;
        distinct.insert(row.eventReference.clip->samples);
        // HOTPLATE_MUSIC is music without the M_ prefix, so the prefix test alone would expect it
        // on the effects bus and unlooped.
        const bool music = std::string(ToString(row.soundType)).starts_with("M_") || row.soundType == SoundType::HOTPLATE_MUSIC;
        EXPECT_EQ(row.eventReference.bus, music ? Engine::kMusicBusPath : Engine::kSfxBusPath) << i;
        EXPECT_EQ(row.eventReference.loop, music) << i;
        // The table is synthesised on several threads; each row holds its own type's sound.
        EXPECT_EQ(row.eventReference.clip->samples, SoundLibrary::EventFor(row.soundType).clip->samples) << i;
        EXPECT_EQ(row.eventReference.path, SoundLibrary::EventFor(row.soundType).path) << i;
    }
    EXPECT_EQ(distinct.size(), 78u);
}

// A headless run with the null backend and the game's sound table on a manager.
class Sound : public ::testing::Test {
protected:
    void SetUp() override {
        auto backend = std::make_unique<Engine::NullAudioBackend>();
        // The raw pointer is taken before ownership moves into the audio system, which app then
        // holds. It stays usable for the length of a test because app is a member of the same
        // fixture.
        null = backend.get();
        audio = static_cast<Engine::AudioSystem*>(app.app().AddSystem(std::make_unique<Engine::AudioSystem>(std::move(backend))));
    }

    // The rows are assigned before EndConstruction, so the manager already has its table when
    // construction closes. A test can pass a shortened or empty table to see how missing types are
    // handled.
    SoundManager* MakeManager(std::vector<SoundData> rows = SoundLibrary::BuildSoundTable()) {
        auto& world = Engine::World::Current();
        world.BeginConstruction();
        auto* go = Engine::GameObject::Create("SoundManager");
        auto* manager = go->AddComponent<SoundManager>();
        manager->soundDatas = std::move(rows);
        world.EndConstruction();
        return manager;
    }

    // Counts the plays of one clip since the last ClearCalls. Each comparison adds 0 or 1, and
    // other recorded operations on the same clip are ignored.
    int Plays(const std::string& clip) const {
        int n = 0;
        for (const auto& c : null->calls()) n += c.op == Engine::AudioCall::Op::Play && c.clip == clip;
        return n;
    }

    Testing::TestApp app;
    Engine::NullAudioBackend* null = nullptr;
    Engine::AudioSystem* audio = nullptr;
};

TEST_F(Sound, EachTypePlaysOnItsBus) {
    auto* manager = MakeManager();
    for (int i = 0; i < kSoundTypeCount; ++i) {
        const auto type = static_cast<SoundType>(i);
        // Clearing for each type keeps the expected count at exactly 1 and makes the last recorded
        // call belong to this type.
        null->ClearCalls();
        bool known = false;
        manager->PlaySound(type, [&](bool found) { known = found; });
        EXPECT_TRUE(known);
        // A failure stops here, because back() on an empty call list would be undefined.
        ASSERT_EQ(Plays(std::string(ToString(type))), 1) << ToString(type);
        const auto& call = null->calls().back();
        EXPECT_EQ(call.bus, manager->Find(type)->eventReference.bus == Engine::kMusicBusPath ? AudioBusId::Music : AudioBusId::Sfx);
        manager->StopSound(type);
        EXPECT_FALSE(manager->Find(type)->_eventInstance.isPlaying());
    }
}

// PlaySound reuses the one instance of its type, so two calls leave one voice. PlayNewSound starts
// a separate voice per call, so two more bring the count to 3. After one second of stepped time
// all of them have run out.
TEST_F(Sound, SharedInstanceRestartsWhileNewSoundsOverlap) {
    auto* manager = MakeManager();
    manager->PlaySound(SoundType::S_IMAPACT_PUCK_PUCK_03);
    manager->PlaySound(SoundType::S_IMAPACT_PUCK_PUCK_03);
    EXPECT_EQ(null->playingCount(AudioBusId::Sfx), 1);
    manager->PlayNewSound(SoundType::S_IMAPACT_PUCK_WALL_02);
    manager->PlayNewSound(SoundType::S_IMAPACT_PUCK_WALL_02);
    EXPECT_EQ(null->playingCount(AudioBusId::Sfx), 3);
    app.StepSeconds(1.0);
    EXPECT_EQ(null->playingCount(AudioBusId::Sfx), 0);
}

// The new track plays at once and doesn't wait for the old one to fade. After 1.5 seconds the old
// track has stopped, which leaves one voice on the music bus.
TEST_F(Sound, MusicReplacesMusicWithAFade) {
    auto* manager = MakeManager();
    manager->PlayMusic(SoundType::M_MAIN_MENU);
    manager->PlayMusic(SoundType::M_GAMEPLAY_L1);
    EXPECT_TRUE(manager->Find(SoundType::M_GAMEPLAY_L1)->_eventInstance.isPlaying());
    app.StepSeconds(1.5);
    EXPECT_FALSE(manager->Find(SoundType::M_MAIN_MENU)->_eventInstance.isPlaying());
    EXPECT_TRUE(manager->Find(SoundType::M_GAMEPLAY_L1)->_eventInstance.isPlaying());
    EXPECT_EQ(null->playingCount(AudioBusId::Music), 1);
}

TEST_F(Sound, TypesMissingFromTheTable) {
    auto table = SoundLibrary::BuildSoundTable();
    // WICKET is number 73. Removing its row leaves 77 rows and moves the types from 74 upward down
    // one place, so in this table a row's position no longer equals its type number.
    table.erase(table.begin() + static_cast<int>(SoundType::WICKET));
    auto* manager = MakeManager(std::move(table));
    std::vector<bool> answers;
    manager->PlaySound(SoundType::WICKET, [&](bool found) { answers.push_back(found); });
    manager->PlayNewSound(SoundType::WICKET);
    manager->PlayMusic(SoundType::WICKET);
    // A single false shows that the callback ran once and reported the type as not found. The two
    // calls without a callback must simply start nothing.
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(null->playingCount(), 0);
    // The capture begins after the play calls, so the one line expected below comes from StopSound
    // alone.
    Engine::LogCapture log;
    manager->StopSound(SoundType::WICKET);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].type, Engine::LogType::Error);
    EXPECT_EQ(log.Lines()[0].text, "No Sound Type Found Please Create SO and Event For WICKET");
}

TEST_F(Sound, SwitchesMuteTheirBuses) {
    // Stored before the manager exists, because the mute state is checked straight after
    // construction with no toggle in between.
    PlayerPrefs::SetInt("Is_Music_On", 0);
    auto* manager = MakeManager();
    EXPECT_TRUE(manager->musicBus().muted());
    EXPECT_FALSE(manager->sfxBus().muted());  // absent reads as on
    manager->ToggleMusic();
    EXPECT_EQ(PlayerPrefs::GetInt("Is_Music_On"), 1);
    EXPECT_FALSE(manager->musicBus().muted());
    // The sound switch has no stored value yet and counts as on, so the first toggle writes 0 and
    // mutes the effects bus.
    manager->ToggleSound();
    EXPECT_EQ(PlayerPrefs::GetInt("Is_SOUND_On"), 0);
    EXPECT_TRUE(manager->sfxBus().muted());
    manager->PlaySound(SoundType::S_UI_BUTTON_DEFAULT);
    // Muting shows as a bus volume of zero, and that is what is checked, not whether the sound was
    // started.
    EXPECT_EQ(null->busVolume(AudioBusId::Sfx), 0.0f);
}

// The second manager has an empty table, so if it took over the instance, later lookups through it
// would find no sounds.
TEST_F(Sound, FirstManagerStaysTheInstance) {
    auto* first = MakeManager();
    auto* second = MakeManager({});
    EXPECT_EQ(SoundManager::Instance.get(), first);
    EXPECT_NE(SoundManager::Instance.get(), second);
}

TEST(VibratorTest, HonoursTheSwitch) {
    Testing::TestApp app;
    auto device = std::make_unique<Engine::HeadlessDevice>();
    auto* recorded = device.get();
    // The outgoing backend is kept and put back at the end, so later tests in the process don't
    // run on this recorder.
    auto previous = Engine::Device::SetBackend(std::move(device));
    Vibrator::Vibrate(50);
    Vibrator::IsVibrateOn(false);
    EXPECT_EQ(PlayerPrefs::GetInt("Vibrate"), 0);
    Vibrator::Vibrate(250);
    Vibrator::Cancel();
    // The 50 was sent while the switch was on and is recorded, and the 250 sent after switching
    // off is dropped. Cancel still reaches the device with the switch off.
    EXPECT_EQ(recorded->vibrations, std::vector<int>{50});
    EXPECT_EQ(recorded->cancels, 1);
    // The returned recorder is discarded here and destroyed, so recorded must not be read after
    // this line.
    Engine::Device::SetBackend(std::move(previous));
}

}  // namespace
