#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/CricketVeriviGameRejoinData.h"
#include "rules/RejoinGameData.h"

namespace Kovra::Verivi {

class BaseVeriviGame;

// A match snapshot is text from outside this match: a room property any phone of the room writes,
// or this phone's store after a restart. The restore takes sides, seats and coins by the ids it
// names, so the whole text is checked against the variant in play before any part of it is
// applied: the board, shot and turn records present; two sides with one entry per seat in each
// list; every enumeration inside its values; every coin id one of the layout's and each coin in one
// place only (on the board, or credited to one side); no negative score, debt or counter; the
// room's puck count; and a turn and shot of a seated player. The record type follows from the
// snapshot's own variant number, which has to be the running variant's.
class SnapshotValidator {
public:
    explicit SnapshotValidator(const BaseVeriviGame& variant) : variant_(variant) {}

    // Why the text may not be restored; nothing when it may.
    std::optional<std::string> Refusal(std::string_view text) const;
    // The checked snapshot of a variant that writes the common record; nothing, with the reason
    // logged, when it is refused.
    std::optional<RejoinGameData> Read(std::string_view text) const;
    // The same for the variants that write the cricket record.
    std::optional<CricketVeriviGameRejoinData> ReadCricket(std::string_view text) const;

private:
    template <class Record>
    std::optional<Record> ReadChecked(std::string_view text) const;
    std::optional<std::string> CheckRecord(const RejoinGameData& data, const CricketVeriviGameRejoinData* cricket) const;
    std::optional<std::string> CheckSides(const RejoinGameData& data, const std::vector<int>& layout) const;
    std::optional<std::string> CheckCoins(const RejoinGameData& data, const std::vector<int>& layout) const;
    std::optional<std::string> CheckShotAndTurn(const RejoinGameData& data, const std::vector<int>& layout) const;
    // The coin ids the match's layout holds; nothing when the variant has no layout for the count.
    std::optional<std::vector<int>> LayoutCoinIds(const RejoinGameData& data, const CricketVeriviGameRejoinData* cricket) const;

    const BaseVeriviGame& variant_;
};

}  // namespace Kovra::Verivi
