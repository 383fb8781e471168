#pragma once

#include <memory>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace Kovra::Verivi {

class AIPlayer;
class BaseBehaviourProfile;

// A holder for a bot template and a profile, registered as the run's one instance; nothing reads
// its fields yet.
class BotAssigner : public Engine::Component {
public:
    static inline Engine::Ref<BotAssigner> Instance;

    Engine::Ref<AIPlayer> aIPlayerPreafab;
    std::shared_ptr<BaseBehaviourProfile> bot;

protected:
    void Awake() override {
        if (!Instance) Instance = Engine::Ref<BotAssigner>(this);
    }
};

}  // namespace Kovra::Verivi
