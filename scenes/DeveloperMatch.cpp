#include "scenes/DeveloperMatch.h"

#include "core/VeriviGame.h"
#include "flow/GameManager.h"
#include "scenes/PersistentObjects.h"
#include "scenes/VariantRegistry.h"

namespace Scenes {

using namespace Kovra::Verivi;

namespace {

constexpr VeriviGame kVariants[] = {VeriviGame::BLACK_AND_WHITE, VeriviGame::DISC_POOL, VeriviGame::FREE_STYLE,
                                    VeriviGame::CRICKET, VeriviGame::CRICKET_STYLE};

// The free-style rack of the first free-style room.
constexpr int FREE_STYLE_RACK = 5;

std::string VariantList() {
    std::string list;
    for (VeriviGame v : kVariants) {
        if (!list.empty()) list.append(", ");
        list.append(VeriviGameName(v));
    }
    return list;
}

std::optional<VeriviGame> VariantNamed(std::string_view name) {
    for (VeriviGame v : kVariants)
        if (VeriviGameName(v) == name) return v;
    return std::nullopt;
}

std::string NotAVariant(std::string_view name) {
    std::string why = "'";
    why.append(name).append("' is not a rule variant; use one of ").append(VariantList());
    return why;
}

std::string NotBuiltIn(std::string_view name) {
    std::string why = "this build has no ";
    why.append(name).append(" rules");
    return why;
}

}  // namespace

std::optional<std::string> DeveloperMatchRefusal(std::string_view variantName) {
    const std::optional<VeriviGame> variant = VariantNamed(variantName);
    if (!variant) return NotAVariant(variantName);
    for (const VariantRow& row : BuiltInVariants())
        if (row.type == *variant) return std::nullopt;
    return NotBuiltIn(variantName);
}

std::optional<std::string> StartDeveloperMatch(std::string_view variantName) {
    const std::optional<VeriviGame> variant = VariantNamed(variantName);
    if (!variant) return NotAVariant(variantName);
    GameManager* game = CreatePersistentObjects();
    BaseVeriviGame* rules = VariantField(*game, *variant);
    if (rules == nullptr) return NotBuiltIn(variantName);

    // As the offline menus set a same-phone match up: no connection checks meanwhile.
    game->isOfflineGame = true;
    game->SetDefaultCoinCount();
    switch (*variant) {
        case VeriviGame::BLACK_AND_WHITE: game->StartOfflineGame(); break;
        case VeriviGame::FREE_STYLE: game->StartOfflineFreeStyleGame(FREE_STYLE_RACK); break;
        default:
            game->currentVeriviGame = rules;
            game->LoadOfflineGameplay();
            break;
    }
    return std::nullopt;
}

}  // namespace Scenes
