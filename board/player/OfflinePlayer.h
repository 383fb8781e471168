#pragma once

#include "board/player/BasePlayer.h"

namespace Kovra::Verivi {

// A person on this phone: the local player of every match and both players on one phone.
class OfflinePlayer : public ExactCloneable<OfflinePlayer, BasePlayer> {
public:
    static constexpr float GUIDE_DELAY = 3.0f;
    static constexpr int GUIDE_MAX_GAMES = 3;
    static constexpr const char* GUIDE_CLIP = "Striker Aim Power";

    StrikerStats currentStrikerStats;
    StrikerInfo strikerInfo;
    Engine::RoutineHandle trajAnimCoroutine;
    bool isAnimStart = false;

    // Set-up from the side's first profile.
    void OnlineInit(PlayerSide* playerSide, int playerIndex, PlayerTeam* playerTeam);
    void SetCurrentStrikerStats(int strikerLevel);
    void SetParameters();
    void ChangePlayerCoinSprites(int puckIndex);

    void TurnStart(bool firstTurn) override;
    void OnTurnResume(float time) override;
    void TurnOver() override;
    void HitStriker(float power) override;
    void AnimateCamera() override;
    void RegisterStrikerActions() override;
    void DeregisterStrikerActions() override;
    void CheckForTrajOnboarding() override;
    void ResetAnim();

private:
    Engine::Routine TrajectoryGuide();
    // Which wiring RegisterStrikerActions chose, so the matching branch is undone.
    bool routedThroughEvents_ = false;
};

}  // namespace Kovra::Verivi
