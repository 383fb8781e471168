#pragma once

#include <memory>

#include "core/CustomTimer.h"
#include "engine/object/GameObject.h"
#include "flow/GameManager.h"
#include "inventory/chests/ChestSlotsManager.h"
#include "inventory/chests/ChestSystemPrefab.h"
#include "tests/core/support/ManualDeviceClock.h"
#include "tests/inventory/chests/support/ChestWorld.h"

namespace ChestTest {

// The chest objects as the game's records root carries them, with the authored tables, on a
// phone clock the test moves; the server time is not known, so the chest clock is the phone's.
struct SlotWorld : InventoryTest::InventoryWorld {
    Testing::ManualDeviceClock phoneClock;
    GameManager* game = nullptr;
    Engine::GameObject* root = nullptr;
    ChestDataManager* chests = nullptr;
    ChestSlotsManager* slots = nullptr;

    SlotWorld() {
        CustomTimer::ResetForNewRun();
        game = Testing::MakeComponent<GameManager>("GameManager");
        Build();
        ChestCardReveal::Reset();
    }
    ~SlotWorld() { CustomTimer::ResetForNewRun(); }

    // As at start-up: the objects, then the start-up chain's load of the saved state.
    void Build() {
        root = Engine::GameObject::Create("Records");
        ChestSystemPrefab::Create(root, 6);
        chests = ChestDataManager::Instance.get();
        slots = ChestSlotsManager::Instance.get();
        ChestSlotsManager::Init();
    }
    // The application killed and started again: only the stored settings survive.
    void Restart() {
        Engine::Object::DestroyImmediate(root);
        Build();
    }

    ChestSlot& Slot(int i) { return *slots->chestSlots.at(static_cast<std::size_t>(i)); }

    // Won matches of these rooms, then a home refresh.
    void Win(std::initializer_list<int> rooms) {
        for (int room : rooms) ChestDataManager::AddRoomId(room);
        EventManager::RaiseOnHomePanelUpdate();
    }

    // Real time passes for the phone and for the engine's real-time waits alike.
    void Pass(double seconds) {
        phoneClock.Advance(static_cast<std::int64_t>(seconds * 1000.0));
        // A little over, so that a one-second wait started now has ended.
        app.StepSeconds(std::min(seconds, 2.0) + 0.05);
    }
};

}  // namespace ChestTest
