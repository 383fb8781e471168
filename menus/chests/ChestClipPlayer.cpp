/*
 * Poses a set of UI parts over time from keyed clips. SetAnimation picks a clip by name and
 * applies its first pose, Update advances the clock and applies the sampled pose, and Finish
 * applies the end pose and fires the completion. Sample blends between neighbouring keys, and
 * Apply adds the result to each part's recorded rest position. Parts have to be added and clips
 * filled in before a clip is started, with the tracks' part numbers matching the order of the
 * AddPart calls.
 */
#include "menus/chests/ChestClipPlayer.h"

#include <algorithm>
#include <utility>

#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"

namespace Kovra::Verivi {

namespace {

Engine::Vector2 Lerp(Engine::Vector2 a, Engine::Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Keys must be in rising time order. Times before the first key or after the last hold that key,
// and an empty list gives the default key: no offset, no turn, full size and full opacity.
ChestClipPlayer::Key Sample(const std::vector<ChestClipPlayer::Key>& keys, float t) {
    if (keys.empty()) return {};
    if (t <= keys.front().time) return keys.front();
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const auto& a = keys[i - 1];
        const auto& b = keys[i];
        if (t > b.time) continue;
        // The test avoids a division by zero where two keys do not rise in time.
        float u = b.time > a.time ? (t - a.time) / (b.time - a.time) : 1.0f;
        // Eased, so the chest accelerates and settles like a thing with weight.
        u = u * u * (3.0f - 2.0f * u);
        // Example from the drop clip's body, between 0 s and 0.45 s: at 0.1125 s u is 0.25, eased
        // to 0.15625, so the height is 900 * 0.84375, about 759, where a straight blend would give
        // 675.
        return {t, Lerp(a.offset, b.offset, u), Lerp(a.degrees, b.degrees, u), Lerp(a.scale, b.scale, u), Lerp(a.alpha, b.alpha, u)};
    }
    return keys.back();
}

}  // namespace

// The node must not be null and must already be in its final place, since later poses are measured
// from the position read here. For ChestClips the calls have to come in the order body, lid,
// burst.
int ChestClipPlayer::AddPart(Engine::RectTransform* node, Engine::Graphic* graphic) {
    parts.push_back({Engine::Ref<Engine::RectTransform>(node), Engine::Ref<Engine::Graphic>(graphic), node->anchoredPosition()});
    return static_cast<int>(parts.size()) - 1;
}

// The pointer goes into the clips vector, so it must not be kept across a change to that vector.
// With duplicate names the first one wins.
const ChestClipPlayer::Clip* ChestClipPlayer::Find(const std::string& name) const {
    const auto it = std::find_if(clips.begin(), clips.end(), [&](const Clip& c) { return c.name == name; });
    return it != clips.end() ? &*it : nullptr;
}

// Starting a clip while another runs replaces it, and the replaced clip's completion is dropped
// without being called. The first pose is applied at once, so the old pose does not linger until
// the next Update.
bool ChestClipPlayer::SetAnimation(const std::string& name, std::function<void()> onComplete) {
    if (Find(name) == nullptr) return false;
    current_ = name;
    time_ = 0.0f;
    playing_ = true;
    onComplete_ = std::move(onComplete);
    Apply(0.0f);
    return true;
}

void ChestClipPlayer::Finish() {
    const Clip* clip = Find(current_);
    if (!playing_ || clip == nullptr) return;
    time_ = clip->duration;
    Apply(time_);
    playing_ = false;
    // The callback is moved out and playing_ cleared before the call, so the callback can start
    // the next clip with its own completion and nothing here overwrites it.
    if (auto done = std::exchange(onComplete_, {})) done();
}

void ChestClipPlayer::Update() {
    if (!playing_) return;
    const Clip* clip = Find(current_);
    // The clip list is public and may have changed during play. In that case playback stops
    // without calling the completion.
    if (clip == nullptr) {
        playing_ = false;
        return;
    }
    time_ += Engine::Time::deltaTime();
    // A long frame may overshoot the end, so Finish sets the clock back to the exact duration
    // before posing.
    if (time_ >= clip->duration) {
        Finish();
        return;
    }
    Apply(time_);
}

void ChestClipPlayer::Apply(float t) {
    const Clip* clip = Find(current_);
    if (clip == nullptr) return;
    // Parts that the clip has no track for keep their last pose. A bad part number or a destroyed
    // node skips only its own track.
    for (const Track& track : clip->tracks) {
        if (track.part < 0 || track.part >= static_cast<int>(parts.size())) continue;
        Part& part = parts[static_cast<std::size_t>(track.part)];
        Engine::RectTransform* node = part.node.get();
        if (node == nullptr) continue;
        const Key k = Sample(track.keys, t);
        // Added to the rest position and not to the current one, so repeated calls do not
        // accumulate.
        node->setAnchoredPosition({part.rest.x + k.offset.x, part.rest.y + k.offset.y});
        node->setLocalEulerAngles({0, 0, k.degrees});
        node->setLocalScale({k.scale.x, k.scale.y, 1});
        if (Engine::Graphic* g = part.graphic.get()) g->color.a = std::clamp(k.alpha, 0.0f, 1.0f);
    }
}

// Each track ends with a key at its clip's duration, so the held pose is exactly that key. Drop
// and tap leave the chest at rest with the burst invisible, while claimed leaves the lid gone and
// the burst faintly lit; starting drop again brings the lid back, since its first key has full
// opacity.
std::vector<ChestClipPlayer::Clip> ChestClipPlayer::ChestClips() {
    constexpr int body = 0, lid = 1, burst = 2;
    using K = Key;
    std::vector<Clip> clips;
    // Falls from above the screen, lands with a squash, bounces once and settles.
    clips.push_back({"drop", 0.9f, {
        {body, {K{0.0f, {0, 900}, 0, {0.9f, 1.1f}, 1}, K{0.45f, {0, 0}, 0, {1.15f, 0.82f}, 1}, K{0.6f, {0, 40}, 0, {0.95f, 1.06f}, 1},
                K{0.75f, {0, 0}, 0, {1.05f, 0.95f}, 1}, K{0.9f, {0, 0}, 0, {1, 1}, 1}}},
        {lid, {K{0.0f, {0, 900}, 0, {0.9f, 1.1f}, 1}, K{0.45f, {0, -8}, 0, {1.15f, 0.82f}, 1}, K{0.6f, {0, 46}, 0, {0.95f, 1.06f}, 1},
               K{0.75f, {0, 0}, 0, {1.05f, 0.95f}, 1}, K{0.9f, {0, 0}, 0, {1, 1}, 1}}},
        {burst, {K{0.0f, {}, 0, {0.2f, 0.2f}, 0}, K{0.45f, {}, 0, {0.6f, 0.6f}, 0.0f}, K{0.6f, {}, 0, {1.1f, 1.1f}, 0.8f},
                 K{0.9f, {}, 0, {1.4f, 1.4f}, 0.0f}}},
    }});
    // A tap shakes the chest from side to side and the lid lifts a crack, letting light out.
    clips.push_back({"tap", 0.5f, {
        {body, {K{0.0f, {}, 0, {1, 1}, 1}, K{0.08f, {-14, 0}, -6, {1.05f, 0.95f}, 1}, K{0.18f, {14, 0}, 6, {1.05f, 0.95f}, 1},
                K{0.28f, {-8, 0}, -3, {1, 1}, 1}, K{0.38f, {6, 0}, 2, {1, 1}, 1}, K{0.5f, {}, 0, {1, 1}, 1}}},
        {lid, {K{0.0f, {}, 0, {1, 1}, 1}, K{0.08f, {-14, 24}, -10, {1.05f, 0.95f}, 1}, K{0.18f, {14, 30}, 10, {1.05f, 0.95f}, 1},
               K{0.28f, {-8, 12}, -4, {1, 1}, 1}, K{0.38f, {6, 4}, 2, {1, 1}, 1}, K{0.5f, {}, 0, {1, 1}, 1}}},
        {burst, {K{0.0f, {}, 0, {0.5f, 0.5f}, 0}, K{0.15f, {}, 0, {1.3f, 1.3f}, 0.9f}, K{0.5f, {}, 0, {1.8f, 1.8f}, 0}}},
    }});
    // The lid bursts off upwards, spinning, and the light floods out.
    clips.push_back({"claimed", 0.8f, {
        {body, {K{0.0f, {}, 0, {1, 1}, 1}, K{0.12f, {0, -10}, 0, {1.12f, 0.86f}, 1}, K{0.3f, {0, 0}, 0, {1, 1}, 1},
                K{0.8f, {0, -30}, 0, {1, 1}, 1}}},
        {lid, {K{0.0f, {}, 0, {1, 1}, 1}, K{0.12f, {0, -6}, 0, {1.12f, 0.86f}, 1}, K{0.45f, {-160, 420}, -35, {1, 1}, 1},
               K{0.8f, {-260, 700}, -70, {0.8f, 0.8f}, 0}}},
        {burst, {K{0.0f, {}, 0, {0.6f, 0.6f}, 0.2f}, K{0.25f, {}, 0, {1.8f, 1.8f}, 1}, K{0.8f, {}, 0, {2.2f, 2.2f}, 0.35f}}},
    }});
    return clips;
}

}  // namespace Kovra::Verivi
