#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioClip.h"

namespace Engine {

// The mixing buses. Every sound plays on one; a bus can be silenced as a whole.
enum class AudioBusId { Music = 0, Sfx = 1 };
inline constexpr int kAudioBusCount = 2;
inline constexpr const char* kMusicBusPath = "bus:/Music";
inline constexpr const char* kSfxBusPath = "bus:/SFX";

// Plays clips on voices. The audio system above it owns instances, fades and bus switches; a
// backend only starts, re-levels and stops voices. Volumes are 0..1; a voice sounds at its own
// volume times its bus's volume.
class AudioBackend {
public:
    using Voice = std::uint32_t;  // 0 names no voice

    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;

    // 0 when the clip cannot be played.
    virtual Voice Play(const AudioClipPtr& clip, AudioBusId bus, bool loop, float volume) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void Stop(Voice voice) = 0;
    // False once a voice was stopped or its clip has played out.
    virtual bool IsPlaying(Voice voice) const = 0;
    virtual void SetBusVolume(AudioBusId bus, float volume) = 0;
    virtual void SetPaused(bool paused) = 0;
    // Real seconds gone by, called once a frame. A device mixes on its own clock and ignores it;
    // the null backend plays its clips out by it.
    virtual void Advance(double seconds) {}
};

// What the null backend was asked to do, in order.
struct AudioCall {
    enum class Op { Play, SetVolume, Stop, SetBusVolume, Pause, Resume };
    Op op = Op::Play;
    AudioBackend::Voice voice = 0;
    std::string clip;  // Play: the clip's name
    AudioBusId bus = AudioBusId::Sfx;
    float volume = 0.0f;
    bool loop = false;
};

// Plays nothing and records every call; for headless runs and tests. Voices run out after their
// clip's length of advanced time, as on a device.
class NullAudioBackend final : public AudioBackend {
public:
    // The record keeps the latest calls only, so a long headless run stays small.
    static constexpr std::size_t kMaxRecorded = 4096;

    const char* name() const override { return "null"; }
    Voice Play(const AudioClipPtr& clip, AudioBusId bus, bool loop, float volume) override;
    void SetVolume(Voice voice, float volume) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override { return voices_.count(voice) != 0; }
    void SetBusVolume(AudioBusId bus, float volume) override;
    void SetPaused(bool paused) override;
    void Advance(double seconds) override;

    const std::deque<AudioCall>& calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    int playingCount() const { return static_cast<int>(voices_.size()); }
    int playingCount(AudioBusId bus) const;
    // A playing voice's own volume; -1 when it is not playing.
    float voiceVolume(Voice voice) const;
    // What the voice is heard at: its volume times its bus's; 0 when not playing.
    float audibleVolume(Voice voice) const;
    float busVolume(AudioBusId bus) const { return busVolume_[static_cast<int>(bus)]; }
    bool paused() const { return paused_; }

private:
    struct Playing {
        AudioClipPtr clip;
        AudioBusId bus;
        bool loop;
        float volume;
        double position = 0.0;
    };
    void Record(AudioCall call);

    std::unordered_map<Voice, Playing> voices_;
    std::deque<AudioCall> calls_;
    float busVolume_[kAudioBusCount] = {1.0f, 1.0f};
    bool paused_ = false;
    Voice next_ = 1;
};

}  // namespace Engine
