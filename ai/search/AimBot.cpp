/*
 * Runs one shot search as a chain of coroutines spread over frames. StartCalculation stops the
 * previous search, builds the target list for the running variant and starts DoStartCalculation,
 * which pairs targets with pockets and then adds touch shots. A contact record is fanned into
 * candidates by BuildBatch, and the validators drop a candidate or add it to aiShots. Sorting and
 * the callback come last. The routines use the player and the board after a wait without testing
 * them again, and rely on Update to stop them when either goes away.
 */
#include "ai/search/AimBot.h"

#include <cstddef>
#include <utility>

#include "board/player/BasePlayer.h"
#include "board/player/PlayerSide.h"
#include "board/player/Striker.h"
#include "board/table/Coin.h"
#include "board/table/Verivi.h"
#include "board/table/VeriviHole.h"
#include "core/IGameManager.h"
#include "core/Logger.h"
#include "engine/math/Mathf.h"
#include "engine/object/Instantiate.h"
#include "engine/routine/RoutineCore.h"
#include "engine/routine/Waits.h"
#include "rules/BaseVeriviGame.h"
#include "board/match/PlayerTeam.h"

namespace Kovra::Verivi {

using Engine::Ref;
using Engine::Routine;
using Engine::Vector3;

namespace {

constexpr float kSearchDelay = 1.0f;
constexpr int kBaselineSteps = 10;  // spots tried towards each end of the baseline

BaseVeriviGame* CurrentGame() { return BaseVeriviGame::Running(); }

Vector3 PositionOf(const Engine::Component& c) { return c.transform()->position(); }

}  // namespace

// The pointer is stored before it is applied, so passing null keeps the previous angles and curve
// but leaves no profile for a later Init().
void AimBot::Init(BehaviourProfile* baseBehaviourProfile) {
    currentBehaviourProfile = baseBehaviourProfile;
    Init();
}

void AimBot::Init() {
    if (currentBehaviourProfile == nullptr) return;
    hitAngle = currentBehaviourProfile->angleForShotScanning;
    hitAngleForFollow = currentBehaviourProfile->angleForShotScanningForFollowPocket;
    shotSelectionAngleCurve = currentBehaviourProfile->shotSelectionAngleCurve;
}

// A search still running is stopped first: a search the resumed turn started after a forced shot
// may still run at the bot's next turn, and it must neither add to the new list, raise the new
// callback nor walk the rebuilt target list.
void AimBot::StartCalculation(std::function<void()> callback, float delay) {
    StopAllCoroutines();
    aiShots.clear();
    onComplete = std::move(callback);
    stats_ = {};
    BaseVeriviGame* game = CurrentGame();
    // Leaving here or at the next test starts no routine: aiShots stays empty and this call never
    // leads to the callback.
    if (game == nullptr) return;
    if (!HasBoardAndPlayer()) {
        Logger::LogError("AimBot: no board, or a bot player without side, striker or team");
        return;
    }
    switch (game->veriviGame) {
        case VeriviGame::FREE_STYLE:
            ConstructCoinListForPointBased();
            break;
        case VeriviGame::CRICKET:
            ConstructCoinListForCricket();
            break;
        default:
            ConstructCoinList();
            break;
    }
    StartCoroutine(DoStartCalculation(delay));
}

// The null callback replaces a stored one, so this search ends silently and its result has to be
// read from aiShots.
void AimBot::StartCalculations() { StartCalculation(nullptr, kSearchDelay); }

// A search stopped here does not reach OnCalcualtionComplete: its callback is not raised, and
// aiShots keeps the unsorted shots found so far.
void AimBot::Update() {
    if (RunningRoutineCount() > 0 && !HasBoardAndPlayer()) StopAllCoroutines();
}

bool AimBot::HasBoardAndPlayer() const {
    const BasePlayer* bot = player.get();
    return Verivi::Instance && bot != nullptr && bot->side != nullptr && bot->side->left && bot->side->right &&
           bot->striker != nullptr && bot->team != nullptr;
}

void AimBot::ConstructCoinList() {
    coins.clear();
    const Verivi& board = *Verivi::Instance;
    BaseVeriviGame& game = *CurrentGame();
    PlayerTeam& team = *player->team;
    // Until the king is covered or being covered, the count decides the queen's place. With
    // coinCount 9, a count of 8 makes her the sole target, or leaves the list empty if she is off
    // the board. A count of 5 to 7 puts her ahead of the team's own pucks, provided
    // isOurCoinPocketedOnce is set.
    if (!game.IsKingCoverDone() && !player->isCoveringQueen) {
        const int count = game.GetCoinCount(&team);
        Coin* queen = board.coinKing.get();
        const bool queenOnBoard = queen != nullptr && queen->isActive;
        if (count == IGameManager::Instance->coinCount - 1) {
            if (queenOnBoard) coins.emplace_back(queen);
            return;
        }
        if (team.isOurCoinPocketedOnce && count >= 5 && queenOnBoard) coins.emplace_back(queen);
    }
    for (const Ref<Coin>& coin : board.coins) {
        if (coin && coin->isActive && coin->type == team.coinType) coins.push_back(coin);
    }
}

void AimBot::ConstructCoinListForPointBased() {
    coins.clear();
    const Verivi& board = *Verivi::Instance;
    if (!CurrentGame()->IsKingCoverDone() && !player->isCoveringQueen) {
        Coin* queen = board.coinKing.get();
        if (queen != nullptr && queen->isActive) coins.emplace_back(queen);
        // With exactly two pucks in the board list the queen is the only target; if she is
        // inactive, the list stays empty.
        if (board.coins.size() == 2) return;
    }
    for (const Ref<Coin>& coin : board.coins) {
        if (coin && coin->isActive && (coin->type == CoinType::B || coin->type == CoinType::A)) coins.push_back(coin);
    }
}

void AimBot::ConstructCoinListForCricket() {
    coins.clear();
    const Verivi& board = *Verivi::Instance;
    const PlayerTeam& team = *player->team;
    for (const Ref<Coin>& coin : board.coins) {
        if (coin && coin->isActive && coin->type == team.coinType) coins.push_back(coin);
    }
    // A batting team also gets one puck marked Six, the first active one in allCoins, placed after
    // the pucks of the team's own type.
    if (team.teamType != TeamType::BATTING) return;
    for (const Ref<Coin>& coin : board.allCoins) {
        if (coin && coin->cricketType == CricketCoinType::Six && coin->isActive) {
            coins.push_back(coin);
            return;
        }
    }
}

Routine AimBot::DoStartCalculation(float delay) {
    co_await Engine::WaitForSeconds{delay};
    // ProcessCoin takes its Ref by value, so the routine keeps its own handle across frames
    // instead of a reference into coins.
    for (std::size_t i = 0; i < coins.size(); ++i) co_await ProcessCoin(coins[i]);
    const bool mayTouchWithRebounce =
        static_cast<int>(player->team->coins.size()) <= MAX_POCKETED_FOR_REBOUNCE_TOUCH;
    if (mayTouchWithRebounce) {
        co_await ConstructAIShots_JustHitMyCoinWithRebounceAndClearShot();
        // aiShots also holds the pocketing shots by now, so this fallback runs only when neither
        // they nor the clear rebound touches gave anything.
        if (aiShots.empty()) co_await ConstructAIShots_JustHitMyCoinWithoutClearShotWithRebounce();
    }
    // Direct touches are tried even when pocketing shots exist; the sort settles which comes
    // first.
    co_await ConstructAIShots_JustHitMyCoinWithClearShot();
    if (aiShots.empty()) {
        Logger::Log("No Shots Found");
        co_await ConstructAIShots_JustHitMyCoinWithoutClearShot();
    }
    OnCalcualtionComplete();
}

// The loop walks the board's own holes list across frames, so that list must keep its elements in
// place while a search runs.
Routine AimBot::ProcessCoin(Ref<Coin> coin) {
    for (const Ref<VeriviHole>& hole : Verivi::Instance->holes) co_await ProcessCoin(coin, hole);
}

Routine AimBot::ProcessCoin(Ref<Coin> coin, Ref<VeriviHole> hole) {
    // The target's own way to the pocket is tested once for the four kinds, so a blocked line
    // skips the pair before a contact is worked out.
    if (!coin || !hole || IsAnyCoinInBetween(*coin, PositionOf(*hole))) co_return;
    co_await ProcessCoin_PocketedByStriker(coin, hole);
    co_await ProcessCoin_PocketedByCoin(coin, hole);
    co_await ProcessCoin_ByRebounceShot(coin, hole);
    co_await ProcessCoin_ForThirdShot(coin, hole);
}

Routine AimBot::ProcessCoin_PocketedByStriker(Ref<Coin> coin, Ref<VeriviHole> hole) {
    if (!coin || !hole) co_return;
    auto contact = CalculateLastHit_PocketedByStriker(*coin, *hole);
    if (contact) co_await ConstructAIShots_PocketedByStriker(coin, hole, contact);
}

// One contact record serves every following puck of this target and pocket; each qualifying puck
// turns its direction towards itself, and the next puck's angle test reads the direction left by
// the one before.
Routine AimBot::ProcessCoin_PocketedByCoin(Ref<Coin> coin, Ref<VeriviHole> hole) {
    if (!coin || !hole) co_return;
    auto contact = CalculateLastHit_PocketedByCoin(*coin, *hole);
    if (!contact) co_return;
    // A copy: pucks leave the board list while a search runs during a shot.
    const std::vector<Ref<Coin>> board = Verivi::Instance->coins;
    for (const Ref<Coin>& following : board) {
        if (!following || !coin || following == coin) continue;
        if (IsAnyCoinInBetween(*following, contact->point) || !IsAngleValidForFollowCoin(*following, *contact)) continue;
        contact->outDir = (PositionOf(*following) - contact->point).normalized();
        co_await ConstructAIShots_PocketedByCoin(coin, hole, contact, following);
    }
}

Routine AimBot::ProcessCoin_ByRebounceShot(Ref<Coin> coin, Ref<VeriviHole> hole) {
    if (!coin || !hole) co_return;
    auto contact = CalculateLastHit_PocketedByRebounce(*coin, *hole);
    if (contact) co_await ConstructAIShots_PocketedByStrikerWithRebounce(coin, hole, contact);
}

Routine AimBot::ProcessCoin_ForThirdShot(Ref<Coin> coin, Ref<VeriviHole> hole) {
    if (!coin || !hole) co_return;
    auto contacts = CalculateLastHit_PocketedByThirdShot(*coin, *hole);
    if (!contacts.empty()) co_await ConstructAIShots_PocketedByStrikerWithThirdShot(coin, hole, std::move(contacts));
}

Routine AimBot::ConstructAIShots_PocketedByStriker(Ref<Coin> coin, Ref<VeriviHole> hole,
                                                   std::shared_ptr<IntermediateHit> lastHit) {
    // BuildBatch calls the validator for its candidates before it returns, so the lambda with its
    // captured this is not kept across the frame wait below.
    BuildBatch(AimBotBatch::DIRECT, coin, hole, {}, lastHit, FanSense::BY_X_SIGN,
               [this](AIShot shot) { ValidateAIShot_PocketedByStriker(std::move(shot)); });
    co_await Engine::NextFrame{};
}

Routine AimBot::ConstructAIShots_PocketedByStrikerWithRebounce(Ref<Coin> coin, Ref<VeriviHole> hole,
                                                               std::shared_ptr<IntermediateHit> lastHit) {
    BuildBatch(AimBotBatch::REBOUNCE, coin, hole, {}, lastHit, FanSense::BY_X_SIGN,
               [this](AIShot shot) { ValidateAIShot_PocketedByStrikerForRebounce(std::move(shot)); });
    co_await Engine::NextFrame{};
}

Routine AimBot::ConstructAIShots_PocketedByStrikerForJustHitWithRebounce(Ref<Coin> coin, Ref<VeriviHole> hole,
                                                                         std::shared_ptr<IntermediateHit> lastHit,
                                                                         bool isClearShot) {
    // The base direction has x 0 here, where the x-sign rule would turn +θ clockwise, leaning to
    // +x for an upward base but to −x for a downward one. The fixed sense leans to +x in both
    // cases. As the fan tries both signs of an angle, only the order of the candidates depends on
    // it.
    BuildBatch(AimBotBatch::JUST_HIT_REBOUNCE, coin, hole, {}, lastHit, FanSense::TOWARDS_POSITIVE_X,
               [this, isClearShot](AIShot shot) {
                   ValidateAIShot_PocketedByStrikerForJustHitRebounce(std::move(shot), isClearShot);
               });
    co_await Engine::NextFrame{};
}

// The path is the shared contact behind the target, then the striker's touch behind the following
// puck, whose direction the fan turns.
Routine AimBot::ConstructAIShots_PocketedByCoin(Ref<Coin> coin, Ref<VeriviHole> hole,
                                                std::shared_ptr<IntermediateHit> lastHit, Ref<Coin> followingCoin) {
    if (followingCoin) {
        auto behind = std::make_shared<IntermediateHit>();
        // outDir points from the shared contact to the following puck, so adding it lands on that
        // puck's far side. With the contact at (0, 0) and the puck at (0, −2), outDir is (0, −1)
        // and the striker's touch is at (0, −2.63).
        behind->point = PositionOf(*followingCoin) + lastHit->outDir * STRIKER_TOUCH;
        behind->outDir = lastHit->outDir;
        BuildBatch(AimBotBatch::FOLLOW, coin, hole, {lastHit}, behind, FanSense::BY_X_SIGN,
                   [this, followingCoin](AIShot shot) {
                       if (followingCoin) ValidateAIShot_PocketedByCoin(std::move(shot), *followingCoin);
                   });
    }
    co_await Engine::NextFrame{};
}

Routine AimBot::ConstructAIShots_PocketedByStrikerWithThirdShot(Ref<Coin> coin, Ref<VeriviHole> hole,
                                                                std::vector<std::shared_ptr<IntermediateHit>> lastHits) {
    for (const auto& lastHit : lastHits) {
        BuildBatch(AimBotBatch::THIRD, coin, hole, {}, lastHit, FanSense::BY_X_SIGN,
                   [this](AIShot shot) { ValidateAIShot_PocketedByThirdShot(std::move(shot)); });
        co_await Engine::NextFrame{};
    }
}

void AimBot::BuildBatch(AimBotBatch kind, const Ref<Coin>& coin, const Ref<VeriviHole>& hole,
                        const std::vector<std::shared_ptr<IntermediateHit>>& prefix,
                        const std::shared_ptr<IntermediateHit>& fanned, FanSense sense,
                        const std::function<void(AIShot)>& validate) {
    const auto index = static_cast<std::size_t>(kind);
    ++stats_.batches[index];
    const auto candidate = [&](std::shared_ptr<IntermediateHit> last) {
        AIShot shot;
        shot.coin = coin;
        shot.hole = hole;
        shot.intermediateHits = prefix;
        shot.intermediateHits.push_back(std::move(last));
        ++stats_.built[index];
        validate(std::move(shot));
    };
    candidate(fanned);
    // Integer halving drops an odd remainder. With partitionCount 10 and hitAngle 40 there are 5
    // pairs, at 8, 16, 24, 32 and 40 degrees, so 11 candidates with the base one. With 0 or 1 the
    // loop is skipped, and the division by pairs never meets zero.
    const int pairs = partitionCount / 2;
    const PartitionHelper fan = GetPartitionHelper(*fanned, sense);
    for (int k = 1; k <= pairs; ++k) {
        const float theta =
            Engine::Mathf::Clamp01(static_cast<float>(k) / static_cast<float>(pairs)) * static_cast<float>(hitAngle);
        for (const float turn : {theta, -theta}) {
            // A fresh copy for each turn: candidates hold their records by shared pointer, so
            // turning the base record would also change the base candidate.
            auto turned = std::make_shared<IntermediateHit>(*fanned);
            turned->outDir = fan.Turned(turn);
            candidate(std::move(turned));
        }
    }
}

Routine AimBot::ConstructAIShots_JustHitMyCoinWithClearShot() {
    co_await JustHitBatch(true);
}

Routine AimBot::ConstructAIShots_JustHitMyCoinWithoutClearShot() {
    co_await JustHitBatch(false);
}

// Every target in one go: from the first baseline spot with a clear way to it, or, without the
// clear-way test, from where the striker stands now.
Routine AimBot::JustHitBatch(bool isClearShot) {
    const auto index = static_cast<std::size_t>(AimBotBatch::JUST_HIT);
    ++stats_.batches[index];
    for (std::size_t i = 0; i < coins.size(); ++i) {
        const Ref<Coin> target = coins[i];
        if (!target) continue;
        AIShot shot;
        shot.type = AIShotType::JUST_HIT_MY_COIN;
        shot.coin = target;
        shot.hole = GetNearestHole(*target);
        shot.strikerPos = isClearShot ? GetNearestValidPosition(*target) : PositionOf(*player->striker);
        ++stats_.built[index];
        // This applies in both modes: a striker now standing on an invalid spot gives no touch
        // shot, though the candidate already counts as built.
        if (!IsValidStrikerSpot(shot.strikerPos)) continue;
        // Needed although the spot was searched for, because GetNearestValidPosition returns the
        // middle when it finds nothing clear.
        if (isClearShot && IsAnyCoinInBetween(*target, shot.strikerPos)) continue;
        shot.strikerDir = (PositionOf(*target) - shot.strikerPos).normalized();
        Accept(std::move(shot));
    }
    co_await Engine::NextFrame{};
}

Routine AimBot::ConstructAIShots_JustHitMyCoinWithRebounceAndClearShot() {
    co_await JustHitWithRebounceBatches(true);
}

Routine AimBot::ConstructAIShots_JustHitMyCoinWithoutClearShotWithRebounce() {
    co_await JustHitWithRebounceBatches(false);
}

// The touch is on the target's far side from the bot's seat, judged along y alone, so the striker
// comes back off the far wall.
Routine AimBot::JustHitWithRebounceBatches(bool isClearShot) {
    const float seatY = PositionOf(*player->side).y;
    for (std::size_t i = 0; i < coins.size(); ++i) {
        const Ref<Coin> target = coins[i];
        if (!target) continue;
        const Vector3 centre = PositionOf(*target);
        // The sign points away from the seat. With the seat at y −4 and a target at y 1, away is 1
        // and the contact lies at y 1.63; with the seat at y 4 it is −1 and the contact lies at y
        // 0.37.
        const float away = centre.y > seatY ? 1.0f : (centre.y < seatY ? -1.0f : 0.0f);
        auto contact = std::make_shared<IntermediateHit>();
        contact->point = centre + Vector3{0.0f, STRIKER_TOUCH * away, 0.0f};
        contact->outDir = {0.0f, away, 0.0f};
        co_await ConstructAIShots_PocketedByStrikerForJustHitWithRebounce(target, GetNearestHole(*target), contact,
                                                                          isClearShot);
    }
    co_await Engine::NextFrame{};
}

Vector3 AimBot::GetNearestValidPosition(const Coin& coin) {
    const PlayerSide& side = *player->side;
    const Vector3 middle = side.GetPosition();
    const auto clear = [&](Vector3 spot) { return IsValidStrikerSpot(spot) && !IsAnyCoinInBetween(coin, spot); };
    if (clear(middle)) return middle;
    const Vector3 left = side.left->position();
    const Vector3 right = side.right->position();
    // Works outwards from the middle, left before right, and takes the first clear spot, which
    // need not be the one closest to the puck. With the middle at x 0 and the ends at −2 and 2,
    // the order is −0.2, 0.2, −0.4, 0.4 and so on up to 2, at most 21 spots with the middle.
    for (int i = 1; i <= kBaselineSteps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(kBaselineSteps);
        for (const Vector3 end : {left, right}) {
            const Vector3 spot = Vector3::LerpUnclamped(middle, end, t);
            if (clear(spot)) return spot;
        }
    }
    return middle;
}

void AimBot::Accept(AIShot aiShot) {
    // The type picks the counter, so it must be set before this call, and it is read here because
    // the next line moves the shot away.
    ++stats_.accepted[static_cast<std::size_t>(aiShot.type)];
    aiShots.push_back(std::move(aiShot));
}

// Sorting comes first because RaiseOnComplete draws the front element and the callback should find
// the list in its final order.
void AimBot::OnCalcualtionComplete() {
    SortShotsBasedOnPriority();
    RaiseOnComplete();
}

void AimBot::RaiseOnComplete() {
    // With no shot the callback is not raised, so a caller cannot take its absence as a sign that
    // the search is still running.
    if (aiShots.empty()) return;
    DrawShot(aiShots.front());
    // A copy: the callback may start the next search, which replaces the stored one.
    if (std::function<void()> callback = onComplete) callback();
}

// Only player is remapped at this level; coins and aiShots are left as they are, and
// StartCalculation clears or rebuilds both before a new search reads them.
void AimBot::RemapReferences(const Engine::CloneContext& ctx) {
    ShotSearch::RemapReferences(ctx);
    ctx.Remap(player);
}

}  // namespace Kovra::Verivi
