#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/match/CoinCountInfo.h"
#include "board/match/IMatchVariant.h"
#include "board/match/NextTurnData.h"
#include "board/match/ShotInfo.h"
#include "board/match/ShotInfoData.h"
#include "board/match/VeriviGameData.h"
#include "core/CoinType.h"
#include "core/VeriviGame.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineCore.h"
#include "rules/RejoinGameData.h"

namespace Kovra::Verivi {

class BaseGameMode;
class BasePlayer;
class Coin;
class CoinPosition;
class PlayerTeam;

// The common base of the rule variants. It owns the turn hand-over: it opens the shot record at
// every turn start, does the common work at every turn end before the variant judges the shot
// into `nextTurnData`, and, when the player object asks for it, starts the next turn after the
// verdict's delay. It also picks the opening rotation, finds the layout for the room's puck count
// and plays the pocket sounds.
//
// A variant is a plain object held by the game manager for the whole run, not a component: it has
// to outlive the gameplay scene, keep its counters from match to match and be reachable before any
// scene object exists. Its few routines (the next-turn delay) run on the game manager component,
// which lives exactly as long and is the only way into a match; without a game manager no match
// runs and no routine is started.
//
// Steps that share a name across variants (IsChangeTurn, RulesForStrikerPocketed, CheckForGameOver
// and the like) are plain operations of each variant, not virtual ones.
class BaseVeriviGame : public IMatchVariant {
public:
    // The shipped layouts for every puck count the rooms use.
    BaseVeriviGame() : BaseVeriviGame(VeriviGame::BLACK_AND_WHITE) {}
    ~BaseVeriviGame() override = default;
    BaseVeriviGame(const BaseVeriviGame&) = delete;
    BaseVeriviGame& operator=(const BaseVeriviGame&) = delete;

    std::vector<CoinCountInfo> coinCountInfo;
    VeriviGame veriviGame = VeriviGame::BLACK_AND_WHITE;  // equal to GetVeriviGameType()
    BaseGameMode* baseGameMode = nullptr;  // the mode running the match; the modes live for the whole run
    ShotInfo shotInfo;  // the running shot; each turn start replaces it
    std::vector<int> usedRotationsArray;  // kept across rematches
    int numberOfMatchesPlayed = 0;  // its parity picks the opener
    RejoinGameData rejoinGameData;
    NextTurnData nextTurnData;

    // The points target of the points variants (0 in the others); the board's side panels read it.
    int totalPoints = 0;

    virtual std::string GetName() { return {}; }
    // Each player's coins take the picture set of the player's equipped puck.
    bool IsPuckSpriteChange() const override { return false; }
    // Has any side of the match covered the king.
    virtual bool IsKingCoverDone();
    virtual void Init(BaseGameMode* gameMode);
    virtual void RejoinInit(BaseGameMode* gameMode);
    // The running match as one record: the variant's counters, the board with the running shot,
    // the turn and the sides.
    virtual RejoinGameData GetRejoinGameData();
    // The snapshot as the text a room or the store keeps; the cricket variants write their longer
    // record.
    virtual std::string GetRejoinGameDataJson();
    virtual VeriviGame GetVeriviGameType() { return VeriviGame::BLACK_AND_WHITE; }
    // One record per side of the mode, in its order; each player's id, seat and owed cover.
    virtual std::vector<TeamData> GetTeamData();
    // The match's coins in the board's order, the puck count, the opening rotation and the shot.
    virtual VeriviGameData GetVeriviGameData();
    // The running shot as the snapshot carries it, with the current player's hit flag.
    ShotInfoData GetShotInfoData();
    // Restores a running match from its snapshot text. The text is checked whole first: a
    // refused one is logged and changes nothing.
    virtual void SetRejoinGameData(const std::string& text);
    // The shot record of the snapshot being restored, for the player it names.
    void SetShotInfoData();
    // The side's count of pocketed coins used by the win test and the side panels.
    virtual int GetCoinCount(PlayerTeam* team) {
        (void)team;
        return 0;
    }
    // Run instead of OnTurnStart when the turn of a restored match goes on.
    void OnTurnResume() override {}
    void OnTurnStart() override;
    void OnTurnEnd() override;
    // A coin dropped into a pocket.
    void PlayPocketSFX(Coin& coin) override;
    // The layout for the match's puck count (GameManager.coinCount); null when none is configured.
    const CoinPosition* GetCoinPosition() override;
    // The layout the variant racks for a puck count; null when none is configured.
    virtual const CoinPosition* GetCoinPositionFor(int coinCount) const;
    // Shows the local side its colour at the match start.
    virtual void ShowPlayerCoinTypeFeedback(int coinIndex) { (void)coinIndex; }
    // Points of a coin type in the points variant; the board's points foul asks it through the base.
    int GetPuckPoints(CoinType type) const override {
        (void)type;
        return 0;
    }

