/*
 * Keeps one row per sound type with a reusable event instance, and routes play, stop and mute
 * requests to it. Waking fills the type lookup, creates the instances, fetches the music and
 * effects buses and then mutes them from the stored switches, so requests by type find nothing
 * until that has run. The switches live in the player preferences rather than in members, and each
 * toggle writes the preference first and then re-reads it to set the bus. The vibration helper
 * uses the same switch storage.
 */
#include "core/SoundManager.h"

#include <stdexcept>
#include <string>

#include "core/Logger.h"
#include "engine/glue/Device.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Kovra::Verivi {

namespace {
// A key that was never stored reads as 1, so a switch starts on; a stored value other than 1 reads
// as off.
bool SwitchOn(std::string_view key) { return Engine::PlayerPrefs::GetInt(key, 1) == 1; }
void StoreSwitch(std::string_view key, bool on) { Engine::PlayerPrefs::SetInt(key, on ? 1 : 0); }
}  // namespace

void SoundData::Play() {
    // An instance that could not be made earlier, for example because no audio system was running,
    // gets another try here. If it is still invalid, the call ends without starting or logging
    // anything.
    if (!_eventInstance.isValid()) Init();
    if (!_eventInstance.isValid()) return;
    _eventInstance.Start();
    volume = _eventInstance.volume();
    // What plays where: under the menus' filter only captures see it, and a run that hears nothing
    // tells from it whether the sound was asked for at all.
    Logger::Log("Sound " + std::string(ToString(soundType)) + " starts on " + eventReference.bus);
}

void SoundData::Stop(bool isAllowFadeOut) {
    _eventInstance.Stop(isAllowFadeOut ? Engine::StopMode::AllowFadeOut : Engine::StopMode::Immediate);
}

void SoundData::Init() {
    auto* audio = Engine::AudioSystem::Current();
    if (audio == nullptr) {
        Logger::LogError("SoundData: no audio system for " + std::string(ToString(soundType)));
        return;
    }
    _eventInstance = audio->CreateInstance(eventReference);
}

void SoundData::CheckRefrence() { Init(); }

bool SoundManager::IsSoundOn() { return SwitchOn(SOUND_KEY); }
void SoundManager::IsSoundOn(bool on) { StoreSwitch(SOUND_KEY, on); }
bool SoundManager::IsMusicOn() { return SwitchOn(MUSIC_KEY); }
void SoundManager::IsMusicOn(bool on) { StoreSwitch(MUSIC_KEY, on); }

void SoundManager::Awake() {
    if (!Instance) Instance = Engine::Ref<SoundManager>(this);
    for (auto& row : soundDatas) {
        // The lookup holds pointers into the vector, so adding or removing rows after this point
        // could leave them dangling.
        _soundDict[row.soundType] = &row;
        row.Init();
    }
    if (auto* audio = Engine::AudioSystem::Current()) {
        _musicBus = audio->GetBus(MUSIC_BUS_PATH);
        _sFXBus = audio->GetBus(SFX_BUS_PATH);
    }
    SetMusicBus();
    SetSFXBus();
}

void SoundManager::OnDestroy() {
    for (auto& row : soundDatas) row._eventInstance.Release();
    if (Instance.get() == this) Instance = {};
}

SoundData* SoundManager::Find(SoundType soundType) {
    const auto it = _soundDict.find(soundType);
    return it == _soundDict.end() ? nullptr : it->second;
}

void SoundManager::PlaySound(SoundType soundType, const std::function<void(bool)>& soundPlayResponse) {
    SoundData* row = Find(soundType);
    // The callback runs before the sound starts and is told false for an unknown type.
    if (soundPlayResponse) soundPlayResponse(row != nullptr);
    if (row != nullptr) row->Play();
}

void SoundManager::PlayNewSound(SoundType soundType) {
    SoundData* row = Find(soundType);
    auto* audio = Engine::AudioSystem::Current();
    if (row == nullptr || audio == nullptr) return;
    // The row's own instance is not involved, so StopSound does not reach a sound started here.
    audio->PlayOneShot(row->eventReference);
}

void SoundManager::PlayMusic(SoundType soundType) {
    SoundData* row = Find(soundType);
    if (row == nullptr) return;
    // Stopping has to come before Play, or music just started on this bus would be faded out with
    // the rest. An unknown type has already returned, so the current music goes on.
    _musicBus.StopAllEvents(Engine::StopMode::AllowFadeOut);
    row->Play();
}

void SoundManager::StopSound(SoundType soundType) {
    SoundData* row = Find(soundType);
    if (row == nullptr) {
        // An error thrown here would end the game in the middle of a match; it is logged instead.
        Logger::LogError("No Sound Type Found Please Create SO and Event For " + std::string(ToString(soundType)));
        return;
    }
    row->Stop(false);
}

void SoundManager::ToggleMusic() {
    IsMusicOn(!IsMusicOn());
    SetMusicBus();
}

void SoundManager::ToggleSound() {
    IsSoundOn(!IsSoundOn());
    SetSFXBus();
}

void SoundManager::SetMusicBus() { _musicBus.setMute(!IsMusicOn()); }
void SoundManager::SetSFXBus() { _sFXBus.setMute(!IsSoundOn()); }

bool Vibrator::IsVibrateOn() { return SwitchOn(VIBRATE_KEY); }
void Vibrator::IsVibrateOn(bool on) { StoreSwitch(VIBRATE_KEY, on); }

void Vibrator::Vibrate(long milliseconds) {
    if (!IsVibrateOn()) return;
    Engine::Device::Vibrate(static_cast<int>(milliseconds));
}

void Vibrator::Cancel() { Engine::Device::CancelVibration(); }

}  // namespace Kovra::Verivi
