// DataManager's load of the player's records through the settings store: the stored texts (one per
// key, split at NUL bytes) are whatever a damaged or hand-edited file holds. Whatever loads saves
// and loads again to the same records.
#include <string>
#include <vector>

#include "core/Constants.h"
#include "core/CustomTimer.h"
#include "core/DataManager.h"
#include "engine/json/JsonUtility.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/fuzz/support/FuzzRegistry.h"
#include "tests/support/TestApp.h"

namespace {

using namespace Kovra::Verivi;

std::vector<std::string_view> Split(std::string_view input) {
    std::vector<std::string_view> parts;
    for (;;) {
        const auto nul = input.find('\0');
        parts.push_back(input.substr(0, nul));
        if (nul == std::string_view::npos) return parts;
        input.remove_prefix(nul + 1);
    }
}

// One headless app (its settings in memory) and one DataManager for the whole run, as the game has.
DataManager& Data() {
    static Testing::TestApp* app = new Testing::TestApp();
    static DataManager* data = Engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    (void)app;
    return *data;
}

}  // namespace

VERIVI_FUZZ_TARGET(data_manager_load) {
    DataManager& data = Data();
    static constexpr std::string_view kKeys[] = {
        Constants::PLAYER_DATA_PREFS,       Constants::PLAYER_PROFILE_DATA_PREFS, Constants::TUTORIAL_STATE_DATA_PREFS,
        Constants::CHEST_SYSTEM_DATA_PREFS, DataManager::CURRENT_SELECTED_ROOM,   DataManager::OFFLINE_GAME_REJOIN_DATA,
        DataManager::BOT_GAME_DATA,         CustomTimer::userTimeZoneOffset,
    };
    Engine::PlayerPrefs::DeleteAll();
    const auto texts = Split(input);
    for (std::size_t i = 0; i < texts.size() && i < std::size(kKeys); ++i) Engine::PlayerPrefs::SetString(kKeys[i], texts[i]);

    data._roomModel.reset();
    data.LoadData();
    data.currentSelectedRoom();
    CustomTimer::UserTimeZoneOffSet();

    const std::string progress = Engine::JsonUtility::ToJson(data.revaroPlayerData);
    const std::string profile = Engine::JsonUtility::ToJson(data.playerData);
    data.SavePlayerData();
    data.SavePlayerProfileData();
    data.LoadPlayerData();
    data.LoadPlayerProfileData();
    FUZZ_CHECK(Engine::JsonUtility::ToJson(data.revaroPlayerData) == progress);
    FUZZ_CHECK(Engine::JsonUtility::ToJson(data.playerData) == profile);
}
