#pragma once

namespace Kovra::Verivi {

// Shot counters of one match.
class GameStats {
public:
    float numberOfShotsPlayed = 0.0f;
    float numberOfSuccessfullShots = 0.0f;

    void OnShotPlayed();
    void OnShotSuccessfull();
    // Successful shots as a percentage of the shots played; 100 before any shot was played.
    float GetMatchAccuracy() const;
};

}  // namespace Kovra::Verivi
