#pragma once

namespace Engine {

// The graphics quality level by index. The renderer draws the same at every level; the level is
// kept for the run and reported in the log, which is all the game asks of it.
class QualitySettings {
public:
    static int GetQualityLevel();
    static void SetQualityLevel(int level);
};

}  // namespace Engine
