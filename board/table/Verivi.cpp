/*
 * Racks, restores and refills the board's pucks and passes streak multipliers to the pockets. A
 * rack starts from coinRotation and the variant's layout; a restore takes positions from a
 * snapshot instead. Both clear and refill two lists: coins gets the pucks placed on the board,
 * coinInUseList also those restored as pocketed. Cricket has its own path, which matches pucks to
 * a list of kinds rather than to slots. Pucks that arrive with the fly-in go through
 * AddCoinMethod, which reads the shared validPos, so that must be set first.
 */
#include "board/table/Verivi.h"

#include <algorithm>
#include <span>

#include "board/match/IMatchHost.h"
#include "board/match/IMatchVariant.h"
#include "board/match/NextTurnData.h"
#include "board/match/PlayerTeam.h"
#include "board/match/ShotInfo.h"
#include "board/player/BasePlayer.h"
#include "board/table/Coin.h"
#include "board/table/VeriviHole.h"
#include "board/views/CoinPocketFeedbackView.h"
#include "board/views/GameplayUIManager.h"
#include "board/views/HoleObjectIntroAnimation.h"
#include "core/DataManager.h"
#include "core/IGameManager.h"
#include "core/Logger.h"
#include "core/Utility.h"
#include "core/assets/AssetManager.h"
#include "engine/math/DetMath.h"
#include "engine/query2d/Physics2D.h"

