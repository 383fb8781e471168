#pragma once

namespace Engine {
class GameObject;
}

namespace Kovra::Verivi::ChestSystem {

// The chest system's objects on a root kept for the run: the data manager with the authored
// tables, the slot manager and one slot per chest the player can hold.
class ChestSystemPrefab {
public:
    ChestSystemPrefab() = delete;

    // `roomsInUse`: how many rooms the room table holds, which every slot-chest table must cover.
    static void Create(Engine::GameObject* root, int roomsInUse);
};

}  // namespace Kovra::Verivi::ChestSystem
