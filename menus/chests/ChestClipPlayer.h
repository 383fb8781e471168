#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Kovra::Verivi {

// A small player of named clips for the chest's drawn parts: each clip keys, per part, an offset
// from the part's rest place, a turn, a scale and an opacity over time. One clip plays at a time
// (track 0), never loops, holds its last keys when done and then calls its completion once.
class ChestClipPlayer : public Engine::Component {
public:
    struct Key {
        float time = 0.0f;
        Engine::Vector2 offset;
        float degrees = 0.0f;
        Engine::Vector2 scale{1, 1};
        float alpha = 1.0f;
    };
    struct Track {
        int part = 0;
        std::vector<Key> keys;
    };
    struct Clip {
        std::string name;
        float duration = 0.0f;
        std::vector<Track> tracks;
    };
    struct Part {
        Engine::Ref<Engine::RectTransform> node;
        // Takes the keyed opacity; none keeps its colour.
        Engine::Ref<Engine::Graphic> graphic;
        Engine::Vector2 rest;
    };

    std::vector<Part> parts;
    std::vector<Clip> clips;

    // Adds a part whose rest place is where it stands now; its index is its number in the clips.
    int AddPart(Engine::RectTransform* node, Engine::Graphic* graphic);
    // Starts the clip from its beginning; false, with nothing changed, for an unknown name.
    bool SetAnimation(const std::string& name, std::function<void()> onComplete = {});
    const std::string& CurrentAnimation() const { return current_; }
    bool IsPlaying() const { return playing_; }
    // Jumps to the end of the running clip, as if it had played out.
    void Finish();

    // The drop, tap and claimed clips of a chest of parts body 0, lid 1 and burst 2.
    static std::vector<Clip> ChestClips();

protected:
    void Update() override;

private:
    void Apply(float t);
    const Clip* Find(const std::string& name) const;

    std::string current_;
    float time_ = 0.0f;
    bool playing_ = false;
    std::function<void()> onComplete_;
};

}  // namespace Kovra::Verivi