namespace Kovra::Verivi {

namespace {

bool IsCurrent(VeriviGame variant) {
    const IMatchVariant* game = IMatchHost::Variant();
    return game != nullptr && game->VariantType() == variant;
}

// Without a game manager the count is 0, so the loop in OnGameStart covers slot 0 only.
int CoinCount() { return IGameManager::Instance ? IGameManager::Instance->coinCount : 0; }

bool AreCricketTutorialsPending() {
    // The tutorial flags live with the player's records; without them none is pending.
    const DataManager* data = DataManager::Instance.get();
    return data != nullptr && data->AreCricketTutorialsPending();
}

}  // namespace

void Verivi::OnEnable() { Instance = this; }

void Verivi::SetCoinRotation(int rotation) {
    Logger::Log("Activated Rot : " + std::to_string(rotation));
    coinRotation = rotation;
}

void Verivi::SetCoinPosition() {
    IMatchVariant* game = IMatchHost::Variant();
    coinPosition = game != nullptr ? game->GetCoinPosition() : nullptr;
}

void Verivi::OnGameStart() {
    if (IsCurrent(VeriviGame::CRICKET)) {
        OnGameStartCricket();
        return;
    }
    IGameManager* game = IGameManager::Instance.get();
    // A pure online game draws nothing here, so SetPoints reads whatever list is already there.
    if (game != nullptr && !game->IsPureOnlineGame()) game->GetRandomPointsList();
    coins.clear();
    coinInUseList.clear();
    SetCoinPosition();
    // coinRotation must be chosen before the start, as it picks the cluster. A failure here leaves
    // both puck lists empty.
    if (coinPosition == nullptr || coinRotation < 0 ||
        coinRotation >= static_cast<int>(coinPosition->clusterRotationPositions.size())) {
        Logger::LogError("Verivi: no layout for the rack");
        return;
    }
    activatedClusterRotation = coinPosition->clusterRotationPositions[static_cast<std::size_t>(coinRotation)];
    // Two colours plus the king: a count of 9 gives slots 0 to 18. The loop stops early at the end
    // of the shortest of the three arrays.
    const int slots = 2 * CoinCount() + 1;
    for (int i = 0; i < slots; ++i) {
        const auto s = static_cast<std::size_t>(i);
        if (s >= coinPosition->isCoinActive.size() || s >= allCoins.size() ||
            s >= activatedClusterRotation.coinPositions.size()) {
            break;
        }
        // An unused slot, such as the king's in disc pool, joins neither list, but later pucks
        // still keep their slot as id.
        if (!coinPosition->isCoinActive[s]) continue;
        Coin* coin = allCoins[s].get();
        coin->id = i;
        SetPoints(i);
        coin->Activate(activatedClusterRotation.coinPositions[s]);
        coins.push_back(coin);
        coinInUseList.push_back(coin);
    }
}

// Finds the first puck of the fitting type whose cricketType is still None. The puck is not marked
// here, so the caller must set cricketType before asking again or it gets the same one. That is
// why both cricket paths first reset every cricketType. Null means an unknown kind or no free
// puck.
Coin* Verivi::TakeCricketCoin(int kind) {
    CoinType wanted = CoinType::NONE;
    switch (static_cast<CricketCoinType>(kind)) {
        case CricketCoinType::One:
        case CricketCoinType::Two:
        case CricketCoinType::Four:
            wanted = CoinType::A;
            break;
        case CricketCoinType::Six:
            wanted = CoinType::KING;
            break;
        case CricketCoinType::Wicket:
            wanted = CoinType::B;
            break;
        default:
            return nullptr;
    }
    for (const Engine::Ref<Coin>& coin : allCoins) {
        if (coin->cricketType == CricketCoinType::None && coin->type == wanted) {
            if (wanted == CoinType::KING && AssetManager::Instance && coin->mySpriteRenderer) {
                coin->mySpriteRenderer->setSprite(AssetManager::Instance->goldenPuck);
            }
            return coin.get();
        }
    }
    return nullptr;
}

void Verivi::OnGameStartCricket() {
    SetCoinPosition();
    coins.clear();
    coinInUseList.clear();
    for (const Engine::Ref<Coin>& coin : allCoins) coin->cricketType = CricketCoinType::None;
    if (coinPosition == nullptr || coinPosition->clusterRotationPositions.empty()) {
        Logger::LogError("Verivi: no layout for the cricket rack");
        return;
    }
    // Cricket uses only the first prepared cluster. Here coinRotation is an angle for turning it,
    // not an index as in OnGameStart.
    activatedClusterRotation = coinPosition->clusterRotationPositions[0];
    const std::vector<Engine::Vector3> positions = GetClusterPositions(static_cast<float>(coinRotation));
    if (!IGameManager::Instance) return;
    const std::vector<CricketCoinType>& kinds = IGameManager::Instance->cricketCoinTypes;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        Coin* coin = TakeCricketCoin(static_cast<int>(kinds[k]));
        // A skipped kind still uses up its k, so ids stay indexes into cricketCoinTypes.
        if (coin == nullptr || k >= positions.size()) continue;
        coin->id = static_cast<int>(k);
        coin->SetNumber(kinds[k]);
        coin->cricketType = kinds[k];
        // AddCoinMethod takes its target from validPos and adds the puck to coins itself, so only
        // coinInUseList is filled here.
        validPos = positions[k];
        AddCoinMethod(coin, nullptr);
        coinInUseList.push_back(coin);
    }
}

// Puts the bodies back to their defaults before racking cricket again, since the rack then places
// and activates the pucks. A puck without a body pointer gets SetReferences first and is passed
// over if it still has none.
void Verivi::ResetCoins() {
    for (const Engine::Ref<Coin>& coin : allCoins) {
        if (coin->myRigidbody == nullptr) coin->SetReferences();
        if (coin->myRigidbody != nullptr) {
            // A resting body's reset is skipped by the body itself; the second innings needs it.
            coin->myRigidbody->isDefault = false;
            coin->myRigidbody->ResetToDefault();
        }
    }
    OnGameStartCricket();
}

// Lets the transform hierarchy do the rotation: places the pucks on the cluster, turns their
// pivot, reads the world positions and turns the pivot back. This needs the pucks to be below the
// pivot. A half turn about the origin takes a slot at (1, 0) to (-1, 0). Afterwards the pucks
// themselves stand on the unrotated slots, and the result follows the order of allCoins.
std::vector<Engine::Vector3> Verivi::GetClusterPositions(float angle) {
    for (std::size_t i = 0; i < allCoins.size() && i < activatedClusterRotation.coinPositions.size(); ++i) {
        allCoins[i]->transform()->setPosition(activatedClusterRotation.coinPositions[i]);
    }
    // While cricket tutorials are pending the rack stays unrotated, whatever angle was passed.
    if (AreCricketTutorialsPending()) angle = 0.0f;
    Engine::Transform* pivot = coinParent ? coinParent.get() : transform();
    pivot->Rotate({0.0f, 0.0f, angle}, Engine::Space::World);
    std::vector<Engine::Vector3> result;
    result.reserve(allCoins.size());
    for (const Engine::Ref<Coin>& coin : allCoins) result.push_back(coin->transform()->position());
    pivot->Rotate({0.0f, 0.0f, -angle}, Engine::Space::World);
    return result;
}

