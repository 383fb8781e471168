/*
 * Turns the raw facts of a finished shot into flags and lists by colour and ownership, then raises
 * the chat events that follow from them. Construct clears the old results, sorts the pocketed ids
 * in one pass and only then runs the event steps, which read the flags just derived.
 */
#include "board/match/ShotInfo.h"

#include "board/match/PlayerTeam.h"
#include "board/player/BasePlayer.h"
#include "board/player/BotChat.h"
#include "board/table/Coin.h"
#include "board/table/Verivi.h"
#include "core/CoinType.h"
#include "core/Utility.h"

namespace Kovra::Verivi {

void ShotInfo::Construct() {
    // A restored shot arrives with the lists already derived; deriving them again on top would
    // count every coin twice.
    ClearDerived();
    const PlayerTeam* team = player != nullptr ? player->team : nullptr;
    const CoinType own = team != nullptr ? team->coinType : CoinType::NONE;
    const CoinType opposite = Utility::GetOppositeCoinType(own);
    const Verivi* board = Verivi::Instance.get();
    // Ids the board does not know are skipped, and without a board every derived list stays empty.
    // The tests are independent, so one coin can enter two lists: when a shooter on A drops an A
    // coin and the king, the A coin lands in both myPocketedCoins and blackAndWhitePocketedCoins,
    // the king only in pocketedKings.
    for (const int id : pocketedCoins) {
        Coin* coin = board != nullptr ? board->GetCoinById(id) : nullptr;
        if (coin == nullptr) continue;
        const CoinType type = coin->type;
        if (team != nullptr && type == own) {
            isMyCoinPocketed = true;
            myPocketedCoins.push_back(id);
        }
        if (team != nullptr && type == opposite) {
            isOpponentCoinPocketed = true;
            opponentPocketedCoins.push_back(id);
        }
        if (type == CoinType::KING) {
            isKingPocketed = true;
            coinKing = coin;
            pocketedKings.push_back(id);
        }
        if (type == CoinType::A) {
            blackAndWhitePocketedCoins.push_back(id);
            isBlackOrWhitePocketed = true;
            isWhitePocketed = true;
        }
        if (type == CoinType::B) {
            blackAndWhitePocketedCoins.push_back(id);
            isBlackOrWhitePocketed = true;
            isBlackPocketed = true;
        }
    }
    CheckForEvents();
}

void ShotInfo::CheckForEvents() {
    // Both steps read the shooter's type and rely on this check.
    if (player == nullptr) return;
    CheckForOpponentPocketEvents();
    CheckForMyPocketEvents();
}

void ShotInfo::CheckForOpponentPocketEvents() {
    if (player->type != PlayerType::OFFLINE && player->type != PlayerType::ONLINE) return;
    // The chat speaks from the bot's view, so the shooter's own coin is the opponent's puck here.
    // One shot can raise several events.
    if (isMyCoinPocketed) BotChat::RaiseOnOpponentPuckPocket();
    if (isOpponentCoinPocketed) BotChat::RaiseOnOpponentMyPuckPocket();
    if (isStrikerPocketed) BotChat::RaiseOnOpponentStrikerFoul();
}

void ShotInfo::CheckForMyPocketEvents() {
    if (player->type != PlayerType::AI && player->type != PlayerType::ONLINE_BOT) return;
    if (isMyCoinPocketed) BotChat::RaiseOnMyPuckPocket();
    if (isStrikerPocketed) BotChat::RaiseOnMyStrikerFoul();
}

// Leaves the raw facts alone, since Construct reads pocketedCoins and the striker flag afterwards.
void ShotInfo::ClearDerived() {
    isMyCoinPocketed = false;
    myPocketedCoins.clear();
    isOpponentCoinPocketed = false;
    opponentPocketedCoins.clear();
    isKingPocketed = false;
    coinKing = nullptr;
    pocketedKings.clear();
    isBlackOrWhitePocketed = false;
    isWhitePocketed = false;
    isBlackPocketed = false;
    blackAndWhitePocketedCoins.clear();
}

}  // namespace Kovra::Verivi
