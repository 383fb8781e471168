/*
 * Fills the manager's pointers with one object for each game mode and one for each rule variant
 * row. RegisterMatchObjects makes the modes first, then walks the rows, using VariantField to turn
 * a row's value into the manager's pointer and filling it only while it is null. The manager keeps
 * plain pointers: the holder owns the variants, and its object carries the modes.
 */
#include "scenes/VariantRegistry.h"

#include <utility>

#include "engine/object/GameObject.h"
#include "flow/GameManager.h"
#include "rules/BaseGameMode.h"
#include "rules/BaseVeriviGame.h"
#include "rules/BlackAndWhiteVeriviGame.h"
#include "rules/CricketStyleVeriviGame.h"
#include "rules/CricketVeriviGame.h"
#include "rules/DiscPoolVeriviGame.h"
#include "rules/FreeStyleVeriviGame.h"
#include "rules/OfflineAIGameMode.h"
#include "rules/OfflineGameMode.h"
#include "scenes/PersistentObjects.h"

namespace Scenes {

using namespace Kovra::Verivi;

const std::vector<VariantRow>& BuiltInVariants() {
    static const std::vector<VariantRow> rows = {
        {VeriviGame::BLACK_AND_WHITE, [] { return std::make_unique<BlackAndWhiteVeriviGame>(); }},
        {VeriviGame::DISC_POOL, [] { return std::make_unique<DiscPoolVeriviGame>(); }},
        {VeriviGame::FREE_STYLE, [] { return std::make_unique<FreeStyleVeriviGame>(); }},
        {VeriviGame::CRICKET, [] { return std::make_unique<CricketVeriviGame>(); }},
        {VeriviGame::CRICKET_STYLE, [] { return std::make_unique<CricketStyleVeriviGame>(); }},
    };
    return rows;
}

// Returns a reference to the manager's own pointer, so one lookup serves both the null test and
// the assignment. The switch has no default, which lets a compiler warn about a value without a
// case; such a value would land on the black-and-white field.
BaseVeriviGame*& VariantField(GameManager& game, VeriviGame type) {
    switch (type) {
        case VeriviGame::DISC_POOL: return game.discPoolVeriviGame;
        case VeriviGame::FREE_STYLE: return game.freeStyleVeriviGame;
        case VeriviGame::CRICKET: return game.cricketVeriviGame;
        case VeriviGame::CRICKET_STYLE: return game.cricketStyleVeriviGame;
        case VeriviGame::BLACK_AND_WHITE: break;
    }
    return game.blackAndWhiteVeriviGame;
}

namespace {

void MakeModes(MatchObjects& holder, GameManager& game) {
    Engine::GameObject* carrier = holder.gameObject();
    if (game.offlineGameMode == nullptr) game.offlineGameMode = carrier->AddComponent<OfflineGameMode>();
    if (game.offlineAIGameMode == nullptr) game.offlineAIGameMode = carrier->AddComponent<OfflineAIGameMode>();
}

}  // namespace

void RegisterMatchObjects(MatchObjects& holder, GameManager& game, const std::vector<VariantRow>& rows) {
    MakeModes(holder, game);
    for (const VariantRow& row : rows) {
        BaseVeriviGame*& field = VariantField(game, row.type);
        // With two rows for DISC_POOL the first fills the field and the second's maker is never
        // called. An empty maker is skipped because calling an empty std::function throws.
        if (field != nullptr || !row.make) continue;
        std::unique_ptr<BaseVeriviGame> variant = row.make();
        if (variant == nullptr) continue;
        // Taken before the move below, which leaves `variant` null.
        field = variant.get();
        holder.variants.push_back(std::move(variant));
    }
}

}  // namespace Scenes