void Verivi::SetPoints(int slot) {
    if (!IsCurrent(VeriviGame::CRICKET_STYLE)) return;
    if (slot < 0 || slot >= static_cast<int>(allCoins.size())) return;
    if (slot == 0) {
        allCoins[0]->SetNumber(6);
        return;
    }
    const std::vector<int>& list = IGameManager::Instance->pointsList;
    // Slots after the king share entries in pairs: 1 and 2 read entry 0, 3 and 4 read entry 1, and
    // 18 reads entry 8. A slot past the end of the list keeps its number.
    const auto entry = static_cast<std::size_t>((slot - 1) / 2);
    if (entry < list.size()) allCoins[static_cast<std::size_t>(slot)]->SetNumber(list[entry]);
}

void Verivi::SetPoints(int slot, int pointsValue) {
    if (!IsCurrent(VeriviGame::CRICKET_STYLE)) return;
    if (slot < 0 || slot >= static_cast<int>(allCoins.size())) return;
    allCoins[static_cast<std::size_t>(slot)]->SetNumber(pointsValue);
}

void Verivi::SetVeriviGameData(const VeriviGameData& data) {
    if (IsCurrent(VeriviGame::CRICKET)) {
        SetVeriviGameDataCricket(data);
        return;
    }
    if (IGameManager::Instance) IGameManager::Instance->coinCount = data.coinCount;
    coinRotation = data.coinRotation;
    SetCoinPosition();
    coins.clear();
    coinInUseList.clear();
    if (coinPosition == nullptr || coinRotation < 0 ||
        coinRotation >= static_cast<int>(coinPosition->clusterRotationPositions.size())) {
        Logger::LogError("Verivi: no layout for the restored rack");
        return;
    }
    activatedClusterRotation = coinPosition->clusterRotationPositions[static_cast<std::size_t>(coinRotation)];
    const int slots = 2 * data.coinCount + 1;
    for (int i = 0; i < slots; ++i) {
        const auto s = static_cast<std::size_t>(i);
        if (s >= coinPosition->isCoinActive.size() || s >= allCoins.size()) break;
        if (!coinPosition->isCoinActive[s]) continue;
        Coin* coin = allCoins[s].get();
        coin->id = i;
        const auto found = std::find_if(data.coinDatas.begin(), data.coinDatas.end(),
                                        [i](const CoinData& d) { return d.id == i; });
        if (found != data.coinDatas.end()) {
            SetPoints(i, found->points);
            coin->multiplier = found->multiplier;
            if (!found->isPocketed) {
                coin->Activate({found->position.x, found->position.y, 0.0f});
                coins.push_back(coin);
            }
        } else {
            Logger::LogError("Verivi: the snapshot lacks coin " + std::to_string(i));
        }
        // A pocketed puck gets its points and multiplier back without being activated, yet is
        // listed here. This keeps the order the same as in OnGameStart, which matters because
        // GetShotPositionData numbers pucks by their place in this list.
        coinInUseList.push_back(coin);
    }
}

