/*
 * Checks how aiming animations, shot selectors and bot settings load, first from the shipped
 * assets and then from JSON text given to the loader under made-up paths. Small helpers build
 * valid text, which the tests extend or alter by exact substring replacement. Each test makes its
 * own loader, and the refusal test makes one per case, so loaded assets and error messages do not
 * carry over.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <typeinfo>

#include "ai/AIAssetLoader.h"
#include "ai/BotTemplateSettings.h"
#include "ai/behaviour/AIProfiles.h"
#include "ai/behaviour/BaseBehaviour.h"
#include "ai/behaviour/BaseBehaviourProfile.h"
#include "ai/aim/AIAimProfileSelector.h"
#include "ai/aim/TakeAimHuman1.h"
#include "ai/aim/TakeAimHuman5.h"
#include "ai/aim/TakeAimProfile.h"
#include "core/AssetLocator.h"

namespace {

using namespace Kovra::Verivi;

// A run of JSON members without the enclosing braces, shared by the made-up animations. Later
// tests search it for exact text such as "[0.6, 0.8]" and replace a fixed number of characters, 10
// for a range and 28 for a curve. Changing a value or its spacing here makes such a search fail,
// and replace then throws std::out_of_range.
const std::string kSwing = R"("waitBeforeMove": [0.2, 0.4], "moveTime": [0.4, 0.6], "curveMove": [[0, 0, 1, 1], [1, 1, 1, 1]],
    "waitBeforeSwipe": [0.2, 0.3], "swipeTime": [0.6, 0.8], "curveSwipe": [[0, 0, 1, 1], [1, 1, 1, 1]])";

// The extra text lands directly after the last member, so it must begin with a comma.
std::string Member(const std::string& extra = "") {
    return "{\"kind\": \"TakeAimHuman1\", " + kSwing + extra + "}";
}

// The fields follow the weight table directly, so they begin with a comma. They supply the default
// profile, the confused profile and the grades; leaving one out gives the missing-field cases.
std::string Selector(const std::string& fields) {
    return "{\"kind\": \"AIAimProfileSelector\", \"coinToHoleAngleWeight\": 1, \"intermidiateHitWeight\": 15, "
           "\"shotLengthWeight\": 2, \"weightRangeOfProfiles\": [{\"difficultyOfShot\": \"EASY\", \"weightRange\": [0, 30]}]" +
           fields + "}";
}

TEST(AimAssets, EveryAuthoredAnimationLoadsAndEachMemberShips) {
    std::set<std::string> kinds;
    const auto folder = AssetLocator::Root() / "ai" / "aim";
    // Stops the test here when the folder is absent, because directory_iterator would throw on it.
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    AIAssetLoader loader;
    // Takes every entry directly in the folder, so a stray file that is not a loadable animation
    // fails the test.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string file = "ai/aim/" + entry.path().filename().string();
        SCOPED_TRACE(file);
        auto profile = loader.Load<TakeAimProfile>(file);
        ASSERT_NE(profile, nullptr) << loader.lastError();
        // Dereferencing gives typeid the concrete animation class instead of the base, so several
        // files of one class count once.
        kinds.insert(typeid(*profile).name());
        EXPECT_EQ(profile->name, file);
    }
    // Counts classes, not files: another file of a known class leaves it at 8, while shipping a
    // ninth class means raising the number.
    EXPECT_EQ(kinds.size(), 8u) << "each of the eight aiming animations at least once";
}

// The computer player's values load whole, through every profile, behaviour and animation they name.
TEST(AimAssets, TheShippedBotValuesLoadWithEveryProfileTheMatchesDrawFrom) {
    AIAssetLoader loader;
    auto bot = loader.Load<BotTemplateSettings>(BotTemplateSettings::kAssetPath);
    ASSERT_NE(bot, nullptr) << loader.lastError();
    ASSERT_NE(bot->aiProfiles, nullptr);
    EXPECT_GE(bot->aiProfiles->aiProfilesForOnlineBots.size(), 6u);
    std::set<std::string> behaviours;
    for (const auto& online : bot->aiProfiles->aiProfilesForOnlineBots) {
        EXPECT_EQ(online->aIType, AIType::ONLINE_AI);
        // Names go into a set, so a behaviour shared by several online profiles counts once
        // towards the seven.
        for (const BehaviourList& entry : online->profileBehaviours) behaviours.insert(entry.behaviourOfAI->name);
    }
    EXPECT_EQ(behaviours.size(), 7u) << "each of the seven behaviours is drawn by some strength";
    // The plain match's three levels spoil shots less as they rise.
    float previous = 1e9f;
    // Level 0 is compared with the huge starting value, then each level with the one before. The
    // upper angle error must fall strictly: 3, 2, 1 would pass, while 3, 2, 2 would fail at the
    // last level.
    for (int level = 0; level < 3; ++level) {
        const auto& grades = bot->aiProfiles->aIBehavioursProfilesInfos.at(0).aIBehaviourDifficultyProfiles;
        // The asserted size guards the unchecked index below; the at calls throw by themselves
        // when a list is too short.
        ASSERT_GT(grades.size(), static_cast<std::size_t>(level));
        const auto& profile = grades[static_cast<std::size_t>(level)].aiProfiles.at(0);
        EXPECT_EQ(profile->aIType, AIType::OFFLINE_AI);
        const ErrorForShot* direct = profile->ErrorFor(AIShotType::DIRECT_POCKET);
        ASSERT_NE(direct, nullptr);
        EXPECT_LT(direct->angleErrorRange.y, previous);
        previous = direct->angleErrorRange.y;
    }
    // Full power covers about 20 board units.
    EXPECT_NEAR(bot->totalPowerTravelDistance * 14.241f / (bot->travelConstant * 1.41f), 20.0f, 0.5f);
}

// The selector mentions one animation file four times, and a direct load asks for it once more.
// Comparing the pointers checks for one shared object, where equal but separate copies would fail.
TEST(AimAssets, AFileIsMadeOnceAndSharedByWhatNamesIt) {
    AIAssetLoader loader;
    loader.Provide("ai/t/one.json", Member());
    loader.Provide("ai/t/sel.json", Selector(R"(, "defaultProfile": "ai/t/one.json", "confusedProfile": "ai/t/one.json",
        "difficultyProfiles": [{"difficultyOfShot": "HARD", "takeAimProfiles": ["ai/t/one.json", "ai/t/one.json"]}])"));
    auto selector = loader.Load<AimSelectorAsset>("ai/t/sel.json");
    ASSERT_NE(selector, nullptr) << loader.lastError();
    // Loaded after the selector, so this must return the object already made for the selector's
    // references.
    auto one = loader.Load<TakeAimProfile>("ai/t/one.json");
    EXPECT_EQ(selector->values.defaultProfile, one);
    EXPECT_EQ(selector->values.confusedProfile, one);
    ASSERT_EQ(selector->values.difficultyProfiles.size(), 1u);
    EXPECT_EQ(selector->values.difficultyProfiles[0].difficultyOfShot, DifficultyOfShot::HARD);
    // Index 1 is the repeated mention within the grade: the duplicate stays as its own entry but
    // points at the same object.
    EXPECT_EQ(selector->values.difficultyProfiles[0].takeAimProfiles[1], one);
    ASSERT_EQ(selector->values.weightRangeOfProfiles.size(), 1u);
    EXPECT_EQ(selector->values.weightRangeOfProfiles[0].weightRange.y, 30.0f);
}

TEST(AimAssets, CurvesAreKeyframeArrays) {
    AIAssetLoader loader;
    // Splices a three-key curve into the shared members: everything before curveMove, the new
    // curve, then everything from waitBeforeSwipe on, which drops the original curveMove.
    loader.Provide("ai/t/curve.json", "{\"kind\": \"TakeAimHuman1\", " + kSwing.substr(0, kSwing.find("\"curveMove\"")) +
                                          R"("curveMove": [[0, 0, 0, 0], [0.5, 1.25, 0, 0], [1, 1, 0, 0]],)" +
                                          kSwing.substr(kSwing.find("\"waitBeforeSwipe\"")) + "}");
    auto profile = loader.Load<TakeAimHuman1>("ai/t/curve.json");
    ASSERT_NE(profile, nullptr) << loader.lastError();
    ASSERT_EQ(profile->curveMove.length(), 3);
    // The middle key pairs 0.5 with 1.25, so evaluating exactly there must give the key's own
    // value whatever the shape between keys. It also shows that values above 1 are kept.
    EXPECT_FLOAT_EQ(profile->curveMove.Evaluate(0.5f), 1.25f);
    EXPECT_FLOAT_EQ(profile->moveTime.x, 0.4f);
    EXPECT_FLOAT_EQ(profile->moveTime.y, 0.6f);
}

// Each case loads one unusable file and looks for part of the refusal message, so the wording
// around that part may change freely.
TEST(AimAssets, UnusableFilesAreRefusedNamingTheFileAndField) {
    struct Case {
        const char* what;
        std::string text;
        std::string message;  // part of the refusal
    };
    // Valid grades for the cases whose mistake lies in the default or confused profile, so the
    // grades are not the cause of the refusal.
    const std::string okProfiles = R"(, "difficultyProfiles": [{"difficultyOfShot": "EASY", "takeAimProfiles": ["ai/t/ok.json"]}])";
    // Where a text has several mistakes, the expected message also fixes which one is reported.
    // The file holding only its kind lacks all its fields but is refused for waitBeforeMove. The
    // bot settings name a selector as their aiProfiles, yet are refused for travelConstant.
    const Case cases[] = {
        {"zero move time", "{\"kind\": \"TakeAimHuman1\", " + std::string(R"("waitBeforeMove": [0.2, 0.4], "moveTime": [0, 0.6],)") +
                               kSwing.substr(kSwing.find("\"curveMove\"")) + "}",
         "ai/t/bad.json: moveTime: needs a duration above 0"},
        {"zero swing time", Member().replace(Member().find("[0.6, 0.8]"), 10, "[0.0, 0.0]"),
         "ai/t/bad.json: swipeTime: needs a duration above 0"},
        {"negative wait", Member().replace(Member().find("[0.2, 0.4]"), 10, "[-0.1, 0.4]"), "waitBeforeMove"},
        {"reversed range", Member().replace(Member().find("[0.4, 0.6]"), 10, "[0.6, 0.4]"), "moveTime: has its low end above"},
        {"missing field", "{\"kind\": \"TakeAimHuman1\"}", "ai/t/bad.json: waitBeforeMove: is missing"},
        {"unknown kind", "{\"kind\": \"Aimbot9000\"}", "ai/t/bad.json: kind: \"Aimbot9000\" is not a kind"},
        {"no kind", "{}", "ai/t/bad.json: kind: is missing"},
        {"not JSON", "{kind", "ai/t/bad.json: (top): is not JSON"},
        {"curve out of order", Member().replace(Member().find("[[0, 0, 1, 1], [1, 1, 1, 1]]"), 28, "[[1, 0, 1, 1], [0, 1, 1, 1]]"),
         "curveMove[1]: comes before"},
        {"empty grade", Selector(R"(, "defaultProfile": "ai/t/ok.json", "confusedProfile": "ai/t/ok.json",
            "difficultyProfiles": [{"difficultyOfShot": "EASY", "takeAimProfiles": []}])"),
         "difficultyProfiles[0]: takeAimProfiles: needs at least one animation"},
        {"no grades", Selector(R"(, "defaultProfile": "ai/t/ok.json", "confusedProfile": "ai/t/ok.json", "difficultyProfiles": [])"),
         "difficultyProfiles: needs at least one grade"},
        {"missing default", Selector(R"(, "confusedProfile": "ai/t/ok.json")" + okProfiles), "ai/t/bad.json: defaultProfile: is missing"},
        {"missing confused", Selector(R"(, "defaultProfile": "ai/t/ok.json")" + okProfiles), "ai/t/bad.json: confusedProfile: is missing"},
        {"refused reference", Selector(R"(, "defaultProfile": "ai/t/zero.json", "confusedProfile": "ai/t/ok.json")" + okProfiles),
         "defaultProfile: names a refused asset (ai/t/zero.json: swipeTime"},
        {"wrong kind referenced", Selector(R"(, "defaultProfile": "ai/t/sel2.json", "confusedProfile": "ai/t/ok.json")" + okProfiles),
         "defaultProfile: names an asset of another kind"},
        {"unknown grade", Selector(R"(, "defaultProfile": "ai/t/ok.json", "confusedProfile": "ai/t/ok.json",
            "difficultyProfiles": [{"difficultyOfShot": "TRICKY", "takeAimProfiles": ["ai/t/ok.json"]}])"),
         "difficultyOfShot: \"TRICKY\" is not"},
        {"travel constant 0", R"({"kind": "BotTemplateSettings", "totalPowerTravelDistance": 2, "travelConstant": 0,
            "aimSelector": "ai/t/sel2.json", "aiProfiles": "ai/t/sel2.json"})", "ai/t/bad.json: travelConstant: needs a value other than 0"},
        {"full power without a band", R"({"kind": "ShowOffBehaviour", "shotTypesForShowOff": [], "isAngleError": false,
            "angleErrorRange": [0, 0], "isPowerError": true, "powerErrorRange": [0, 0.1], "fullPowerShotPossibility": 5,
            "fullPowerRange": [], "isPositionError": false, "positionFindingSegments": 10, "positionError": [0, 0]})",
         "ai/t/bad.json: fullPowerRange: needs a band"},
        {"self reference", Selector(R"(, "defaultProfile": "ai/t/bad.json", "confusedProfile": "ai/t/ok.json")" + okProfiles),
         "names itself"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case reuses the path ai/t/bad.json, so a new loader keeps one case's text and
        // error away from the next.
        AIAssetLoader loader;
        loader.Provide("ai/t/ok.json", Member());
        // Only the low end of swipeTime becomes 0 here, which is enough for a refusal; the
        // selector that names this file must then be refused too.
        loader.Provide("ai/t/zero.json", Member().replace(Member().find("[0.6, 0.8]"), 10, "[0, 0.8]"));
        // A valid selector, used where an animation is expected to provoke the wrong-kind refusal.
        loader.Provide("ai/t/sel2.json", Selector(R"(, "defaultProfile": "ai/t/ok.json", "confusedProfile": "ai/t/ok.json")" + okProfiles));
        loader.Provide("ai/t/bad.json", c.text);
        // Uses the untyped Load because the cases mix animations, selectors, bot settings and a
        // behaviour; a null result therefore comes from the file itself and not from asking for
        // the wrong type.
        EXPECT_EQ(loader.Load("ai/t/bad.json"), nullptr);
        EXPECT_NE(loader.lastError().find(c.message), std::string::npos) << loader.lastError();
        // A refused file is not kept: the good ones around it still load.
        EXPECT_NE(loader.Load("ai/t/ok.json"), nullptr);
    }
}

}  // namespace
