#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "core/SoundType.h"
#include "engine/audio/AudioSystem.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace Kovra::Verivi {

// One row of the sound table: the event a type plays and the row's shared instance of it.
class SoundData {
public:
    SoundType soundType = SoundType::M_DEFEAT;
    Engine::SoundEvent eventReference;
    Engine::EventInstance _eventInstance;
    // Read back from the instance each time it starts.
    float volume = 0.0f;

    // Starting again while it plays restarts the one instance, so a type never doubles.
    void Play();
    void Stop(bool isAllowFadeOut);
    void Init();
    void CheckRefrence();
};

// Plays and stops the game's sounds by type, music and effects on their own buses, each muted
// from the player's switch.
class SoundManager : public Engine::Component {
public:
    static inline Engine::Ref<SoundManager> Instance;
    static constexpr const char* MUSIC_BUS_PATH = Engine::kMusicBusPath;
    static constexpr const char* SFX_BUS_PATH = Engine::kSfxBusPath;
    static constexpr std::string_view SOUND_KEY = "Is_SOUND_On";
    static constexpr std::string_view MUSIC_KEY = "Is_Music_On";

    // At most one row per type; set before the object wakes.
    std::vector<SoundData> soundDatas;

    static bool IsSoundOn();
    static void IsSoundOn(bool on);
    static bool IsMusicOn();
    static void IsMusicOn(bool on);

    // The callback first learns whether the type is in the table.
    void PlaySound(SoundType soundType, const std::function<void(bool)>& soundPlayResponse = {});
    // On a fresh instance that overlaps the shared one and frees itself once played.
    void PlayNewSound(SoundType soundType);
    // Every music fades out, then the type's shared instance plays.
    void PlayMusic(SoundType soundType);
    // At once, without fade-out. A type missing from the table is logged as an error and nothing
    // stops: the table must hold every type anyone stops.
    void StopSound(SoundType soundType);
    void ToggleMusic();
    void ToggleSound();
    void SetMusicBus();
    void SetSFXBus();

    const Engine::AudioBus& musicBus() const { return _musicBus; }
    const Engine::AudioBus& sfxBus() const { return _sFXBus; }
    SoundData* Find(SoundType soundType);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::map<SoundType, SoundData*> _soundDict;
    Engine::AudioBus _musicBus;
    Engine::AudioBus _sFXBus;
};

// Makes the phone vibrate while the player's switch is on.
class Vibrator {
public:
    Vibrator() = delete;
    static constexpr std::string_view VIBRATE_KEY = "Vibrate";

    static bool IsVibrateOn();
    static void IsVibrateOn(bool on);
    static void Vibrate(long milliseconds);
    static void Cancel();
    static bool IsAndroid() { return true; }
};

// The game's sound table: one synthesised event per type.
class SoundLibrary {
public:
    SoundLibrary() = delete;
    static Engine::SoundEvent EventFor(SoundType soundType);
    static std::vector<SoundData> BuildSoundTable();
};

}  // namespace Kovra::Verivi
