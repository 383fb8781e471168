/*
 * Gives the board a second set of colliders on two layers of its own: a circle under each puck and
 * an edge along each side of the playing range. The mask functions turn those layers and the
 * pocket layer into bit sets for filtering queries. The circles are children of the pucks and so
 * move with them.
 */
#include "board/table/ShotSearchColliders.h"

#include <string>

#include "board/table/Coin.h"
#include "board/table/Verivi.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/query2d/Collider2D.h"
#include "board/table/BoardPrefabs.h"

namespace Prefabs {

using Engine::GameObject;
using Engine::Vector2;

namespace {

void AddWall(Kovra::Verivi::Verivi& board, const std::string& name, Vector2 centre, Vector2 from, Vector2 to) {
    GameObject* go = GameObject::Create(name, board.transform());
    go->setLayer(kSearchBorderLayer);
    auto* edge = go->AddComponent<Engine::EdgeCollider2D>();
    edge->offset = centre;
    // Points are relative to the offset. For a wall from (-2, 2) to (2, 2), the centre (0, 2)
    // leaves points (-2, 0) and (2, 0).
    edge->points = {from - centre, to - centre};
}

}  // namespace

// Call once per board, as each call creates new objects beside any earlier ones.
void AddShotSearchColliders(Kovra::Verivi::Verivi& board) {
    for (const auto& coin : board.allCoins) {
        GameObject* go = GameObject::Create("ShotSearchCollider", coin->transform());
        go->setLayer(kSearchPuckLayer);
        go->AddComponent<Engine::CircleCollider2D>()->radius = Kovra::Verivi::Coin::DEFAULT_PHYSICS_COLLIDER_RADIUS;
    }
    const float left = board.veriviHorizontalRange.x;
    const float right = board.veriviHorizontalRange.y;
    const float bottom = board.veriviVerticalRange.x;
    const float top = board.veriviVerticalRange.y;
    const float midX = (left + right) * 0.5f;
    const float midY = (bottom + top) * 0.5f;
    AddWall(board, "ShotSearchWallTop", {midX, top}, {left, top}, {right, top});
    AddWall(board, "ShotSearchWallLeft", {left, midY}, {left, bottom}, {left, top});
    AddWall(board, "ShotSearchWallBottom", {midX, bottom}, {left, bottom}, {right, bottom});
    AddWall(board, "ShotSearchWallRight", {right, midY}, {right, bottom}, {right, top});
}

std::uint32_t SearchCoinMask() { return Engine::Mathf::LayerBit(kSearchPuckLayer); }
std::uint32_t SearchBorderMask() { return Engine::Mathf::LayerBit(kSearchBorderLayer); }
std::uint32_t SearchHoleMask() { return Engine::Mathf::LayerBit(kHoleLayer); }

}  // namespace Prefabs
