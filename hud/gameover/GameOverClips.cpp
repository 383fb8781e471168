/*
 * Turns the game-over JSON asset into engine clips. Load reads the text, deserialises it into the
 * record structs through their Reflect methods and passes each clip record to ToClip, which checks
 * tracks and events one at a time. A bad track or event is left out while the rest of its clip is
 * kept.
 */
#include "hud/gameover/GameOverClips.h"

#include <map>
#include <optional>

#include "core/AssetLocator.h"
#include "core/Logger.h"
#include "engine/json/JsonSerializer.h"

namespace Kovra::Verivi {

namespace {

struct TrackRecord {
    std::string path;
    std::string property;
    // Each [time, value]; the curve is straight between keys.
    std::vector<std::vector<float>> keys;
    // Ties each JSON key to its member; the strings are the asset's format, so renaming one here
    // means renaming it in the asset too.
    template <class V>
    void Reflect(V& v) {
        v("path", path);
        v("property", property);
        v("keys", keys);
    }
};

struct EventRecord {
    float time = 0.0f;
    std::string function;
    template <class V>
    void Reflect(V& v) {
        v("time", time);
        v("function", function);
    }
};

struct ClipRecord {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<TrackRecord> tracks;
    std::vector<EventRecord> events;
    template <class V>
    void Reflect(V& v) {
        v("name", name);
        v("length", length);
        v("loop", loop);
        v("tracks", tracks);
        v("events", events);
    }
};

struct ClipsRecord {
    std::string mainAnimationName;
    std::vector<ClipRecord> clips;
    template <class V>
    void Reflect(V& v) {
        v("mainAnimationName", mainAnimationName);
        v("clips", clips);
    }
};

// Matches the spelling exactly, case included; an unknown name gives nullopt, which makes ToClip
// drop the track.
std::optional<Engine::ClipProperty> PropertyOf(const std::string& name) {
    static const std::map<std::string, Engine::ClipProperty> names = {
        {"PositionX", Engine::ClipProperty::PositionX}, {"PositionY", Engine::ClipProperty::PositionY},
        {"ScaleX", Engine::ClipProperty::ScaleX},       {"ScaleY", Engine::ClipProperty::ScaleY},
        {"RotationZ", Engine::ClipProperty::RotationZ}, {"Alpha", Engine::ClipProperty::Alpha},
        {"GroupAlpha", Engine::ClipProperty::GroupAlpha}, {"Active", Engine::ClipProperty::Active}};
    const auto found = names.find(name);
    return found != names.end() ? std::optional(found->second) : std::nullopt;
}

Engine::ClipPtr ToClip(const ClipRecord& record) {
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->name = record.name;
    // A zero or negative length becomes 1.
    clip->length = record.length > 0.0f ? record.length : 1.0f;
    clip->loop = record.loop;
    for (const TrackRecord& track : record.tracks) {
        const auto property = PropertyOf(track.property);
        std::vector<Engine::Keyframe> keys;
        bool usable = property.has_value() && !track.keys.empty();
        for (const auto& key : track.keys) {
            // One key without exactly two numbers rejects the whole track, not just that key; keys
            // after it are no longer collected.
            if (key.size() != 2) usable = false;
            if (usable) keys.push_back({key[0], key[1], 0.0f, 0.0f});
        }
        if (!usable) {
            Logger::LogError("Game-over clips: clip '" + record.name + "' has an unusable track on '" + track.path + "'");
            continue;
        }
        // Straight lines between keys: each tangent is the slope towards its neighbour.
        for (std::size_t k = 0; k + 1 < keys.size(); ++k) {
            const float dt = keys[k + 1].time - keys[k].time;
            // Keys (0, 0) and (0.5, 1) give a slope of 2 on both facing tangents. Two keys at the
            // same time get 0 instead of a division by zero. The first key's in tangent and the
            // last key's out tangent stay 0.
            const float slope = dt > 0.0f ? (keys[k + 1].value - keys[k].value) / dt : 0.0f;
            keys[k].outTangent = slope;
            keys[k + 1].inTangent = slope;
        }
        clip->curves.push_back({track.path, *property, Engine::AnimationCurve(std::move(keys))});
    }
    for (const EventRecord& event : record.events) {
        if (event.function.empty()) {
            Logger::LogError("Game-over clips: clip '" + record.name + "' has an event without a function");
            continue;
        }
        clip->events.push_back({event.time, event.function});
    }
    return clip;
}

}  // namespace

GameOverClips GameOverClips::Load() {
    GameOverClips loaded;
    const auto text = AssetLocator::ReadText(ASSET_PATH);
    const auto record = text ? Engine::JsonSerializer::DeserializeObject<ClipsRecord>(*text) : std::nullopt;
    // Covers both a missing text and one that does not deserialise; the result then has no clips
    // and an empty main name.
    if (!record) {
        Logger::LogError("Game-over clips: " + std::string(ASSET_PATH) + " holds no clips");
        return loaded;
    }
    loaded.mainAnimationName = record->mainAnimationName;
    for (const ClipRecord& clip : record->clips) loaded.clips.push_back(ToClip(clip));
    // This is only logged: the clips that were read are still returned.
    if (!loaded.Find(loaded.mainAnimationName)) Logger::LogError("Game-over clips: no clip named '" + loaded.mainAnimationName + "'");
    return loaded;
}

// The first match wins when two clips share a name.
Engine::ClipPtr GameOverClips::Find(std::string_view name) const {
    for (const Engine::ClipPtr& clip : clips) {
        if (clip->name == name) return clip;
    }
    return nullptr;
}

}  // namespace Kovra::Verivi
