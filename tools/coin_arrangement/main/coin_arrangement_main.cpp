// Writes the shipped opening layouts as exact float literals:
//   coin_arrangement_tool > assets/layouts/ShippedCoinLayouts.h
#include <cstdio>
#include <string>
#include <vector>

#include "board/table/Coin.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "tools/coin_arrangement/CoinArrangementUtility.h"

using Kovra::Verivi::Coin;
using Kovra::Verivi::CoinArrangementUtility;
using Kovra::Verivi::CoinPosition;

namespace {

constexpr int kSlots = 19;        // the board's pucks: the king and nine of each colour
constexpr int kRotations = 4;     // prepared turns of each cluster
constexpr int kRotationStep = 15;  // degrees between two turns; the hexagon repeats after 60

struct Plan {
    int coinCount;
    std::vector<int> midPlaces;  // places on the twelve-place mid ring, in slot order
};

CoinPosition Make(const Plan& plan, std::vector<Coin*>& coins) {
    CoinPosition layout;
    Engine::GameObject* go = Engine::GameObject::Create("CoinArrangementUtility");
    auto* tool = go->AddComponent<CoinArrangementUtility>();
    tool->coinPosition = &layout;
    tool->coinCount = plan.coinCount;
    // Edge places of the hexagon sit at cos 30° of its corners, so neighbours just touch.
    tool->rad1 = 0.8660254f;
    tool->rotationToMake = kRotationStep;
    tool->coinKing = coins[0];
    tool->allCoins = coins;
    tool->innerCircle.assign(coins.begin() + 1, coins.begin() + 7);
    tool->midCircle.assign(12, nullptr);
    for (std::size_t i = 0; i < plan.midPlaces.size(); ++i) {
        tool->midCircle[static_cast<std::size_t>(plan.midPlaces[i])] = coins[7 + i];
    }
    tool->ArrangeCoins();
    for (int r = 0; r < kRotations; ++r) {
        tool->SetCoinRotationPositions();
        tool->Rotate();
    }
    layout.isCoinActive.assign(static_cast<std::size_t>(2 * plan.coinCount + 1), true);
    return layout;
}

void Print(const Plan& plan, const CoinPosition& layout) {
    const int slots = 2 * plan.coinCount + 1;
    std::printf("inline constexpr float kLayout%d[%d][%d][2] = {\n", plan.coinCount, kRotations, slots);
    for (const auto& rotation : layout.clusterRotationPositions) {
        std::printf("    {\n");
        for (const auto& p : rotation.coinPositions) std::printf("        {%af, %af},\n", p.x, p.y);
        std::printf("    },\n");
    }
    std::printf("};\n\n");
}

}  // namespace

int main() {
    Engine::World world;
    std::vector<Coin*> coins;
    for (int i = 0; i < kSlots; ++i) {
        coins.push_back(Engine::GameObject::Create("Coin" + std::to_string(i))->AddComponent<Coin>());
    }
    const std::vector<Plan> plans = {
        {9, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {7, {0, 2, 3, 5, 6, 8, 9, 11}},
        {5, {0, 3, 6, 9}},
    };
    std::printf("#pragma once\n\n// Written by coin_arrangement_tool; regenerate rather than edit.\n");
    std::printf("// One array per puck count: [cluster rotation][slot] = {x, y}, every slot in use.\n\n");
    std::printf("namespace Kovra::Verivi::ShippedCoinLayouts {\n\n");
    std::printf("inline constexpr int kRotations = %d;\n\n", kRotations);
    for (const Plan& plan : plans) Print(plan, Make(plan, coins));
    std::printf("}  // namespace Kovra::Verivi::ShippedCoinLayouts\n");
    return 0;
}
