#pragma once

#include "board/player/ExactCloneable.h"
#include <algorithm>
#include <vector>

#include "board/player/ActionHandler.h"
#include "core/PlayerType.h"
#include "engine/object/Component.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineCore.h"
#include "inventory/records/StrikerAndPucksManager.h"

namespace Kovra::Verivi {

class Coin;
class PlayerSide;
class PlayerTeam;
class Striker;

// A player of the match and the turn shell the game modes and the rules drive: it owns the
// striker and the input actions, credits pocketed coins, pays striker fouls, and raises the four
// input events through which players whose input is not this phone's touch screen give the
// striker its feedback.
class BasePlayer : public ExactCloneable<BasePlayer> {
public:
    using OnSlider = Engine::Event<>;
    using OnDrag = Engine::Event<>;

    static constexpr float SLIDER_HINT_DELAY = 4.0f;
    static constexpr float TURN_MESSAGE_TIME = 2.0f;
    static constexpr float FOUL_POPUP_TIME = 2.0f;

    int index = 0;
    PlayerType type = PlayerType::NONE;
    PlayerSide* side = nullptr;
    Striker* striker = nullptr;
    PlayerTeam* team = nullptr;
    Engine::Ref<ActionHandler> actionHandler;
    bool isMyTurn = false;
    bool isCoveringQueen = false;
    bool isFirstTurn = true;
    Engine::RoutineHandle sliderHandleAnimCo;

    OnSlider onSliderPress;
    OnSlider onSliderPressOver;
    OnDrag onDragStart;
    OnDrag onDragOver;

    void RaiseOnSliderPress() { onSliderPress.Raise(); }
    void RaiseOnSliderPressOver() { onSliderPressOver.Raise(); }
    void RaiseOnDragStart() { onDragStart.Raise(); }
    void RaiseOnDragOver() { onDragOver.Raise(); }

    virtual void Init(PlayerSide* playerSide, int playerIndex, PlayerTeam* playerTeam);
    virtual void Init(PlayerSide* playerSide, int playerIndex, PlayerTeam* playerTeam, bool isRejoin);
    virtual void Init(PlayerSide* playerSide, int playerIndex, Striker* playerStriker);
    virtual void TurnStart(bool firstTurn);
    virtual void OnTurnResume(float time);
    virtual void TurnOver();
    virtual void HitStriker(float power);
    virtual void OnMoveStart() {}
    virtual void SendChatMessage(int messageIndex) { (void)messageIndex; }
    virtual int GetPlayerID() { return index; }
    virtual void AnimateCamera() {}
    virtual void OnTimeOver();
    // Hook the striker's feedback to the player's input and release it again; the striker calls
    // them when it is shown and hidden.
    virtual void RegisterStrikerActions();
    virtual void DeregisterStrikerActions();
    virtual void OnForceTurnOver() {}
    virtual void CheckForTrajOnboarding() {}
    virtual void CheckForSliderHandleAnim();

    void ShowTurnMsg();
    void ActivateInitialAction();
    void ShowStriker();
    void ResetSliderHandleAnim();

    void AddCoins(const std::vector<int>& coinIds);
    void AddCoin(Coin* coin);
    void AddCoinCricket(Coin* coin);
    void Due();
    void DuePointBased();

    // The stats of an equipped striker at a level: the initial stats, then one point per level
    // above 1 to the lowest stat still below its final value.
    static StrikerStats StatsAtLevel(const StrikerInfo& info, int strikerLevel);
    // Where a stat value sits in its range: 1 is the low end, 10 the high end, real steps between.
    static float StatRatio(int value);
    static float StatInRange(int value, Range range);
    // Power limit, aim-line length and the side's turn time from the stats, each through the
    // catalogue's range; a stat the striker does not list takes the physics power limit, the
    // catalogue's default aim length or its default turn time.
    void ApplyStrikerStats(const StrikerStats& stats);

    void RemapReferences(const Engine::CloneContext& ctx) override;

    // The set-up from a profile of the players that build their own striker (SetUpFromProfile):
    // the striker from the template with the profile's sprite and effect, and its catalogue entry.
    static Striker* CreateProfileStriker(int strikerIndex);
    static StrikerInfo FindStrikerInfo(int itemId);

protected:
    void OnEnable() override;
    void OnDisable() override;

    static void ChangeCoinSprites(PlayerTeam* playerTeam, int puckIndex);

    // Puts on the board again a coin taken from the side for a foul.
    void ReturnCoin(Coin* coin);
    void QueueFoulBanner(const std::string& title, const std::string& text);
    // The part of a resumed turn every player shares: the striker shown where it stands, the first
    // action, the panel, the variant's resume step and the camera.
    void ResumeTurnShell();

private:
    // The side's panel marks this player's turn.
    void ShowTurnOnPanel();
    void OnAimAssistEnable();
    void OnAimAssistConsumed();
    Engine::Routine SliderHandleHint();
};

}  // namespace Kovra::Verivi
