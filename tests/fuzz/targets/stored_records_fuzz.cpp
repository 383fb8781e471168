// The loaders of stored and received records, in the form each is kept in: a text that reads is
// written back as a text that reads again to the same record. The first byte picks the loader.
#include <string>
#include <vector>

#include "core/PlayerData.h"
#include "core/PlayerProfile.h"
#include "core/RevaroPlayerData.h"
#include "core/RewardData.h"
#include "core/RoomModel.h"
#include "core/Utility.h"
#include "engine/json/JsonUtility.h"
#include "engine/time/TimeSpan.h"
#include "inventory/records/ChestSystemData.h"
#include "inventory/records/InventoryPlayerData.h"
#include "rules/RejoinGameData.h"
#include "tests/fuzz/support/FuzzRegistry.h"

namespace {

using namespace Kovra::Verivi;

// The general serialiser's form.
template <class T>
void General(std::string_view text) {
    const auto first = Utility::DeserializeObject<T>(text);
    if (!first) return;
    const std::string written = Utility::SerializeObject(*first);
    const auto second = Utility::DeserializeObject<T>(written);
    FUZZ_CHECK(second.has_value());
    if (second) FUZZ_CHECK(Utility::SerializeObject(*second) == written);
}

// The engine form of the settings' records.
template <class T>
void EngineForm(std::string_view text) {
    const auto first = Engine::JsonUtility::FromJson<T>(text);
    if (!first) return;
    const std::string written = Engine::JsonUtility::ToJson(*first);
    const auto second = Engine::JsonUtility::FromJson<T>(written);
    FUZZ_CHECK(second.has_value());
    if (second) FUZZ_CHECK(Engine::JsonUtility::ToJson(*second) == written);
}

}  // namespace

VERIVI_FUZZ_TARGET(stored_records) {
    if (input.empty()) return;
    const std::string_view text = input.substr(1);
    switch (static_cast<unsigned char>(input.front()) % 10) {
        case 0: return EngineForm<RevaroPlayerData>(text);
        case 1: return EngineForm<PlayerData>(text);
        case 2: return EngineForm<TutorialStateData>(text);
        case 3: return EngineForm<Orlek::Verivi::InventorySystem::InventoryPlayerData>(text);
        case 4: return General<PlayerProfile>(text);
        case 5: return General<RejoinGameData>(text);
        case 6: return General<std::vector<RewardData>>(text);
        case 7: return General<ChestSystem::ChestSystemData>(text);
        case 8: return General<RoomModel>(text);
        default: return General<Engine::TimeSpan>(text);
    }
}
