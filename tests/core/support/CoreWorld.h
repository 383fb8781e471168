#pragma once

#include <string>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/RecordNeighbours.h"
#include "progression/records/TaskEventHandler.h"
#include "services/AnalyticsManager.h"

namespace Testing {

// An object carrying one component, woken at once.
template <class T>
T* MakeComponent(const std::string& name) {
    return Engine::GameObject::Create(name)->AddComponent<T>();
}

// The player records as the game's keep-alive records object carries them: the data manager with
// the neighbours it hands rewards and questions to.
inline Kovra::Verivi::DataManager* MakeRecords() {
    Engine::GameObject* root = Engine::GameObject::Create("DataManager");
    root->AddComponent<Kovra::Verivi::RecordNeighbours>();
    return root->AddComponent<Kovra::Verivi::DataManager>();
}

// Leaves the hubs and the settings store as a fresh launch finds them.
inline void ResetCoreState() {
    Engine::PlayerPrefs::DeleteAll();
    Kovra::Verivi::EventManager::onUpdatePlayerData.Clear();
    Kovra::Verivi::EventManager::onGemsUpdated.Clear();
    Kovra::Verivi::EventManager::onTimeTick.Clear();
    Kovra::Verivi::EventManager::onStrikerPanelUpdate.Clear();
    Kovra::Verivi::EventManager::onPucksPanelUpdate.Clear();
    Kovra::Verivi::DailyTaskSystem::TaskEventHandler::onProgress.Clear();
    Kovra::Plugins::Analytics::AnalyticsManager::onReport.Clear();
}

}  // namespace Testing
