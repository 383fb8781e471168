#pragma once

namespace Kovra::Verivi {

// The sprite indices the developer sprite picker chooses; the board reads them.
class GamePlaySpritesUtilityManager {
public:
    static inline int puckAIndex = 0;
    static inline int puckBIndex = 0;
    static inline int boardIndex = 0;
    static inline int strikerIndex = 0;
};

}  // namespace Kovra::Verivi
