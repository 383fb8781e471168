#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/app/FrameSystem.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace Engine {

// An authored sound: what plays, on which bus, and how it ends.
struct SoundEvent {
    std::string path;  // a name for logs, e.g. "event:/SFX/Click"
    AudioClipPtr clip;
    std::string bus = kSfxBusPath;  // kMusicBusPath or kSfxBusPath
    bool loop = false;              // a loop plays until it is stopped
    float volume = 1.0f;
    float fadeOut = 0.0f;  // seconds of real time a stop with fade-out takes
};

enum class StopMode { AllowFadeOut, Immediate };

// A handle to one playing (or ready) copy of an event. Copies name the same instance. It stays
// valid until released; a released instance is freed once it has stopped sounding. Every call on
// an invalid handle does nothing.
class EventInstance {
public:
    EventInstance() = default;

    bool isValid() const;
    // Plays from the beginning; one that is already playing starts over (it never doubles).
    void Start();
    void Stop(StopMode mode);
    bool isPlaying() const;
    // The instance's own volume, the event's until set.
    float volume() const;
    void setVolume(float volume);
    // What it sounds at now: its volume through any fade-out under way, 0 when silent. Bus mute
    // is not counted.
    float audibleVolume() const;
    void Release();

    std::uint64_t id() const { return id_; }
    friend bool operator==(const EventInstance&, const EventInstance&) = default;

private:
    friend class AudioSystem;
    explicit EventInstance(std::uint64_t id) : id_(id) {}
    std::uint64_t id_ = 0;
};

// One of the two buses, looked up by path.
class AudioBus {
public:
    AudioBus() = default;
    bool isValid() const { return valid_; }
    AudioBusId id() const { return id_; }
    void setMute(bool mute) const;
    bool muted() const;
    // Stops every instance on the bus, each with its event's fade-out when allowed.
    void StopAllEvents(StopMode mode) const;

private:
    friend class AudioSystem;
    AudioBus(AudioBusId id) : id_(id), valid_(true) {}
    AudioBusId id_ = AudioBusId::Sfx;
    bool valid_ = false;
};

// The sound of a run: instances of events on a backend, fades and bus switches. Runs on real time
// (the time scale never touches it) and pauses while the application is paused. Each frame it
// advances by the unscaled frame time, which stands still during a pause.
class AudioSystem : public FrameSystem {
public:
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static AudioSystem* Current();

    AudioBackend& backend() { return *backend_; }

    // A new instance, not yet started; invalid (with a logged line) for an event without a clip or
    // with an unknown bus.
    EventInstance CreateInstance(const SoundEvent& event);
    // Starts a fresh instance that overlaps every other and frees itself when finished. The
    // handle is only for looking at it.
    EventInstance PlayOneShot(const SoundEvent& event);
    // Invalid for a path that names no bus.
    AudioBus GetBus(std::string_view path) const;

    int instanceCount() const { return static_cast<int>(instances_.size()); }
    bool paused() const { return paused_; }
    void SetPaused(bool paused);
    // Moves fades on and frees finished released instances, by `realSeconds` of real time.
    void Advance(double realSeconds);

    // Frame step 8: follows the application's pause and advances by the unscaled frame time.
    void Animate() override;

private:
    friend class EventInstance;
    friend class AudioBus;
    struct Instance {
        SoundEvent event;
        AudioBusId bus;
        float volume;
        AudioBackend::Voice voice = 0;
        float fadeLeft = 0.0f;  // > 0 while fading out
        bool released = false;
    };
    Instance* Find(std::uint64_t id);
    const Instance* Find(std::uint64_t id) const;
    void Start(Instance& in);
    void Stop(Instance& in, StopMode mode);
    float Audible(const Instance& in) const;
    void Release(std::uint64_t id);
    void SetBusMuted(AudioBusId bus, bool mute);
    void StopBus(AudioBusId bus, StopMode mode);

    std::unique_ptr<AudioBackend> backend_;
    std::unordered_map<std::uint64_t, Instance> instances_;
    bool busMuted_[kAudioBusCount] = {false, false};
    bool paused_ = false;
    AudioSystem* previous_ = nullptr;
};

}  // namespace Engine
