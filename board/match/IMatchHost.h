#pragma once

#include "core/VeriviGame.h"
#include "engine/object/Binding.h"

namespace Kovra::Verivi {

class IMatchMode;
class IMatchVariant;
struct TrajectoryData;

// Where the board, the players and the match's views find the game mode and rule variant of the
// match in play. The scene flow's manager, which holds the modes and variants for the whole run,
// implements it and binds itself here while it lives.
class IMatchHost {
public:
    virtual ~IMatchHost() = default;

    // The mode and variant in play; null when none is.
    virtual IMatchMode* CurrentMode() const = 0;
    virtual IMatchVariant* CurrentVariant() const = 0;
    // The variant object of `type`, whether or not it is in play; null when this build lacks it.
    virtual IMatchVariant* VariantOf(VeriviGame type) const = 0;
    // The last shot's trajectory, for the online shot messages and the match snapshot.
    virtual TrajectoryData& CurrentTrajectoryData() = 0;

    static inline Engine::Binding<IMatchHost> Instance;

    // The running mode and variant, or null without a host.
    static IMatchMode* Mode() { return Instance ? Instance->CurrentMode() : nullptr; }
    static IMatchVariant* Variant() { return Instance ? Instance->CurrentVariant() : nullptr; }
};

}  // namespace Kovra::Verivi
