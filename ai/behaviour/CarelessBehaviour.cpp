/*
 * Replaces the searched shot with a hard hit at the biggest cluster of the bot's coins, if the way
 * there is clear. ExecuteBehaviour collects the coins, groups them, aims at the largest group and
 * sweeps the striker's path to see which coin it meets first. The new shot is written to the
 * action only after that test, so the fallback to the error model still starts from the searched
 * shot. groupOfCoins is filled and emptied within one call.
 */
#include "ai/behaviour/CarelessBehaviour.h"

#include <algorithm>
#include <utility>

#include "ai/AIAssetReader.h"
#include "ai/AIStrikerAimAction.h"
#include "ai/behaviour/AIBehaviour.h"
#include "ai/behaviour/BaseBehaviourProfile.h"
#include "ai/search/AimBot.h"
#include "board/match/PlayerTeam.h"
#include "board/player/AIPlayer.h"
#include "board/player/PlayerSide.h"
#include "board/player/Striker.h"
#include "board/player/Trajectory.h"
#include "board/table/Coin.h"
#include "board/table/Verivi.h"
#include "engine/query2d/Physics2D.h"

namespace Kovra::Verivi {

using Engine::Vector3;

// Gives the offset from the group's centre to the striker, not a position. With the striker at
// (0,-4) and coins at (1,2) and (3,2), the centre is (2,2) and the result (-2,-6); a seat turned
// by half a turn makes that (2,6), towards the coins. Empty references are not counted, and a
// group with none left gives zero.
Vector3 GroupOfCoins::GetMidPosOfGroup(Vector3 strikerPos) const {
    Vector3 sum = Vector3::zero();
    int n = 0;
    for (const auto& coin : coinsInGroup) {
        if (!coin) continue;
        sum += coin->transform()->position();
        ++n;
    }
    return n > 0 ? strikerPos - sum / static_cast<float>(n) : Vector3::zero();
}

// The king counts as one of the bot's coins. Without a table or a team the list is empty, which
// leads to the fallback.
std::vector<Coin*> CarelessBehaviour::GetMyCoinsList(const AIPlayer& player) const {
    std::vector<Coin*> mine;
    if (!Verivi::Instance || player.team == nullptr) return mine;
    for (const auto& coin : Verivi::Instance->coins) {
        if (coin && (coin->type == player.team->coinType || coin->type == CoinType::KING)) mine.push_back(coin.get());
    }
    return mine;
}

// Builds a group around each coin in turn, so groups may overlap, and the centre counts towards
// the minimum. With a distance of 1, a minimum of 3 and coins at 0, 0.8 and 1.6 in a row, only the
// middle coin reaches both others and makes a group.
void CarelessBehaviour::CreateGroupsOfCoins(const std::vector<Coin*>& coins) {
    for (const Coin* centre : coins) {
        GroupOfCoins group;
        for (Coin* other : coins) {
            if (Vector3::Distance(centre->transform()->position(), other->transform()->position()) <=
                maxDistanceToBeDetectedInGroup)
                group.coinsInGroup.push_back(other);
        }
        if (static_cast<int>(group.coinsInGroup.size()) >= minNumberOfCoinsInGroupToDetect)
            groupOfCoins.push_back(std::move(group));
    }
}

void CarelessBehaviour::ExecuteBehaviour(AIPlayer& player, AIAimProfileSelector& selector, AIStrikerAimAction& action,
                                         std::function<void()> onComplete) {
    CreateGroupsOfCoins(GetMyCoinsList(player));
    const auto* search = dynamic_cast<const AimBot*>(player.aimBot.get());
    if (!groupOfCoins.empty() && search != nullptr && player.striker != nullptr && player.side != nullptr &&
        player.team != nullptr) {
        // Puts the largest group in front; among equal sizes the stable sort keeps the one whose
        // centre comes first in the table's coin list.
        std::stable_sort(groupOfCoins.begin(), groupOfCoins.end(), [](const GroupOfCoins& a, const GroupOfCoins& b) {
            return a.coinsInGroup.size() > b.coinsInGroup.size();
        });
        AIShot shot;
        shot.strikerPos = player.striker->transform()->position();
        // Through the seat's world-to-local turn and used as a world direction: towards the group for
        // a seat turned half a turn, as the computer's seat of every one-to-one match is.
        shot.strikerDir = player.side->transform()->InverseTransformDirection(groupOfCoins.front().GetMidPosOfGroup(shot.strikerPos));
        // Sweeps a circle instead of a thin ray, so a coin that the striker's edge would touch is
        // found as well.
        const Engine::RaycastHit2D hit = Engine::Physics2D::CircleCast(
            {shot.strikerPos.x, shot.strikerPos.y}, STRIKER_RADIUS * search->checkingScaleOffsetFactor,
            {shot.strikerDir.x, shot.strikerDir.y}, SWEEP_LENGTH, search->maskCoin);
        Coin* first = hit ? hit.collider->GetComponentInParent<Coin>() : nullptr;
        // The first coin met need not belong to the chosen group; it only has to be the king or
        // one of the bot's own.
        if (first != nullptr && (first->type == CoinType::KING || first->type == player.team->coinType)) {
            shot.coin = first;
            shot.hole = Verivi::Instance ? Verivi::Instance->holes[0] : Engine::Ref<VeriviHole>();
            shot.type = AIShotType::JUST_HIT_MY_COIN;
            action.aiShot = shot;
            if (const Trajectory* line = player.striker->trajectory.get()) action.aiShot.angle = line->GetAngle(shot.strikerDir);
            action.aiShot.power = RandomOf(player).Range(0.9f, 1.0f);
            ExecuteTakeAimProfile(player, selector, action, std::move(onComplete));
            groupOfCoins.clear();
            return;
        }
    }
    // Emptied on this path too, or the groups of this shot would be mixed with those of the next.
    groupOfCoins.clear();
    const auto* behaviour = dynamic_cast<const AIBehaviour*>(player.aiBehaviour.get());
    if (behaviour != nullptr && behaviour->Profile() != nullptr)
        behaviour->Profile()->ExecuteDefaultBehaviour(player, selector, action, std::move(onComplete));
}

void CarelessBehaviour::Read(AIAssetReader& reader) {
    minNumberOfCoinsInGroupToDetect = reader.Int("minNumberOfCoinsInGroupToDetect");
    maxDistanceToBeDetectedInGroup = reader.Float("maxDistanceToBeDetectedInGroup");
}

}  // namespace Kovra::Verivi
