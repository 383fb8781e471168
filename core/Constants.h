/*
 * Collects compile-time values that other code reads by name, with no state and nothing to
 * initialise. The texts are views of string literals, which live as long as the program, so a view
 * may be kept without copying. A change takes effect only in code that is compiled again with this
 * header.
 */
#pragma once

#include <string_view>

namespace Kovra::Verivi {

// Fixed values several subsystems share: scene names, stored keys, room property keys and the
// build's switches.
class Constants {
public:
    // Every member is static, so an object would hold nothing; deleting the constructor makes
    // creating one a compile error.
    Constants() = delete;

    // Name and text differ, as with SCENE_GAME_PLAY and "Gameplay_2D", so use the constant instead
    // of typing the scene name from memory.
    static constexpr std::string_view SCENE_UI = "UI";
    static constexpr std::string_view SCENE_GAME_PLAY = "Gameplay_2D";
    static constexpr std::string_view SCENE_TUTORIAL = "Tutorial_Scene";
    static constexpr std::string_view SCENE_CHALLENGE_MODE = "Challenge_Scene";

    static constexpr std::string_view ReconnectionDataKey = "ReconnectionDataKey";
    static constexpr std::string_view ShotDataKey = "ShotDataKey";

    static constexpr int MAX_PLAYERS_IN_TEAM = 2;
    static constexpr int MINUTES_TO_SECOND_MULTIPLIER = 60;
    // Compared with the update section of remote configuration.
    static constexpr int CURRENT_BUNDLE_VERSION_CODE = 32;
    // Seconds; the room service takes them in milliseconds.
    static constexpr int playerTTL = 60;
    // In milliseconds this is 60 × 1000 = 60000; passed on unconverted it would mean 60 ms.
    static constexpr int roomTTL = 60;

    // Saved data is found by the text, not by the constant's name. Renaming a constant is
    // harmless, but editing its text leaves data stored under the old key unread. Some texts do
    // not follow their names, so do not align them for neatness.
    static constexpr std::string_view PLAYER_DATA_PREFS = "RevaroPlayerData";
    static constexpr std::string_view PLAYER_PROFILE_DATA_PREFS = "PlayerProfileData";
    static constexpr std::string_view TUTORIAL_STATE_DATA_PREFS = "TutorialStateData";
    static constexpr std::string_view CHEST_SYSTEM_DATA_PREFS = "ChestSystemData";
    static constexpr std::string_view HOTPLATE_DATA_PREFS = "HotPlatesData";
    static constexpr std::string_view DAILY_TASK_DATA_PREFS = "DailyTaskManagerPrefs";
    static constexpr std::string_view COSMETICS_DATA_PREFS = "CosmeticsDataPrefs";
    static constexpr std::string_view VERIVI_PASS_DATA_PREFS = "VERIVI_PASS_CURRENT_DATA_PREFS";
    static constexpr std::string_view CRICKET_FRENZY_CURRENT_DATA = "CRICKET_FRENZY_CURRENT_DATA";
    static constexpr std::string_view EPIC_RUSH_EVENT_DATA = "EpicRushEventDataPrefsKey";
    static constexpr std::string_view LOGIN_KEY = "LoginPrefsKey";

    // The fields requested here have the same names as nameKey and pictureKey below, so change
    // them together.
    static constexpr std::string_view DATA_QUERY = "me?fields=name,picture.type(large)";
    static constexpr std::string_view dataKey = "data";
    static constexpr std::string_view nameKey = "name";
    static constexpr std::string_view pictureKey = "picture";
    // The text is a plain marker, not an address that can be loaded.
    static constexpr std::string_view GUEST_URL = "GUEST_URL";

    // The system is described with these values; the others exist for test builds of the services.
    static constexpr bool SHOW_TUTORIALS = true;
    static constexpr bool IS_CUSTOM_TIME_ACTIVE = true;
    static constexpr bool LOG_ENABLE = false;
    // Two independent switches: with both false, neither restriction is asked for.
    static constexpr bool IS_ONLINE_MATCHMAKING_ONLY = false;
    static constexpr bool IS_OFFLINE_MATCHMAKING_ONLY = false;
    static constexpr bool PHOTON_IS_TEST = false;
    static constexpr bool RC_IS_TEST = false;
    static constexpr bool GA_IS_TEST = false;
    static constexpr bool AD_IS_TEST = false;
    static constexpr bool RESOURCES_IS_TEST = false;
    static constexpr bool CHEST_IS_TEST = false;
    static constexpr bool WIN_LOSE_CI_IS_TEST = false;
    static constexpr bool INVENTORY_IS_TEST = false;
    static constexpr bool EPIC_RUSH_EVENT_IS_TEST = false;
};

}  // namespace Kovra::Verivi