void Verivi::SetVeriviGameDataCricket(const VeriviGameData& data) {
    SetCoinPosition();
    coins.clear();
    coinInUseList.clear();
    for (const Engine::Ref<Coin>& coin : allCoins) coin->cricketType = CricketCoinType::None;
    // A missing layout does not stop this restore, since positions come from the snapshot. The
    // cluster is stored for GetValidCoinPosition to search later.
    if (coinPosition != nullptr && !coinPosition->clusterRotationPositions.empty()) {
        activatedClusterRotation = coinPosition->clusterRotationPositions[0];
    }
    coinRotation = data.coinRotation;
    if (!IGameManager::Instance) return;
    const std::vector<CricketCoinType>& kinds = IGameManager::Instance->cricketCoinTypes;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        Coin* coin = TakeCricketCoin(static_cast<int>(kinds[k]));
        if (coin == nullptr) continue;
        const int id = static_cast<int>(k);
        coin->id = id;
        const auto found = std::find_if(data.coinDatas.begin(), data.coinDatas.end(),
                                        [id](const CoinData& d) { return d.id == id; });
        if (found != data.coinDatas.end()) {
            if (!found->isPocketed) {
                coin->Activate({found->position.x, found->position.y, 0.0f});
                coins.push_back(coin);
            }
            coin->multiplier = found->multiplier;
        }
        coinInUseList.push_back(coin);
        coin->SetNumber(kinds[k]);
        coin->cricketType = kinds[k];
    }
}

ShotPositionData Verivi::GetShotPositionData() const {
    ShotPositionData data;
    if (IMatchVariant* game = IMatchHost::Variant()) data.isStrikerPocketed = game->CurrentShot().isStrikerPocketed;
    for (std::size_t i = 0; i < coinInUseList.size(); ++i) {
        const Coin* coin = coinInUseList[i].get();
        // The index is the place in coinInUseList, not the puck's id. In disc pool slot 0 is
        // unused, so the puck with id 1 is entry 0.
        data.puckPositionDatas.emplace_back(static_cast<int>(i), coin->transform()->position(), coin->isActive);
    }
    return data;
}

// True when no collider in maskCoin overlaps a full puck radius around the point; z is ignored.
bool Verivi::CheckIfPositionIsValid(Engine::Vector3 position) const {
    return Engine::Physics2D::OverlapCircle({position.x, position.y}, Coin::RADIUS,
                                            static_cast<std::uint32_t>(maskCoin)) == nullptr;
}

Engine::Vector3 Verivi::GetValidCoinPosition() const {
    for (const Engine::Vector3& slot : activatedClusterRotation.coinPositions) {
        if (CheckIfPositionIsValid(slot)) return slot;
    }
    // Zero also stands for no free slot, so AddCoin has to test the returned position again.
    return Engine::Vector3::zero();
}

void Verivi::AddCoin(Coin* coin, BasePlayer* fromPlayer) {
    if (coin == nullptr) return;
    // A puck that is already on the board must not be listed twice.
    if (std::find(coins.begin(), coins.end(), coin) != coins.end()) return;
    validPos = GetValidCoinPosition();
    // With all slots taken, the search walks rings around the centre. It raises the angle step by
    // step and, at 360 degrees, returns to 0 on a wider ring. A step of 90 from angle 0 tests 0,
    // 90, 180 and 270 before the radius grows. The first free spot ends it, which relies on both
    // steps being positive.
    if (!CheckIfPositionIsValid(validPos)) {
        float r = startRadious;
        float a = startAngle;
        const auto candidate = [&] {
            const float rad = a * 0.017453292f;
            return Engine::Vector3{r * Engine::DetMath::Cos(rad), r * Engine::DetMath::Sin(rad), 0.0f};
        };
        optimalPosVector = candidate();
        validPos = optimalPosVector;
        while (!CheckIfPositionIsValid(validPos)) {
            a = a + angleDifferenceToLook;
            if (a >= 360.0f) {
                a = 0.0f;
                r = r + radiousDifferenceToLook;
            }
            optimalPosVector = candidate();
            validPos = optimalPosVector;
        }
    }
    AddCoinMethod(coin, fromPlayer);
}

