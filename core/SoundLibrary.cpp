/*
 * Makes the game's sounds in code instead of reading them from files. ClipFor picks a recipe for a
 * sound type, and small helpers fill in the matching Synth parameters; EventAround then wraps the
 * clip with its path, bus, looping and fade. EventFor does this for one type on the calling
 * thread, while BuildSoundTable has SynthesiseAll share the work between threads and keeps the
 * finished table for later calls.
 */
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "core/SoundManager.h"
#include "engine/audio/Synth.h"

namespace Kovra::Verivi {

namespace {

using namespace Engine;
using ST = SoundType;

// Every type gets its own seed, so two sounds made from like parameters still differ.
std::uint64_t SeedOf(SoundType t) { return 1000u + static_cast<std::uint64_t>(t); }
// Distance of a type from the first of its run, taken from the enum numbers. It means something
// only when the run is numbered without gaps and the caller has already checked that t lies in it.
float Step(SoundType t, SoundType first) { return static_cast<float>(static_cast<int>(t) - static_cast<int>(first)); }

// Tempo, root, progression and mode vary between tracks; the gain of 0.45 is shared by them all,
// so a change here shifts the level of the whole score together.
AudioClipPtr Music(SoundType t, float bpm, int root, std::vector<int> progression, bool minor) {
    Synth::MusicLoop p;
    p.bpm = bpm;
    p.rootNote = root;
    p.progression = std::move(progression);
    p.minor = minor;
    p.gain = 0.45f;
    p.seed = SeedOf(t);
    return Synth::Make(p, std::string(ToString(t)));
}

// The shortest of the sounds, used mostly for buttons and ticks. Fields not set here, gain among
// them, keep whatever the Synth parameter type starts with; the same holds for the other helpers.
AudioClipPtr Click(SoundType t, float pitch, float noise, float length = 0.035f) {
    Synth::Click p;
    p.pitch = pitch;
    p.noise = noise;
    p.length = length;
    p.seed = SeedOf(t);
    return Synth::Make(p, std::string(ToString(t)));
}

// Gain is a required argument here, unlike in the other helpers, because the impact series below
// express the strength of a hit partly through loudness.
AudioClipPtr Knock(SoundType t, float pitch, float damping, float pitchDrop, float gain, float length = 0.16f) {
    Synth::Knock p;
    p.pitch = pitch;
    p.damping = damping;
    p.pitchDrop = pitchDrop;
    p.gain = gain;
    p.length = length;
    p.seed = SeedOf(t);
    return Synth::Make(p, std::string(ToString(t)));
}

AudioClipPtr Chime(SoundType t, float pitch, std::vector<int> notes, float length, float brightness = 0.5f) {
    Synth::Chime p;
    p.pitch = pitch;
    p.notes = std::move(notes);
    p.length = length;
    p.brightness = brightness;
    p.seed = SeedOf(t);
    return Synth::Make(p, std::string(ToString(t)));
}

AudioClipPtr Swoosh(SoundType t, float low, float high, float length) {
    Synth::Swoosh p;
    p.lowHz = low;
    p.highHz = high;
    p.length = length;
    p.seed = SeedOf(t);
    return Synth::Make(p, std::string(ToString(t)));
}

AudioClipPtr Coins(SoundType t, int coins, float pitch, float length) {
    Synth::CoinRattle p;
    p.coins = coins;
    p.pitch = pitch;
    p.length = length;
    p.seed = SeedOf(t);
    return Synth::Make(p, std::string(ToString(t)));
}

AudioClipPtr ClipFor(SoundType t) {
    // Discs against discs and against the frame: eight strengths each, harder hits brighter and higher.
    if (t >= ST::S_IMAPACT_PUCK_PUCK_01 && t <= ST::S_IMAPACT_PUCK_PUCK_08) {
        // The step runs from 0 for the softest hit to 7 for the hardest. At 0 the knock has pitch
        // 300, damping 34 and gain 0.35; at 7 it has pitch 545, damping 23.5 and gain 0.805. Keep
        // the damping slope small enough that the last step stays positive.
        const float s = Step(t, ST::S_IMAPACT_PUCK_PUCK_01);
        return Knock(t, 300.0f + 35.0f * s, 34.0f - 1.5f * s, 0.2f, 0.35f + 0.065f * s, 0.12f);
    }
    if (t >= ST::S_IMAPACT_PUCK_WALL_01 && t <= ST::S_IMAPACT_PUCK_WALL_08) {
        // Same gain curve as for two discs, so equal strengths match in level, but lower and
        // longer: pitch goes from 150 to 276 and damping from 22 to 15.
        const float s = Step(t, ST::S_IMAPACT_PUCK_WALL_01);
        return Knock(t, 150.0f + 18.0f * s, 22.0f - s, 0.3f, 0.35f + 0.065f * s, 0.2f);
    }
    // The two impact series have returned by now and need no case here. The remaining types are
    // tuned one by one, and changing a row affects that type alone, since neither the seed nor the
    // helpers carry state from one call to the next.
    switch (t) {
        case ST::M_DEFEAT: return Music(t, 72.0f, 50, {0, 5, 3, 7}, true);
        case ST::M_GAMEPLAY_L1: return Music(t, 100.0f, 57, {0, 9, 5, 7}, false);
        case ST::M_GAMEPLAY_L2: return Music(t, 108.0f, 55, {0, 5, 7, 5}, false);
        case ST::M_GAMEPLAY_TENSION: return Music(t, 126.0f, 52, {0, 1, 0, 7}, true);
        case ST::M_MAIN_MENU: return Music(t, 92.0f, 60, {0, 7, 9, 5}, false);
        case ST::M_VICTORY: return Music(t, 118.0f, 62, {0, 5, 7, 0}, false);
        case ST::HOTPLATE_MUSIC: return Music(t, 112.0f, 58, {0, 3, 5, 7}, true);

        case ST::S_GP_AMINING_SWIPE: return Swoosh(t, 400.0f, 2800.0f, 0.25f);
        case ST::S_GP_CLOCK_TICK: return Click(t, 1800.0f, 0.15f, 0.03f);
        case ST::S_GP_FOUL: return Chime(t, 220.0f, {0, -1}, 0.6f, 0.8f);
        case ST::S_GP_MESSAGE: return Chime(t, 1320.0f, {0}, 0.4f, 0.3f);
        case ST::S_GP_QUEEN_COVER: return Chime(t, 880.0f, {0, 4, 7, 12}, 1.2f);
        case ST::S_GP_QUEEN_FAIL: return Chime(t, 660.0f, {7, 3, 0}, 1.0f, 0.3f);
        case ST::S_GP_REMACTH: return Chime(t, 740.0f, {0, 7}, 0.7f);
        case ST::S_GP_SCORE: return Chime(t, 990.0f, {0, 7}, 0.8f, 0.6f);
        case ST::S_GP_SCORE_QUEEN: return Chime(t, 1046.0f, {0, 4, 7}, 1.1f, 0.7f);
        case ST::S_GP_TABLE_TURNAMNET: return Swoosh(t, 200.0f, 1500.0f, 0.8f);
        case ST::S_GP_TOKEN_DRAG: return Swoosh(t, 600.0f, 1800.0f, 0.18f);
        // A disc dropping into a pocket: a low knock that falls away in pitch.
        case ST::S_IMAPACT_PUCK_POCKET: return Knock(t, 190.0f, 9.0f, 0.65f, 0.8f, 0.4f);
        case ST::S_IMPACT_WRONG_POCKET: return Knock(t, 110.0f, 8.0f, 0.7f, 0.75f, 0.45f);
        case ST::S_IMAPACT_STRIKER_MOVEMENT_01: return Swoosh(t, 250.0f, 900.0f, 0.15f);
        case ST::S_IMAPACT_STRIKER_MOVEMENT_02: return Swoosh(t, 300.0f, 1200.0f, 0.2f);
        case ST::S_IMAPACT_STRIKER_PLACE: return Knock(t, 420.0f, 45.0f, 0.1f, 0.5f, 0.08f);
        case ST::S_IMAPACT_STRIKER_RELEASE: return Knock(t, 520.0f, 40.0f, 0.3f, 0.9f, 0.1f);

        case ST::S_UI_ARROW: return Click(t, 2200.0f, 0.3f);
        case ST::S_UI_BOX_DROP: return Knock(t, 130.0f, 14.0f, 0.35f, 0.85f, 0.3f);
        case ST::S_UI_BOX_OPEN: return Chime(t, 784.0f, {0, 4, 7, 11, 14}, 1.4f, 0.6f);
        case ST::S_UI_BOX_UP: return Swoosh(t, 300.0f, 3800.0f, 0.5f);
        case ST::S_UI_BRONZE_OPEN: return Chime(t, 587.0f, {0, 4, 7}, 1.0f, 0.4f);
        case ST::S_UI_BUTTON_CLOSE: return Click(t, 2000.0f, 0.45f, 0.04f);
        case ST::S_UI_BUTTON_DEFAULT: return Click(t, 2800.0f, 0.35f);
        case ST::S_UI_CARD_AWARD: return Chime(t, 1174.0f, {0, 5, 9}, 0.9f, 0.6f);
        case ST::S_UI_CARD_DEDY: return Chime(t, 523.0f, {0, 12}, 0.8f, 0.5f);
        case ST::S_UI_CARD_SELECT: return Click(t, 2500.0f, 0.6f, 0.05f);
        case ST::S_UI_COIN_COUNT: return Coins(t, 10, 2600.0f, 0.7f);
        case ST::S_UI_COIN_DROPPING: return Coins(t, 8, 2200.0f, 0.6f);
        case ST::S_UI_COIN_DROPPING_BACK: return Coins(t, 5, 1900.0f, 0.5f);
        case ST::S_UI_COIN_SELECT: return Click(t, 3200.0f, 0.2f);
        case ST::S_UI_FIREWORKS: return Swoosh(t, 800.0f, 6000.0f, 1.2f);
        case ST::S_UI_KEY_GET: return Chime(t, 1568.0f, {0, 7, 12}, 0.8f, 0.8f);
        case ST::S_UI_OPPONENT_FINDING: return Swoosh(t, 350.0f, 2400.0f, 1.0f);
        case ST::S_UI_OPPONENT_FOUND: return Chime(t, 932.0f, {0, 5, 12}, 0.9f);
        case ST::S_UI_PLAYERS_APPEARS: return Swoosh(t, 500.0f, 3000.0f, 0.4f);
        case ST::S_UI_PRICE_SELECT: return Click(t, 3600.0f, 0.25f, 0.03f);
        case ST::S_UI_REMATCH: return Chime(t, 698.0f, {0, 5}, 0.7f);
        case ST::S_UI_TAB: return Click(t, 2400.0f, 0.5f, 0.03f);
        case ST::S_UI_VS: return Knock(t, 90.0f, 6.0f, 0.2f, 0.9f, 0.6f);
        case ST::S_UI_WINNER: return Chime(t, 1046.0f, {0, 4, 7, 12, 16}, 1.6f, 0.7f);
        case ST::S_UI_WINNER_NEW: return Chime(t, 880.0f, {0, 4, 7, 12, 16, 19}, 1.8f, 0.6f);
        case ST::S_UI_LOSER_NEW: return Chime(t, 440.0f, {7, 5, 3, 0}, 1.4f, 0.3f);
        case ST::S_SIX: return Chime(t, 1318.0f, {0, 4, 7, 12}, 1.0f, 0.9f);
        case ST::S_SUPER_AIM: return Swoosh(t, 1000.0f, 7000.0f, 0.6f);
        case ST::S_AWESOME: return Chime(t, 1108.0f, {0, 7, 12}, 1.0f, 0.7f);
        case ST::S_EXCELLENT: return Chime(t, 1244.0f, {0, 4, 9}, 1.0f, 0.7f);
        case ST::S_GODLIKE: return Chime(t, 1396.0f, {0, 4, 7, 11, 14, 19}, 1.5f, 0.9f);
        case ST::CARD_DISTRIBUTION: return Swoosh(t, 900.0f, 4500.0f, 0.12f);
        case ST::CARD_FLIP: return Swoosh(t, 1200.0f, 5000.0f, 0.09f);
        case ST::WICKET: return Knock(t, 600.0f, 20.0f, 0.15f, 0.9f, 0.35f);
        case ST::HALF_CENTURY: return Chime(t, 784.0f, {0, 4, 7, 12}, 1.3f, 0.5f);
        case ST::CENTURY: return Chime(t, 1046.0f, {0, 4, 7, 12, 16, 19, 24}, 1.9f, 0.6f);
        case ST::WIN: return Chime(t, 988.0f, {0, 4, 7, 12}, 1.5f, 0.6f);
        case ST::LOOSE: return Chime(t, 392.0f, {12, 7, 3, 0}, 1.5f, 0.25f);
        // A type without a recipe still gets a sound: the default button's click, apart from its
        // seed. A newly added type is therefore audible at once, but nothing reports that its own
        // case is absent.
        default: return Click(t, 2800.0f, 0.35f);
    }
}

// Relies on the enum keeping the music types together between M_DEFEAT and M_VICTORY.
// HOTPLATE_MUSIC is numbered outside that run and is named separately; another track placed
// elsewhere would need the same, or it would be treated as an effect.
bool IsMusic(SoundType t) {
    return (t >= ST::M_DEFEAT && t <= ST::M_VICTORY) || t == ST::HOTPLATE_MUSIC;
}

// The event of a type around its clip.
Engine::SoundEvent EventAround(SoundType soundType, Engine::AudioClipPtr clip) {
    Engine::SoundEvent event;
    const bool music = IsMusic(soundType);
    // The path is built from the type's text, so renaming what ToString returns changes the path
    // as well.
    event.path = std::string(music ? "event:/Music/" : "event:/SFX/") + std::string(ToString(soundType));
    event.clip = std::move(clip);
    event.bus = music ? Engine::kMusicBusPath : Engine::kSfxBusPath;
    event.loop = music;
    // Music gets a long fade of 1.0 and effects a short one of 0.1. The one flag also decides
    // path, bus and looping, so these cannot disagree.
    event.fadeOut = music ? 1.0f : 0.1f;
    return event;
}

// Every type's clip, synthesised on a few threads at once: one after another they held the first
// frame of the game for about a second. Each clip depends on its type alone, so the table is the
// same however the work is shared.
std::vector<Engine::AudioClipPtr> SynthesiseAll() {
    // Sized in full before any thread starts: workers then write to separate elements and the
    // vector never moves, so no lock is needed.
    std::vector<Engine::AudioClipPtr> clips(kSoundTypeCount);
    std::atomic<int> next{0};
    const auto work = [&] {
        // Each fetch of the counter hands out a number once, so no clip is made twice. A thread
        // that draws a slow music loop simply takes fewer items. Once the numbers run out, each
        // thread draws one value past the end and stops.
        for (int i = next++; i < kSoundTypeCount; i = next++) clips[i] = ClipFor(static_cast<SoundType>(i));
    };
    // The standard lets hardware_concurrency return 0 when the count is unknown. Without the floor
    // of 1, the subtraction below would wrap round to a huge unsigned number.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    // The calling thread works too, hence one helper fewer: 16 cores give 7 helpers and 8 workers,
    // a single core gives none.
    const unsigned helpers = std::min(cores, 8u) - 1;
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    try {
        for (unsigned i = 0; i < helpers; ++i) threads.emplace_back(work);
    } catch (const std::system_error&) {
        // No thread to be had: this one does the rest.
    }
    // Runs even if no helper could be started, and by itself it would finish the whole table.
    // Helpers started before a failure keep drawing from the same counter.
    work();
    // Wait for clips still being made by helpers before the vector is returned. The workers also
    // hold references to locals of this function, and destroying a std::thread that is still
    // joinable ends the program.
    for (std::thread& t : threads) t.join();
#if defined(__GLIBC__)
    // The helpers' scratch buffers are freed, but their allocator arenas would keep the pages.
    malloc_trim(0);
#endif
    return clips;
}

}  // namespace

// Synthesises afresh on each call and does not consult the table, so a caller that needs a sound
// repeatedly should keep the event.
Engine::SoundEvent SoundLibrary::EventFor(SoundType soundType) { return EventAround(soundType, ClipFor(soundType)); }

// The first call pays for the synthesis, and C++ makes other threads calling meanwhile wait for
// the static to be ready. Callers receive their own copy of the rows, so changing a row's fields
// leaves the kept table as it was.
std::vector<SoundData> SoundLibrary::BuildSoundTable() {
    // Made once per run: the music loops take a moment to synthesise.
    static const std::vector<SoundData> table = [] {
        std::vector<Engine::AudioClipPtr> clips = SynthesiseAll();
        std::vector<SoundData> rows;
        for (int i = 0; i < kSoundTypeCount; ++i) {
            SoundData row;
            row.soundType = static_cast<SoundType>(i);
            // Row i describes the type numbered i, so the table can be indexed by the type's
            // number. The clip is moved out, as the temporary list is not used again.
            row.eventReference = EventAround(row.soundType, std::move(clips[i]));
            rows.push_back(std::move(row));
        }
        return rows;
    }();
    return table;
}

}  // namespace Kovra::Verivi
