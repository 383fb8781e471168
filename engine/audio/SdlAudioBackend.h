#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace Engine {

// SDL2_mixer on the audio device. Each bus owns a group of mixer channels; a voice is one channel
// for as long as it plays. SDL2_mixer has no group volume, so a bus's volume is folded into each
// of its channels' volumes (a muted bus sets them to 0).
//
// SDL2_mixer adds its channels and cuts the sum at full scale, which a break (a dozen knocks at
// once over the music) drives into hard clipping. So the voices sounding together share a
// headroom: while the loudest samples of all of them, at their volumes, would add up past it,
// every channel is turned down by the same factor.
class SdlAudioBackend final : public AudioBackend {
public:
    static constexpr int kMusicChannels = 4;
    static constexpr int kSfxChannels = 28;
    // Of full scale; below 1 to leave room for the device's resampling.
    static constexpr float kHeadroom = 0.9f;

    // Opens the default device; null with the reason in `error` when there is none.
    static std::unique_ptr<SdlAudioBackend> Open(std::string& error);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    const char* name() const override { return "SDL2_mixer"; }
    Voice Play(const AudioClipPtr& clip, AudioBusId bus, bool loop, float volume) override;
    void SetVolume(Voice voice, float volume) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;
    void SetBusVolume(AudioBusId bus, float volume) override;
    void SetPaused(bool paused) override;
    void Advance(double seconds) override;

    // The device's audio driver, e.g. "pulseaudio" or "dummy".
    const std::string& driver() const { return driver_; }

private:
    SdlAudioBackend() = default;
    struct Channel {
        Voice voice = 0;
        AudioBusId bus = AudioBusId::Sfx;
        float volume = 1.0f;
        float peak = 0.0f;  // the clip's loudest sample, of full scale
        AudioClipPtr clip;  // keeps the chunk's clip alive while it sounds
    };
    struct Loaded {
        AudioClipPtr clip;
        Mix_Chunk* chunk = nullptr;
        float peak = 0.0f;
    };
    const Loaded* ChunkFor(const AudioClipPtr& clip);
    int ChannelOf(Voice voice) const;
    float Level(const Channel& ch) const;
    // Sets every channel's mixer volume from its voice's and bus's volume and the shared headroom.
    void ApplyVolumes();
    void DropUnusedChunks();

    std::vector<Channel> channels_;
    std::unordered_map<const AudioClip*, Loaded> chunks_;
    float busVolume_[kAudioBusCount] = {1.0f, 1.0f};
    bool paused_ = false;
    bool subsystemStarted_ = false;
    bool opened_ = false;
    Voice next_ = 1;
    std::string driver_;
};

}  // namespace Engine