    // The points target for the coming match's puck count; only the points races have one.
    virtual void OnModeSelect() {}

    // The variant in play as the rules know it; null when none is.
    static BaseVeriviGame* Running();

    // IMatchVariant
    VeriviGame VariantType() const override { return veriviGame; }
    ShotInfo& CurrentShot() override { return shotInfo; }
    NextTurnData& NextTurn() override { return nextTurnData; }
    int TotalPoints() const override { return totalPoints; }

    // Writes the snapshot into the room of a real online match.
    void SaveGameData();
    // Called by the player object once its turn is over: unless the match is over, starts the next
    // turn after the verdict's delay, passing the turn when the verdict says so.
    void StartNextTurn() override;
    // Unless the match is over, starts the next turn at once with the given change-turn flag.
    void StartNextTurn(bool forceNextTurn);
    // The next-turn routine's last step: passes the turn when asked and starts the current
    // player's turn.
    void NextTurnCalculation(bool isChangeTurn);
    // Puts every coin that left the board in this shot back on it.
    void PlaceOutsideCoin();
    // The opening cluster rotation for a new match, without repeating one until all were used.
    int GetRandomRotation();
    // A turn without a player object: the current seat's striker, panel, timer and coin shine.
    void VirtualTurnStart();
    void VirtualTurnOver();
    void PlayPocketSFX();
    void RemoveOutsideCoins() { shotInfo.outsideCoins.clear(); }
    bool CheckForOutsideCoins() const { return !shotInfo.outsideCoins.empty(); }

protected:
    // The variant's own type and the layouts it racks from (disc pool's hold no king).
    explicit BaseVeriviGame(VeriviGame variant);

    // The verdict both colour races give a shot once the base turn-end steps ran: whether the turn
    // passes, then either the striker foul (`strikerFoul`, with its extra wait) or, after
    // `beforeCredit`, the shooter's own coins credited to it; the other colour's coins go to their
    // owner in either case.
    void CreditColourRaceShot(BasePlayer& shooter, bool changeTurn, const std::function<void()>& strikerFoul,
                              const std::function<void()>& beforeCredit);

    // The base steps shared by Init and RejoinInit.
    void InitCommon(BaseGameMode* gameMode);

    // The snapshot records as every variant fills them; the variants differ only in these choices.
    struct SnapshotForm {
        bool coinMultipliers = false;  // each coin's multiplier (0 otherwise)
        bool coinPoints = false;       // each coin's points (0 otherwise)
        bool shotCount = false;        // the manager's shots per innings (0 otherwise)
        bool playerCover = true;       // each player's owed cover (false otherwise)
        bool sideCover = true;         // the side's made cover (false otherwise)
        bool sideRoles = false;        // the side's picture set and role (0 and NONE otherwise)
    };
    // The board with the shot in the variant's own form.
    VeriviGameData BoardData(const SnapshotForm& form, ShotInfoData shot);
    std::vector<TeamData> SideData(const SnapshotForm& form) const;
    // `everyField`: also the kings and the white and black flags, which only cricket carries.
    ShotInfoData ShotData(bool everyField) const;
    ShotInfo RestoredShot(const ShotInfoData& data, bool everyField) const;
    // The restore once the snapshot is checked and the variant's own settings are taken: the
    // variant's counters, the break, the last aim record (`withTrajectory`), the board, the mode's
    // players and sides, the resumed turn, and the resumed player's hit flag.
    void RestoreMatch(const RejoinGameData& data, bool withTrajectory);
    // The points races rack and aim by the snapshot's puck count, taken before the board is restored.
    void TakePuckCount(int coinCount);
    // Waits `delay` seconds of real time (none when 0), then NextTurnCalculation.
    Engine::Routine NextTurnRoutine(bool isChangeTurn, float delay);
    void StartNextTurnRoutine(bool isChangeTurn, float delay);

    // The running next-turn routine; empty when none runs.
    Engine::RoutineHandle nextTurnCo;
};

}  // namespace Kovra::Verivi
