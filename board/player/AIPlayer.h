#pragma once

#include "board/player/BasePlayer.h"
#include "board/player/BotBehaviour.h"
#include "board/player/BotChat.h"
#include "board/player/ShotSearch.h"

namespace Kovra::Verivi {

class BotAimAction;

// The computer opponent's shell: owns the bot's search, behaviour and chat, plays a resumed turn
// that still needs a shot, and ends the bot's turns. The search, behaviour, chat and aim action are
// the computer opponent's; the shell reaches them through the contracts beside it.
class AIPlayer : public ExactCloneable<AIPlayer, BasePlayer> {
public:
    static constexpr float RESUME_SHOT_WAIT = 0.5f;
    static constexpr float RESUME_SEARCH_DELAY = 1.0f;

    Engine::Ref<ShotSearch> aimBot;
    Engine::Ref<BotBehaviour> aiBehaviour;
    Engine::Ref<BotChat> aiChat;
    StrikerStats currentStrikerStats;
    StrikerInfo strikerInfo;

    void Init(PlayerSide* playerSide, int playerIndex, PlayerTeam* playerTeam) override;
    using BasePlayer::Init;
    void TurnStart(bool firstTurn) override;
    void OnTurnResume(float time) override;
    void TurnOver() override;
    void SendChatMessage(int messageIndex) override;
    int GetPlayerID() override { return index; }
    void AnimateCamera() override {}
    void RegisterStrikerActions() override;
    void DeregisterStrikerActions() override;
    virtual void OnlineInit(PlayerSide* playerSide, int playerIndex, PlayerTeam* playerTeam, int teamIndex);

    void SetCurrentStrikerStats(int strikerLevel);
    void SetParameters();
    void ChangePlayerCoinSprites(int puckIndex);
    void CheckForTurn(float time);
    void StopAllCoAndPlayShot(float waitTime);
    void SetAndMakeShot();
    void SetAIMBot();

    void RemapReferences(const Engine::CloneContext& ctx) override;

private:
    BotAimAction* AimAction() const;
    // The current shot was released (or is being hit) and may no longer be forced.
    bool IsShotUnderWay() const;
    Engine::Routine WaitForCandidatesAndShoot(float waitTime);
};

}  // namespace Kovra::Verivi
