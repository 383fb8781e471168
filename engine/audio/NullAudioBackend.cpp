/*
 * Simulates playback without a device: voices live in a table with their positions, and calls that
 * change something are recorded. Play adds a voice, and Stop or enough time in Advance removes it.
 * The query methods read the same table, so they agree with what was recorded.
 */
#include "engine/audio/AudioBackend.h"

namespace Engine {

void NullAudioBackend::Record(AudioCall call) {
    // Dropping the oldest call keeps the log bounded however long the run is.
    if (calls_.size() >= kMaxRecorded) calls_.pop_front();
    calls_.push_back(std::move(call));
}

AudioBackend::Voice NullAudioBackend::Play(const AudioClipPtr& clip, AudioBusId bus, bool loop, float volume) {
    if (!clip || clip->samples.empty()) return 0;
    const Voice v = next_++;
    voices_.emplace(v, Playing{clip, bus, loop, volume});
    Record({AudioCall::Op::Play, v, clip->name, bus, volume, loop});
    return v;
}

void NullAudioBackend::SetVolume(Voice voice, float volume) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.volume = volume;
    Record({AudioCall::Op::SetVolume, voice, it->second.clip->name, it->second.bus, volume, it->second.loop});
}

void NullAudioBackend::Stop(Voice voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    // Recorded before the erase, because the entry's fields are read through the iterator.
    Record({AudioCall::Op::Stop, voice, it->second.clip->name, it->second.bus, it->second.volume, it->second.loop});
    voices_.erase(it);
}

void NullAudioBackend::SetBusVolume(AudioBusId bus, float volume) {
    busVolume_[static_cast<int>(bus)] = volume;
    AudioCall c;
    c.op = AudioCall::Op::SetBusVolume;
    c.bus = bus;
    c.volume = volume;
    Record(std::move(c));
}

void NullAudioBackend::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    AudioCall c;
    c.op = paused ? AudioCall::Op::Pause : AudioCall::Op::Resume;
    Record(std::move(c));
}

void NullAudioBackend::Advance(double seconds) {
    if (paused_ || seconds <= 0.0) return;
    for (auto it = voices_.begin(); it != voices_.end();) {
        Playing& p = it->second;
        p.position += seconds;
        // A voice that runs out leaves no record, so a Stop in the log always comes from a Stop
        // call. A 1 second clip advanced twice by 0.5 ends on the second step; a loop stays.
        if (!p.loop && p.position >= p.clip->length()) it = voices_.erase(it);
        else ++it;
    }
}

int NullAudioBackend::playingCount(AudioBusId bus) const {
    int n = 0;
    for (const auto& [v, p] : voices_) n += p.bus == bus ? 1 : 0;
    return n;
}

float NullAudioBackend::voiceVolume(Voice voice) const {
    auto it = voices_.find(voice);
    // -1 tells an unknown voice from one whose volume is 0.
    return it == voices_.end() ? -1.0f : it->second.volume;
}

float NullAudioBackend::audibleVolume(Voice voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.0f : it->second.volume * busVolume(it->second.bus);
}

}  // namespace Engine
