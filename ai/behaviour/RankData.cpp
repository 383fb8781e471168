/*
 * Reads the rank tables from JSON and checks their shape, so that a later calculation can index
 * them without checks of its own. Small helpers turn each array into typed values and name the
 * faulty element in their messages; Read then compares table lengths and finally checks the
 * strengths. The checks rely on the reader's Fail not returning, since the code after it uses the
 * value just tested.
 */
#include "ai/behaviour/RankData.h"

#include <string>
#include <utility>

#include "ai/AIAssetReader.h"
#include "engine/json/JsonDocument.h"

namespace Kovra::Verivi {

namespace {

std::string Label(const char* field, std::size_t i) { return std::string(field) + "[" + std::to_string(i) + "]"; }

int WholeNumber(const AIAssetReader& reader, const std::string& label, const Engine::Json& node) {
    const auto value = Engine::JsonDocument::ToInt64(node);
    // The range is tested on the 64-bit value before narrowing, so the cast cannot change the
    // number. The lower limit leaves out -2147483648.
    if (!value || *value < -2147483647LL || *value > 2147483647LL) reader.Fail(label, "needs a whole number");
    return static_cast<int>(*value);
}

std::vector<VectorInt> Pairs(const AIAssetReader& reader, const char* field) {
    std::vector<VectorInt> out;
    const Engine::Json& list = reader.Array(field);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string label = Label(field, i);
        // The shape is tested before elements 0 and 1 are touched.
        if (!list[i].is_array() || list[i].size() != 2) reader.Fail(label, "needs a pair [x, y]");
        out.push_back({WholeNumber(reader, label, list[i][0]), WholeNumber(reader, label, list[i][1])});
    }
    return out;
}

std::vector<bool> Flags(const AIAssetReader& reader, const char* field) {
    std::vector<bool> out;
    const Engine::Json& list = reader.Array(field);
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The numbers 0 and 1 are not accepted as flags.
        if (!list[i].is_boolean()) reader.Fail(Label(field, i), "needs true or false");
        out.push_back(list[i].get<bool>());
    }
    return out;
}

}  // namespace

RankData RankData::Read(const AIAssetReader& reader) {
    RankData data;
    data.botForcePlay = Flags(reader, "botForcePlay");
    data.offsetData = Pairs(reader, "offsetData");
    data.botIndex = reader.Ints("botIndex");
    data.botRankData = Pairs(reader, "botRankData");
    data.multiplier = reader.Ints("multiplier");
    data.gameRange = Pairs(reader, "gameRange");
    data.firstFive = reader.Ints("firstFive");
    data.fiveToTen = reader.Ints("fiveToTen");
    if (data.offsetData.size() < 6) reader.Fail("offsetData", "needs at least 6 entries: entry 5 gives the band offsets");
    if (data.botIndex.size() != data.botRankData.size()) reader.Fail("botIndex", "needs one entry per botRankData band");
    // Needed beside the next check, which an empty multiplier would pass if gameRange were empty
    // too.
    if (data.multiplier.empty()) reader.Fail("multiplier", "needs at least one entry: its last is the default");
    // Extra entries are allowed: two bands with multipliers 1, 2, 3 leave 3 as the default. With
    // equal lengths the last band's multiplier doubles as the default.
    if (data.multiplier.size() < data.gameRange.size()) reader.Fail("multiplier", "needs an entry per gameRange band");
    if (data.fiveToTen.size() < 4) reader.Fail("fiveToTen", "needs 4 entries, one per win-percentage step");
    // Each is a bot strength, an index into the online-looking opponents' tables.
    for (const auto& [field, list] : {std::pair{"botIndex", &data.botIndex}, std::pair{"firstFive", &data.firstFive},
                                      std::pair{"fiveToTen", &data.fiveToTen}}) {
        // Negative strengths are refused because they would index before the start of a table.
        for (std::size_t i = 0; i < list->size(); ++i)
            if ((*list)[i] < 0) reader.Fail(Label(field, i), "needs a strength of at least 0");
    }
    return data;
}

}  // namespace Kovra::Verivi
