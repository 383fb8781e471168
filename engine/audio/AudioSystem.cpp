/*
 * Keeps copies of sound events in a map by id and plays them through a backend. A handle holds
 * just an id and looks up the current system and the instance when used, so a stale one finds
 * nothing instead of dangling. A nonzero voice means the backend took the sound and its end has
 * not been noticed yet. Start and Stop act on the backend directly, while Animate runs Advance
 * each frame to notice ended voices, move fades on and erase released instances.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {
// The system that handles talk to. A new system takes over and, if still current when destroyed,
// puts the former one back.
AudioSystem* g_current = nullptr;
// Ids are never reused, even across runs, so a handle kept from an earlier system stays invalid.
std::atomic<std::uint64_t> g_nextInstance{1};

bool BusFromPath(std::string_view path, AudioBusId& out) {
    if (path == kMusicBusPath) out = AudioBusId::Music;
    else if (path == kSfxBusPath) out = AudioBusId::Sfx;
    else return false;
    return true;
}
}  // namespace

// ---- handles ----

bool EventInstance::isValid() const {
    const AudioSystem* s = AudioSystem::Current();
    return s != nullptr && s->Find(id_) != nullptr;
}

void EventInstance::Start() {
    if (AudioSystem* s = AudioSystem::Current()) {
        if (auto* in = s->Find(id_)) s->Start(*in);
    }
}

void EventInstance::Stop(StopMode mode) {
    if (AudioSystem* s = AudioSystem::Current()) {
        if (auto* in = s->Find(id_)) s->Stop(*in, mode);
    }
}

bool EventInstance::isPlaying() const {
    const AudioSystem* s = AudioSystem::Current();
    const auto* in = s ? s->Find(id_) : nullptr;
    return in != nullptr && in->voice != 0;
}

float EventInstance::volume() const {
    const AudioSystem* s = AudioSystem::Current();
    const auto* in = s ? s->Find(id_) : nullptr;
    return in ? in->volume : 0.0f;
}

void EventInstance::setVolume(float v) {
    AudioSystem* s = AudioSystem::Current();
    auto* in = s ? s->Find(id_) : nullptr;
    if (in == nullptr) return;
    in->volume = std::max(0.0f, v);
    // Going through Audible keeps the fraction of a fade under way; the plain volume would make a
    // fading sound jump up.
    if (in->voice != 0) s->backend_->SetVolume(in->voice, s->Audible(*in));
}

float EventInstance::audibleVolume() const {
    const AudioSystem* s = AudioSystem::Current();
    const auto* in = s ? s->Find(id_) : nullptr;
    return in && in->voice != 0 ? s->Audible(*in) : 0.0f;
}

void EventInstance::Release() {
    if (AudioSystem* s = AudioSystem::Current()) s->Release(id_);
}

void AudioBus::setMute(bool mute) const {
    if (AudioSystem* s = AudioSystem::Current(); s && valid_) s->SetBusMuted(id_, mute);
}

bool AudioBus::muted() const {
    const AudioSystem* s = AudioSystem::Current();
    return s && valid_ && s->busMuted_[static_cast<int>(id_)];
}

void AudioBus::StopAllEvents(StopMode mode) const {
    if (AudioSystem* s = AudioSystem::Current(); s && valid_) s->StopBus(id_, mode);
}

// ---- the system ----

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)), previous_(g_current) {
    g_current = this;
}

AudioSystem::~AudioSystem() {
    // Voices are stopped here because the backend, a member, is still alive until this body ends.
    for (auto& [id, in] : instances_) {
        if (in.voice != 0) backend_->Stop(in.voice);
    }
    instances_.clear();
    if (g_current == this) g_current = previous_;
}

AudioSystem* AudioSystem::Current() { return g_current; }

AudioSystem::Instance* AudioSystem::Find(std::uint64_t id) {
    auto it = instances_.find(id);
    return it == instances_.end() ? nullptr : &it->second;
}

const AudioSystem::Instance* AudioSystem::Find(std::uint64_t id) const {
    auto it = instances_.find(id);
    return it == instances_.end() ? nullptr : &it->second;
}

EventInstance AudioSystem::CreateInstance(const SoundEvent& event) {
    AudioBusId bus;
    if (!BusFromPath(event.bus, bus)) {
        Debug::LogError("sound event " + event.path + ": no bus " + event.bus);
        return {};
    }
    if (!event.clip || event.clip->samples.empty()) {
        Debug::LogError("sound event " + event.path + " has no sound");
        return {};
    }
    const std::uint64_t id = g_nextInstance++;
    // The event is copied, so later changes to the caller's event don't reach the instance. A
    // negative volume becomes 0.
    instances_.emplace(id, Instance{event, bus, std::max(0.0f, event.volume)});
    return EventInstance(id);
}

EventInstance AudioSystem::PlayOneShot(const SoundEvent& event) {
    EventInstance e = CreateInstance(event);
    e.Start();
    // Marks the instance to be erased once its voice ends. If the backend gave no voice, this
    // erases it at once and the returned handle is already invalid.
    e.Release();
    return e;
}

AudioBus AudioSystem::GetBus(std::string_view path) const {
    AudioBusId id;
    if (!BusFromPath(path, id)) return {};
    return AudioBus(id);
}

float AudioSystem::Audible(const Instance& in) const {
    // Linear in the time left: volume 0.8 with a fadeOut of 2 seconds and 0.5 left gives 0.8 *
    // 0.25 = 0.2.
    if (in.fadeLeft > 0.0f && in.event.fadeOut > 0.0f) return in.volume * (in.fadeLeft / in.event.fadeOut);
    return in.volume;
}

void AudioSystem::Start(Instance& in) {
    // Stopping the old voice first keeps an instance to one voice. Clearing fadeLeft lets a
    // restart in the middle of a fade-out play at full volume.
    if (in.voice != 0) backend_->Stop(in.voice);
    in.fadeLeft = 0.0f;
    in.voice = backend_->Play(in.event.clip, in.bus, in.event.loop, in.volume);
}

void AudioSystem::Stop(Instance& in, StopMode mode) {
    if (in.voice == 0) return;
    // Only the countdown is set here; the voice sounds on until Advance has run it down.
    if (mode == StopMode::AllowFadeOut && in.event.fadeOut > 0.0f) {
        // A fade already under way keeps its pace.
        if (in.fadeLeft <= 0.0f) in.fadeLeft = in.event.fadeOut;
        return;
    }
    backend_->Stop(in.voice);
    in.voice = 0;
    in.fadeLeft = 0.0f;
}

void AudioSystem::Release(std::uint64_t id) {
    auto it = instances_.find(id);
    if (it == instances_.end()) return;
    // A sounding instance has to stay in the map, since Advance needs its voice and fadeLeft to
    // finish it and then erases it.
    if (it->second.voice == 0) instances_.erase(it);
    else it->second.released = true;
}

void AudioSystem::SetBusMuted(AudioBusId bus, bool mute) {
    // Instance volumes are left alone, so unmuting brings the voices back at the level their fades
    // have reached by then.
    busMuted_[static_cast<int>(bus)] = mute;
    backend_->SetBusVolume(bus, mute ? 0.0f : 1.0f);
}

void AudioSystem::StopBus(AudioBusId bus, StopMode mode) {
    for (auto& [id, in] : instances_) {
        if (in.bus == bus) Stop(in, mode);
    }
}

void AudioSystem::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    backend_->SetPaused(paused);
}

void AudioSystem::Advance(double realSeconds) {
    // During a pause the rest still runs with zero time: fades hold, but released instances
    // without a voice are freed.
    if (paused_) realSeconds = 0.0;
    // The backend moves first, so a voice that ends in this step is noticed by the loop below in
    // the same call.
    backend_->Advance(realSeconds);
    const auto dt = static_cast<float>(realSeconds);
    // Erasing inside the range-for would invalidate its iterator, so the ids are gathered and
    // erased afterwards.
    std::vector<std::uint64_t> freed;
    for (auto& [id, in] : instances_) {
        if (in.voice != 0 && !backend_->IsPlaying(in.voice)) {
            in.voice = 0;
            in.fadeLeft = 0.0f;
        }
        if (in.voice != 0 && in.fadeLeft > 0.0f && dt > 0.0f) {
            in.fadeLeft -= dt;
            if (in.fadeLeft <= 0.0f) {
                backend_->Stop(in.voice);
                in.voice = 0;
                in.fadeLeft = 0.0f;
            } else {
                backend_->SetVolume(in.voice, Audible(in));
            }
        }
        if (in.released && in.voice == 0) freed.push_back(id);
    }
    for (std::uint64_t id : freed) instances_.erase(id);
}

void AudioSystem::Animate() {
    if (!TimeKeeper::HasCurrent()) return;
    const TimeKeeper& t = TimeKeeper::Current();
    // Set before Advance, so the frame that begins a pause no longer moves fades.
    SetPaused(t.paused());
    Advance(t.unscaledDeltaTime());
}

}  // namespace Engine
