#pragma once

#include "engine/object/Binding.h"

namespace Kovra::Verivi {

// What the game modes ask of the computer opponent's rank calculation: the local player's rank that
// match profiles show. The rank calculator implements it and binds itself here while it lives.
class IPlayerRank {
public:
    virtual ~IPlayerRank() = default;
    virtual int FinalRank() const = 0;

    static inline Engine::Binding<IPlayerRank> Instance;
};

}  // namespace Kovra::Verivi
