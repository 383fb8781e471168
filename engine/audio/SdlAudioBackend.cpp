/*
 * Plays clips on SDL2_mixer channels and keeps their summed loudness under a shared headroom. Play
 * converts a clip once, through EncodeWav, and caches the result; it then claims a channel in the
 * bus's group and gives it a new voice id. Changes to a voice or a bus volume end in ApplyVolumes,
 * since one voice's level affects the share of all the others. Advance must run regularly: it
 * clears channels whose sound has ended and frees converted clips no longer in use.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Engine {

namespace {
int Group(AudioBusId bus) { return static_cast<int>(bus); }
}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error) {
    std::unique_ptr<SdlAudioBackend> b(new SdlAudioBackend());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Each flag is set only after its step succeeds, so the destructor undoes just what was done
    // when Open returns early.
    b->subsystemStarted_ = true;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = Mix_GetError();
        return nullptr;  // the destructor hands the subsystem back
    }
    b->opened_ = true;
    if (const char* d = SDL_GetCurrentAudioDriver()) b->driver_ = d;
    const int total = kMusicChannels + kSfxChannels;
    Mix_AllocateChannels(total);
    Mix_GroupChannels(0, kMusicChannels - 1, Group(AudioBusId::Music));
    Mix_GroupChannels(kMusicChannels, total - 1, Group(AudioBusId::Sfx));
    b->channels_.resize(total);
    for (int c = 0; c < total; ++c) b->channels_[c].bus = c < kMusicChannels ? AudioBusId::Music : AudioBusId::Sfx;
    return b;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (opened_) {
        // Channels are halted before their chunks are freed, and the chunks go before the mixer
        // and the audio subsystem close.
        Mix_HaltChannel(-1);
        for (auto& [key, l] : chunks_) Mix_FreeChunk(l.chunk);
        chunks_.clear();
        Mix_CloseAudio();
    }
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const SdlAudioBackend::Loaded* SdlAudioBackend::ChunkFor(const AudioClipPtr& clip) {
    // The key is the clip's address. The entry's own shared pointer keeps that address from being
    // reused by another clip while the entry exists.
    if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return &it->second;
    const std::vector<std::uint8_t> wav = EncodeWav(*clip);
    // This reads from wav without copying it, so wav has to live until the load below is done.
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    if (rw == nullptr) return nullptr;
    // The mixer converts the file image to the device's rate and format into its own buffer.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
    if (chunk == nullptr) return nullptr;
    int loudest = 0;
    // Widened to int first, because 32768, the magnitude of -32768, does not fit in 16 bits; the
    // cap below then brings its peak to 1.
    for (std::int16_t sample : clip->samples) loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    const float peak = std::min(1.0f, static_cast<float>(loudest) / 32767.0f);
    return &chunks_.emplace(clip.get(), Loaded{clip, chunk, peak}).first->second;
}

int SdlAudioBackend::ChannelOf(Voice voice) const {
    // Free channels carry voice 0, so without this check voice 0 would match the first free one.
    if (voice == 0) return -1;
    for (std::size_t c = 0; c < channels_.size(); ++c) {
        if (channels_[c].voice == voice) return static_cast<int>(c);
    }
    return -1;
}

float SdlAudioBackend::Level(const Channel& ch) const {
    return std::clamp(ch.volume * busVolume_[Group(ch.bus)], 0.0f, 1.0f);
}

void SdlAudioBackend::ApplyVolumes() {
    float loudest = 0.0f;
    for (const Channel& ch : channels_)
        if (ch.voice != 0) loudest += ch.peak * Level(ch);
    // Two voices with peak 1 at level 0.9 add up to 1.8, so share is 0.5. Each gets floor(0.45 *
    // 128) = 57, and together they reach about 0.89 of full scale.
    const float share = loudest > kHeadroom ? kHeadroom / loudest : 1.0f;
    // Rounded down, so the mixer's whole-number volumes never add up past the headroom.
    for (std::size_t c = 0; c < channels_.size(); ++c) {
        const float v = Level(channels_[c]) * share;
        Mix_Volume(static_cast<int>(c), static_cast<int>(std::floor(v * MIX_MAX_VOLUME)));
    }
}

AudioBackend::Voice SdlAudioBackend::Play(const AudioClipPtr& clip, AudioBusId bus, bool loop, float volume) {
    if (!clip || clip->samples.empty()) return 0;
    const Loaded* loaded = ChunkFor(clip);
    if (loaded == nullptr) return 0;
    int channel = Mix_GroupAvailable(Group(bus));
    if (channel < 0) {
        // Every channel of the bus is busy: the sound that has played longest gives way.
        channel = Mix_GroupOldest(Group(bus));
        if (channel < 0) return 0;
        Mix_HaltChannel(channel);
    }
    // The channel may still carry the id of a sound that ended or was just halted. Overwriting it
    // makes that voice unknown, so IsPlaying reports it as over.
    Channel& ch = channels_[channel];
    ch.voice = next_++;
    ch.volume = volume;
    ch.peak = loaded->peak;
    ch.clip = clip;
    // The others are turned down before the new voice sounds, never after.
    ApplyVolumes();
    if (Mix_PlayChannel(channel, loaded->chunk, loop ? -1 : 0) < 0) {
        ch = Channel{0, bus, 1.0f, 0.0f, nullptr};
        ApplyVolumes();
        return 0;
    }
    // The earlier Mix_Pause(-1) did not cover this sound, which starts running and has to be held
    // on its own.
    if (paused_) Mix_Pause(channel);
    return ch.voice;
}

void SdlAudioBackend::SetVolume(Voice voice, float volume) {
    const int c = ChannelOf(voice);
    if (c < 0) return;
    channels_[c].volume = volume;
    ApplyVolumes();
}

void SdlAudioBackend::Stop(Voice voice) {
    const int c = ChannelOf(voice);
    if (c < 0) return;
    Mix_HaltChannel(c);
    channels_[c].voice = 0;
    channels_[c].clip.reset();
    ApplyVolumes();
}

bool SdlAudioBackend::IsPlaying(Voice voice) const {
    const int c = ChannelOf(voice);
    // Mix_Playing counts a paused channel as playing, so a pause does not look like the end of a
    // voice.
    return c >= 0 && Mix_Playing(c) != 0;
}

void SdlAudioBackend::SetBusVolume(AudioBusId bus, float volume) {
    busVolume_[Group(bus)] = volume;
    ApplyVolumes();
}

void SdlAudioBackend::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (paused) Mix_Pause(-1);
    else Mix_Resume(-1);
}

// The time is ignored because the device plays at its own pace; this only notices what has
// finished.
void SdlAudioBackend::Advance(double) {
    bool ended = false;
    for (std::size_t c = 0; c < channels_.size(); ++c) {
        if (channels_[c].voice != 0 && Mix_Playing(static_cast<int>(c)) == 0) {
            channels_[c].voice = 0;
            channels_[c].clip.reset();
            ended = true;
        }
    }
    // The voices left may take back the share of those that ended.
    if (ended) ApplyVolumes();
    DropUnusedChunks();
}

void SdlAudioBackend::DropUnusedChunks() {
    // A clip nobody else holds can never be asked for again; its converted copy goes with it.
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        // A count of 1 is the cache's own reference. Channels hold one too, so a chunk in use is
        // not freed, and Advance clears ended channels before this runs.
        if (it->second.clip.use_count() == 1) {
            Mix_FreeChunk(it->second.chunk);
            it = chunks_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Engine
