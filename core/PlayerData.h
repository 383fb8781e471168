/*
 * Defines two saved records, the player's profile and the tutorial progress, with the enums the
 * profile uses. Each record passes its fields by reference, with their keys, to whatever visitor
 * Reflect is given, so one listing can serve both reading and writing. A new field must be added
 * to Reflect by hand, while the defaulted comparison picks it up by itself.
 */
#pragma once

#include <string>

namespace Kovra::Verivi {

enum class LoginType { NONE = 0, GUEST = 1, FB = 2 };

// The 27 avatars.
enum class AvatarId {
    // Counting starts at 0, so each value equals the number in its name; adding new avatars at the
    // end keeps that true.
    Avatar0, Avatar1, Avatar2, Avatar3, Avatar4, Avatar5, Avatar6, Avatar7, Avatar8, Avatar9,
    Avatar10, Avatar11, Avatar12, Avatar13, Avatar14, Avatar15, Avatar16, Avatar17, Avatar18,
    Avatar19, Avatar20, Avatar21, Avatar22, Avatar23, Avatar24, Avatar25, Avatar26,
};

// The 19 avatar frames.
enum class FrameId {
    Frame0, Frame1, Frame2, Frame3, Frame4, Frame5, Frame6, Frame7, Frame8, Frame9,
    Frame10, Frame11, Frame12, Frame13, Frame14, Frame15, Frame16, Frame17, Frame18,
};

// The player's profile, in the engine JSON form under "PlayerProfileData".
class PlayerData {
public:
    LoginType loginType = LoginType::NONE;
    std::string _id;
    std::string playerName;
    int flagIndex = 0;
    // The cloud account's player id.
    std::string userId;
    AvatarId avatarId = AvatarId::Avatar0;
    FrameId frameId = FrameId::Frame0;
    // The social account id whose picture is shown.
    std::string facebookId;
    int strikerIndex = 0;
    int puckIndex = 0;

    bool operator==(const PlayerData&) const = default;

    template <class V>
    void Reflect(V& v) {
        v("loginType", loginType);
        v("_id", _id);
        v("playerName", playerName);
        v("flagIndex", flagIndex);
        v("userId", userId);
        v("avatarId", avatarId);
        v("frameId", frameId);
        v("facebookId", facebookId);
        v("strikerIndex", strikerIndex);
        v("puckIndex", puckIndex);
    }
};

// Which tutorials the player finished, each 0 or 1; engine JSON under "TutorialStateData".
class TutorialStateData {
public:
    int tutorialState = 0;
    int multiplierTutorialState = 0;
    int chestTutorial = 0;
    int isFirstWinChestClaimed = 0;
    int cricketBattingTutorialPlayed = 0;
    int cricketBowlingTutorialPlayed = 0;

    // Needs exactly 1 in four flags; tutorialState and multiplierTutorialState are not consulted,
    // so this can be true while both are 0.
    bool AreTutorialsComplete() const {
        return chestTutorial == 1 && isFirstWinChestClaimed == 1 && cricketBattingTutorialPlayed == 1 &&
               cricketBowlingTutorialPlayed == 1;
    }
    // One unplayed half is enough: batting 1 and bowling 0 is still pending. This is not the
    // opposite of AreTutorialsComplete: with both cricket flags at 1 and chestTutorial at 0, both
    // methods return false.
    bool AreCricketTutorialsPending() const {
        return cricketBattingTutorialPlayed == 0 || cricketBowlingTutorialPlayed == 0;
    }

    bool operator==(const TutorialStateData&) const = default;

    template <class V>
    void Reflect(V& v) {
        v("tutorialState", tutorialState);
        v("multiplierTutorialState", multiplierTutorialState);
        v("chestTutorial", chestTutorial);
        v("isFirstWinChestClaimed", isFirstWinChestClaimed);
        v("cricketBattingTutorialPlayed", cricketBattingTutorialPlayed);
        v("cricketBowlingTutorialPlayed", cricketBowlingTutorialPlayed);
    }
};

}  // namespace Kovra::Verivi
