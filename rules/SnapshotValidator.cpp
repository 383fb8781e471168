/*
 * Decides whether a saved match may be restored and, if so, reads it. Read and ReadCricket first
 * make sure the variant in play uses their record type, then Refusal examines the JSON tree, the
 * variant and, through CheckRecord, the contents. The checks build on one another: the layout's
 * coin ids are worked out first, the board is compared with them, and the sides and the shot are
 * then tested against the same ids. The first failure ends the work and its reason is logged, so
 * one snapshot gives at most one reason.
 */
#include "rules/SnapshotValidator.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "board/player/PlayerSide.h"
#include "board/table/CoinPosition.h"
#include "board/table/Verivi.h"
#include "core/CricketCoinType.h"
#include "core/IGameManager.h"
#include "core/Logger.h"
#include "engine/json/JsonDocument.h"
#include "engine/json/JsonSerializer.h"
#include "rules/BaseVeriviGame.h"

namespace Kovra::Verivi {

namespace {

using Engine::Json;
using Engine::JsonDocument;

// An exclusive limit: rotations 0 to 359 pass.
constexpr int kCricketRotations = 360;
// An inclusive limit: a streak of 2 passes and 3 is refused.
constexpr int kMaxPocketStreak = 2;
constexpr std::size_t kLastBallsShown = 6;

std::string Text(int value) { return std::to_string(value); }

// A missing key and a key holding anything but an object, JSON null included, both count as no
// record.
bool IsRecord(const Json* node) { return node != nullptr && node->is_object(); }

// Both cricket variants are stored in the longer record, but only CRICKET numbers its coins by
// face and has its own rotation limit; CRICKET_STYLE takes its layout from a rack like the others.
bool IsCricketRecord(VeriviGame type) { return type == VeriviGame::CRICKET || type == VeriviGame::CRICKET_STYLE; }

// Compares as numbers, because a value read from a file can be cast to an enum without matching
// any enumerator. Both ends are included, and a gap between them would not be noticed, so the
// enumerators must be consecutive.
template <class E>
bool InRange(E value, E first, E last) {
    const auto v = static_cast<int>(value);
    return v >= static_cast<int>(first) && v <= static_cast<int>(last);
}

// A list naming a coin twice, or a coin outside the layout, would credit or move it twice.
std::optional<std::string> CheckIdList(const std::vector<int>& ids, const std::set<int>& layout, const char* what) {
    std::set<int> seen;
    for (const int id : ids) {
        if (layout.count(id) == 0) return std::string(what) + " names coin " + Text(id) + ", which the layout does not hold";
        // insert answers false for an id already in the set, so the second 4 in {4, 7, 4} is the
        // one refused.
        if (!seen.insert(id).second) return std::string(what) + " names coin " + Text(id) + " twice";
    }
    return std::nullopt;
}

}  // namespace

// An empty result means the snapshot is accepted; otherwise the string is the reason. The tree is
// examined before any typed read, and the typed read before any value check.
std::optional<std::string> SnapshotValidator::Refusal(std::string_view text) const {
    Json tree;
    std::string error;
    if (!JsonDocument::Parse(text, tree, error)) return "not JSON (" + error + ")";
    if (!tree.is_object()) return std::string("not a snapshot record but ") + JsonDocument::Describe(tree);
    // A record left out reads as its defaults, which would restore an empty board or a turn of
    // nobody; only the tree tells a missing record from a default one.
    if (!IsRecord(JsonDocument::Find(tree, "turnData", true))) return "no turn record";
    const Json* board = JsonDocument::Find(tree, "veriviGameData", true);
    if (!IsRecord(board)) return "no board record";
    // The shot record lies inside the board record, so the board has to be proved an object before
    // it is dereferenced here.
    if (!IsRecord(JsonDocument::Find(*board, "shotInfo", true))) return "no shot record";
    const Json* sides = JsonDocument::Find(tree, "teamDatas", true);
    if (sides == nullptr || !sides->is_array()) return "no list of sides";

    // The common part is read first because it names the variant, which decides whether the
    // cricket fields must be read as well.
    RejoinGameData common;
    if (Engine::JsonSerializer::Deserialize(text, common) != Engine::JsonReadStatus::Read) return "an unreadable snapshot";
    if (!InRange(common.veriviGameType, VeriviGame::BLACK_AND_WHITE, VeriviGame::CRICKET_STYLE))
        return "unknown variant " + Text(static_cast<int>(common.veriviGameType));
    // Past this test the record's variant and variant_ are equal, which is why the later checks
    // may use either.
    if (common.veriviGameType != variant_.veriviGame)
        return "a snapshot of variant " + Text(static_cast<int>(common.veriviGameType)) + " while variant " +
               Text(static_cast<int>(variant_.veriviGame)) + " is in play";
    if (!IsCricketRecord(common.veriviGameType)) return CheckRecord(common, nullptr);
    CricketVeriviGameRejoinData cricket;
    if (Engine::JsonSerializer::Deserialize(text, cricket) != Engine::JsonReadStatus::Read) return "an unreadable snapshot";
    // The same record goes in twice: as its common part for the shared checks and as a pointer for
    // the cricket fields. The common variants pass null for the second.
    return CheckRecord(cricket, &cricket);
}

template <class Record>
std::optional<Record> SnapshotValidator::ReadChecked(std::string_view text) const {
    if (const std::optional<std::string> why = Refusal(text)) {
        Logger::LogError("Match snapshot refused: " + *why);
        return std::nullopt;
    }
    // The text is read once more, since Refusal hands back only a reason and keeps no record.
    return Engine::JsonSerializer::DeserializeObject<Record>(text);
}

std::optional<RejoinGameData> SnapshotValidator::Read(std::string_view text) const {
    // The variant in play is tested before the text is looked at, so a caller using the wrong
    // reader is refused whatever the snapshot holds.
    if (IsCricketRecord(variant_.veriviGame)) {
        Logger::LogError("Match snapshot refused: this variant writes the cricket record");
        return std::nullopt;
    }
    return ReadChecked<RejoinGameData>(text);
}

std::optional<CricketVeriviGameRejoinData> SnapshotValidator::ReadCricket(std::string_view text) const {
    if (!IsCricketRecord(variant_.veriviGame)) {
        Logger::LogError("Match snapshot refused: this variant writes the common record");
        return std::nullopt;
    }
    return ReadChecked<CricketVeriviGameRejoinData>(text);
}

std::optional<std::string> SnapshotValidator::CheckRecord(const RejoinGameData& data,
                                                          const CricketVeriviGameRejoinData* cricket) const {
    if (data.numberOfGamesPlayed < 0) return "a negative match count";
    if (cricket != nullptr) {
        // NONE is the upper end of the accepted values, so it passes too.
        if (!InRange(cricket->inningsType, InningsType::FIRST, InningsType::NONE))
            return "unknown innings " + Text(static_cast<int>(cricket->inningsType));
        if (cricket->target < 0 || cricket->noOfShots < 0) return "a negative target or ball count";
        if (cricket->pocketStreak < 0 || cricket->pocketStreak > kMaxPocketStreak)
            return "a pocket streak of " + Text(cricket->pocketStreak);
        for (const CricketCoinType face : cricket->cricketCoinTypes)
            if (!InRange(face, CricketCoinType::None, CricketCoinType::Wicket))
                return "unknown cricket face " + Text(static_cast<int>(face));
        if (cricket->lastSixBalls.size() > kLastBallsShown) return "more than six last balls";
    }
    const VeriviGameData& board = data.veriviGameData;
    // The puck count must be at least 1 because the layout is worked out from it; a shot count of
    // 0 is valid.
    if (board.coinCount <= 0 || board.shotCount < 0) return "a puck or shot count below its least";
    // The comparison with the room is made only when a room is selected; without a manager or a
    // room the snapshot's own count stands.
    if (const IGameManager* manager = IGameManager::Instance.get()) {
        if (const std::optional<RoomModel> room = manager->CurrentSelectedRoom()) {
            const int pucks = room->GetPucks(variant_.veriviGame);
            if (pucks != board.coinCount)
                return "the room plays " + Text(pucks) + " pucks, the snapshot " + Text(board.coinCount);
        }
    }
    const std::optional<std::vector<int>> layout = LayoutCoinIds(data, cricket);
    if (!layout) return "no layout for " + Text(board.coinCount) + " pucks";
    if (variant_.veriviGame == VeriviGame::CRICKET) {
        if (board.coinRotation < 0 || board.coinRotation >= kCricketRotations)
            return "an opening rotation of " + Text(board.coinRotation);
    } else {
        // The pointer needs no test: for this same puck count LayoutCoinIds has already returned
        // nothing if there was no rack.
        const CoinPosition* rack = variant_.GetCoinPositionFor(board.coinCount);
        // The rotation is an index into the rack's list, so four stored rotations allow 0 to 3.
        if (board.coinRotation < 0 || board.coinRotation >= static_cast<int>(rack->clusterRotationPositions.size()))
            return "opening rotation " + Text(board.coinRotation) + " is not one of the layout's";
    }
    // Must run before CheckSides, which looks up whether each credited coin is pocketed and relies
    // on every layout coin being listed exactly once.
    if (auto why = CheckCoins(data, *layout)) return why;
    if (auto why = CheckSides(data, *layout)) return why;
    return CheckShotAndTurn(data, *layout);
}

// Works out which coin ids a complete board must hold, from the cricket faces or from the active
// slots of the rack. Nothing is returned when no layout can be formed, and CheckRecord turns that
// into a refusal.
std::optional<std::vector<int>> SnapshotValidator::LayoutCoinIds(const RejoinGameData& data,
                                                                 const CricketVeriviGameRejoinData* cricket) const {
    const std::size_t onBoard = Verivi::Instance ? Verivi::Instance->allCoins.size() : 0;
    std::vector<int> ids;
    if (variant_.veriviGame == VeriviGame::CRICKET) {
        // The cricket rack numbers its coins in the order of the faces.
        const std::size_t count = cricket != nullptr ? cricket->cricketCoinTypes.size() : 0;
        // More faces than the board has coins cannot be laid out; fewer are accepted. Without a
        // board only an empty face list fails.
        if (count == 0 || (Verivi::Instance && count > onBoard)) return std::nullopt;
        for (std::size_t i = 0; i < count; ++i) ids.push_back(static_cast<int>(i));
        return ids;
    }
    const CoinPosition* rack = variant_.GetCoinPositionFor(data.veriviGameData.coinCount);
    if (rack == nullptr) return std::nullopt;
    // Two slots for each puck and one more: a count of 9 looks at slots 0 to 18.
    const int slots = 2 * data.veriviGameData.coinCount + 1;
    for (int i = 0; i < slots; ++i) {
        const auto s = static_cast<std::size_t>(i);
        // Stops at the end of the rack's flags or of the board's coins, whichever comes first, so
        // with a board present each id is a valid index into allCoins.
        if (s >= rack->isCoinActive.size() || (Verivi::Instance && s >= onBoard)) break;
        // The id is the slot number, so inactive slots leave gaps: flags of true, false, true give
        // ids 0 and 2.
        if (rack->isCoinActive[s]) ids.push_back(i);
    }
    if (ids.empty()) return std::nullopt;
    return ids;
}

std::optional<std::string> SnapshotValidator::CheckCoins(const RejoinGameData& data, const std::vector<int>& layout) const {
    const std::set<int> expected(layout.begin(), layout.end());
    std::set<int> seen;
    for (const CoinData& coin : data.veriviGameData.coinDatas) {
        if (expected.count(coin.id) == 0) return "coin id " + Text(coin.id) + " is not in the layout";
        if (!seen.insert(coin.id).second) return "coin " + Text(coin.id) + " is on the board twice";
        if (coin.multiplier < 0 || coin.points < 0) return "coin " + Text(coin.id) + " has negative points";
        if (!std::isfinite(coin.position.x) || !std::isfinite(coin.position.y))
            return "coin " + Text(coin.id) + " has no position";
    }
    // Every id seen is in the layout and none repeats, so equal sizes prove that the two sets are
    // the same.
    if (seen.size() != expected.size()) return "the board lacks coins of the layout";
    return std::nullopt;
}

std::optional<std::string> SnapshotValidator::CheckSides(const RejoinGameData& data, const std::vector<int>& layout) const {
    if (data.teamDatas.size() != 2) return Text(static_cast<int>(data.teamDatas.size())) + " sides, not two";
    const std::set<int> expected(layout.begin(), layout.end());
    std::map<int, bool> pocketed;
    for (const CoinData& coin : data.veriviGameData.coinDatas) pocketed[coin.id] = coin.isPocketed;
    // These three sets live outside the loop so that a player, seat or coin shared between the two
    // sides is caught, not just a repeat within one side.
    std::set<int> players;
    std::set<int> seats;
    std::set<int> credited;
    for (std::size_t k = 0; k < data.teamDatas.size(); ++k) {
        const TeamData& side = data.teamDatas[k];
        const std::string name = "side " + Text(static_cast<int>(k));
        const std::size_t seated = side.teamPlayerId.size();
        if (seated == 0) return name + " has no player";
        // The three lists run in parallel, one entry for each seat, so differing lengths would
        // leave a seat without its data.
        if (side.sideId.size() != seated || side.isTeamCoveringQueen.size() != seated)
            return name + "'s lists do not match its " + Text(static_cast<int>(seated)) + " seats";
        for (const int id : side.teamPlayerId)
            if (!players.insert(id).second) return "player " + Text(id) + " is seated twice";
        for (const int seat : side.sideId) {
            if (!InRange(static_cast<PlayerSideType>(seat), PlayerSideType::FRONT, PlayerSideType::RIGHT))
                return name + " sits at unknown seat " + Text(seat);
            if (!seats.insert(seat).second) return "seat " + Text(seat) + " is taken twice";
        }
        if (side.coinType != CoinType::A && side.coinType != CoinType::B)
            return name + " plays colour " + Text(static_cast<int>(side.coinType));
        if (!InRange(side.teamType, TeamType::NONE, TeamType::BOWLING))
            return name + " has role " + Text(static_cast<int>(side.teamType));
        if (side.coinIndex < 0) return name + " has a negative picture set";
        if (side.dueCounter < 0) return name + " has a negative due";
        if (side.score < 0) return name + " has a negative score";
        for (const int id : side.coinIds) {
            if (expected.count(id) == 0) return name + " holds coin " + Text(id) + ", which the layout does not hold";
            if (!credited.insert(id).second) return "coin " + Text(id) + " is credited twice";
            // The id is known to be in the layout and CheckCoins has passed, so the lookup finds
            // an existing entry and does not insert a default. The reverse is not required: a
            // pocketed coin may be credited to neither side.
            if (!pocketed[id]) return "coin " + Text(id) + " is both on the board and credited";
        }
    }
    // Each side was held to colour A or B above, so differing colours mean one of each.
    if (data.teamDatas[0].coinType == data.teamDatas[1].coinType) return "both sides play the same colour";
    return std::nullopt;
}

std::optional<std::string> SnapshotValidator::CheckShotAndTurn(const RejoinGameData& data,
                                                               const std::vector<int>& layout) const {
    std::set<int> seated;
    for (const TeamData& side : data.teamDatas) seated.insert(side.teamPlayerId.begin(), side.teamPlayerId.end());
    const int turn = data.turnData.currentPlayerTurnId;
    // A turn id of 0 gets no exemption, unlike the shooter's id below; it passes only if a player
    // with that id is seated.
    if (seated.count(turn) == 0) return "the turn belongs to unknown player " + Text(turn);
    const ShotInfoData& shot = data.veriviGameData.shotInfo;
    // 0 is also how a shot without a shooter is written.
    if (shot.playerId != 0 && seated.count(shot.playerId) == 0) return "the shot belongs to unknown player " + Text(shot.playerId);
    const std::set<int> expected(layout.begin(), layout.end());
    const std::pair<const std::vector<int>*, const char*> lists[] = {
        {&shot.pocketedCoins, "the shot's pocketed coins"},
        {&shot.pocketedKings, "the shot's kings"},
        {&shot.outsideCoins, "the shot's outside coins"},
        {&shot.myPocketedCoins, "the shot's own coins"},
        {&shot.opponentPocketedCoins, "the shot's opponent coins"},
        {&shot.blackAndWhitePocketedCoins, "the shot's white and black coins"},
    };
    // Each list is checked with its own set of seen ids, so a coin may stand in several lists,
    // such as the pocketed coins and the shooter's own, but only once in each.
    for (const auto& [ids, what] : lists)
        if (auto why = CheckIdList(*ids, expected, what)) return why;
    return std::nullopt;
}

}  // namespace Kovra::Verivi