void Verivi::AddCoinMethod(Coin* coin, BasePlayer* fromPlayer) {
    // Read before Activate receives the new position, because a fly-in without a player's team
    // starts from the old one.
    const Engine::Vector3 from = coin->transform()->position();
    coins.push_back(coin);
    coin->Activate(validPos);
    // The puck is already active at its target, but its look stays hidden until reveal runs.
    coin->ShowVisual(false);
    coin->ShowNumber(false);
    // The view may run the callback later, so it holds a Ref and tests it in case the puck is gone
    // by then.
    Engine::Ref<Coin> target(coin);
    auto reveal = [target](bool) {
        if (!target) return;
        target->ShowVisual(true);
        if (IsCurrent(VeriviGame::CRICKET) || IsCurrent(VeriviGame::CRICKET_STYLE)) target->ShowNumber(true);
    };
    CoinPocketFeedbackView* view = nullptr;
    if (GameplayUIManager::Instance && GameplayUIManager::Instance->gameplayView) {
        view = GameplayUIManager::Instance->gameplayView->coinPocketFeedbackView.get();
    }
    if (view == nullptr) {
        // Without the match screen (a bare board) there is no fly-in to wait for.
        reveal(true);
        return;
    }
    if (fromPlayer != nullptr && fromPlayer->team != nullptr) {
        view->Show(coin->type, fromPlayer->team->view, validPos, reveal);
    } else {
        view->Show(coin->type, from, validPos, reveal);
    }
}

// Searches allCoins, so pocketed pucks are found too. Ids are assigned while racking or restoring,
// so look them up after that.
Coin* Verivi::GetCoinById(int id) const {
    for (const Engine::Ref<Coin>& coin : allCoins) {
        if (coin && coin->id == id) return coin.get();
    }
    return nullptr;
}

PlayerSide* Verivi::GetPlayerSide(PlayerSideType type) const {
    for (const Engine::Ref<PlayerSide>& side : playerSides) {
        if (side && side->type == type) return side.get();
    }
    return nullptr;
}

// The limits are exclusive: a point exactly on an edge is outside. No puck radius is taken into
// account.
bool Verivi::CheckIfThePointIsInsideVeriviDimensions(Engine::Vector3 point) const {
    return veriviHorizontalRange.x < point.x && point.x < veriviHorizontalRange.y && veriviVerticalRange.x < point.y &&
           point.y < veriviVerticalRange.y;
}

bool Verivi::CheckIfEveryHoleIsReady() const {
    for (const Engine::Ref<VeriviHole>& hole : holes) {
        if (hole && !hole->IsHoleReadyToTurnOver()) return false;
    }
    return true;
}

void Verivi::SetShining(CoinType type, bool status) {
    const auto set = [status](const Engine::Ref<Engine::GameObject>& effect) {
        if (effect) effect->SetActive(status);
    };
    // Free style switches both colours together, whatever type is passed. In other variants, a
    // type besides A and B changes nothing.
    if (IMatchHost::Variant() != nullptr && IsCurrent(VeriviGame::FREE_STYLE)) {
        set(aPucksShining);
        set(bPucksShining);
        return;
    }
    if (type == CoinType::B) set(bPucksShining);
    else if (type == CoinType::A) set(aPucksShining);
}

// The multiplier is one above the streak: streak 0 gives 1 and streak 2 gives 3. The reset must
// come first, or it would undo the values set here.
void Verivi::SetHoles(int streak) {
    ResetMultipliers();
    if (holeObjectIntroAnimation) holeObjectIntroAnimation->AnimateIn(streak + 1, 0.15f);
    for (const Engine::Ref<VeriviHole>& hole : holes) {
        if (hole) hole->SetMultiplier(streak + 1);
    }
}

void Verivi::ResetMultipliers() {
    if (holeObjectIntroAnimation) holeObjectIntroAnimation->ResetAnimation();
    for (const Engine::Ref<VeriviHole>& hole : holes) {
        if (hole) hole->ResetMultiplier();
    }
}

void Verivi::SetMultiplierRotation(Engine::Quaternion rotation) {
    for (const Engine::Ref<VeriviHole>& hole : holes) {
        if (hole) hole->SetMultiplierRotation(rotation);
    }
}

// Goes through allCoins rather than coins, so pucks off the board receive the rotation too.
void Verivi::SetCoinNumbersRotation(Engine::Quaternion rotation) {
    for (const Engine::Ref<Coin>& coin : allCoins) coin->SetNumberRotation(rotation);
}

}  // namespace Kovra::Verivi
