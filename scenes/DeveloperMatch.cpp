#include "scenes/DeveloperMatch.h"

#include "core/GameManager.h"
#include "core/VeriviGame.h"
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

}  // namespace

std::optional<std::string> StartDeveloperMatch(std::string_view variantName) {
    std::optional<VeriviGame> variant;
    for (VeriviGame v : kVariants)
        if (VeriviGameName(v) == variantName) variant = v;
    if (!variant) {
        std::string why = "'";
        why.append(variantName).append("' is not a rule variant; use one of ").append(VariantList());
        return why;
    }

    GameManager* game = CreatePersistentObjects();
    BaseVeriviGame* rules = VariantField(*game, *variant);
    if (rules == nullptr) {
        std::string why = "this build has no ";
        why.append(variantName).append(" rules");
        return why;
    }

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
