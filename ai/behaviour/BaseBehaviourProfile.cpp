/*
 * Decides for a shot whether the bot plays a drawn behaviour, the shot with errors added or the
 * shot as searched, and loads the settings behind that choice. ExecuteRandomAIBehaviour is the
 * entry point: it takes a draw from GetAIBehaviour, lets a long enough coin streak overrule it and
 * passes onComplete down the one path taken. A null draw has two meanings, told apart by
 * isDefaultBehaviourToBeExecuted, so that flag must be read and cleared before the next draw. Read
 * has to run first, as it fills the behaviour and error lists used here.
 */
#include "ai/behaviour/BaseBehaviourProfile.h"

#include <string>
#include <utility>

#include "ai/AIAssetReader.h"
#include "ai/AIStrikerAimAction.h"
#include "ai/AIText.h"
#include "ai/aim/AIAimProfileSelector.h"
#include "ai/aim/TakeAimProfile.h"
#include "ai/behaviour/AIBehaviour.h"
#include "ai/behaviour/BaseBehaviour.h"
#include "board/player/AIPlayer.h"
#include "core/Logger.h"

namespace Kovra::Verivi {

namespace {

std::string PointText(Engine::Vector3 p) {
    std::string text = "(";
    text.append(AIText(p.x)).append(",").append(AIText(p.y)).append(")");
    return text;
}

}  // namespace

// Returns the drawn behaviour or null. With null, a set flag asks for the error model and an
// untouched flag for the shot as searched. An OFFLINE_AI profile goes to the error model without
// drawing.
BaseBehaviour* BaseBehaviourProfile::GetAIBehaviour() {
    if (aIType == AIType::OFFLINE_AI) {
        isDefaultBehaviourToBeExecuted = true;
        return nullptr;
    }
    // 0 to 100 with both ends: the draw's upper bound is 101.
    if (random_->Range(0, 101) > behaviourExecutionRate) return nullptr;
    // With a rate of 30, first draws of 0 to 30 get this far. The second draw is compared with a
    // running sum: with chances of 40 and 30, draws 0 to 40 take the first entry, 41 to 70 the
    // second, and 71 to 100 are left over.
    const int draw = random_->Range(0, 101);
    int sum = 0;
    for (const BehaviourList& entry : profileBehaviours) {
        sum += entry.probabilityOfExecution;
        if (sum >= draw) return entry.behaviourOfAI.get();
    }
    // Reached when the chances add up to less than the draw, and with every draw when the list is
    // empty.
    isDefaultBehaviourToBeExecuted = true;
    return nullptr;
}

// The first entry of a type wins, so a later duplicate has no effect. The pointer leads into
// aIShotErrors and holds only while that vector is unchanged.
const ErrorForShot* BaseBehaviourProfile::ErrorFor(AIShotType type) const {
    for (const AIShotError& e : aIShotErrors) {
        if (e.aIShotType == type) return &e.errorForShot;
    }
    return nullptr;
}

// With a coinStreak of 3 for this shot type, a streak of 3 is enough and 2 is not. Without an
// error entry for the type the answer is false, so a drawn behaviour stands.
bool BaseBehaviourProfile::IsDefaultBehaviourToBeExecutedWithCoinStreak(AIPlayer& player, AIStrikerAimAction& action) const {
    const ErrorForShot* error = ErrorFor(action.aiShot.type);
    const auto* behaviour = dynamic_cast<const AIBehaviour*>(player.aiBehaviour.get());
    return error != nullptr && behaviour != nullptr && behaviour->currentCoinStreak >= error->coinStreak;
}

void BaseBehaviourProfile::ExecuteRandomAIBehaviour(AIPlayer& player, AIAimProfileSelector& selector,
                                                    AIStrikerAimAction& action, std::function<void()> onComplete) {
    // Drawn before the streak is tested, so an online profile uses up random numbers even when the
    // streak then overrules the result.
    BaseBehaviour* behaviour = GetAIBehaviour();
    const bool streak = IsDefaultBehaviourToBeExecutedWithCoinStreak(player, action);
    if (behaviour != nullptr && !streak) {
        behaviour->ExecuteBehaviour(player, selector, action, std::move(onComplete));
        Logger::Log("Executing beh." + behaviour->name);
        return;
    }
    if (isDefaultBehaviourToBeExecuted || streak) {
        // Left set, the flag would make the next failed rate draw look like a request for the
        // error model.
        isDefaultBehaviourToBeExecuted = false;
        ExecuteDefaultBehaviour(player, selector, action, std::move(onComplete));
        return;
    }
    TakeAimProfile* profile = selector.SelectProfileForAimingBasedOnDifficultyOfShot(action.aiShot);
    Logger::Log("No Behaviour or Error Execution");
    if (profile != nullptr) profile->TakeAim(&player, action.aiShot, std::move(onComplete));
}

void BaseBehaviourProfile::ExecuteDefaultBehaviour(AIPlayer& player, AIAimProfileSelector& selector,
                                                   AIStrikerAimAction& action, std::function<void()> onComplete) {
    // A reference into the action, so the errors build on each other: the power error receives the
    // new angle, the position error the new angle and power, and the animation is chosen for the
    // changed shot. A type without an error entry is played as it came in.
    AIShot& shot = action.aiShot;
    if (const ErrorForShot* error = ErrorFor(shot.type)) {
        Logger::Log("Executing Default Behaviour Of Shot Type : " + std::string(AIShotTypeName(shot.type)));
        Logger::Log("Old Angle : " + AIText(shot.angle));
        shot.angle = error->GetAngleWithError(player, shot, *random_);
        Logger::Log("New Angle : " + AIText(shot.angle));
        Logger::Log("Old Power : " + AIText(shot.power));
        shot.power = error->GetPowerWithError(player, shot, *random_);
        Logger::Log("New Power : " + AIText(shot.power));
        Logger::Log("Old Pos : " + PointText(shot.strikerPos));
        shot.strikerPos = error->GetStrikerPosWithError(player, shot, *random_);
        Logger::Log("New Pos : " + PointText(shot.strikerPos));
    }
    BaseBehaviour::ExecuteTakeAimProfile(player, selector, action, std::move(onComplete));
}

// A type that is not listed has priority 0, and the first of two equal types counts.
int BaseBehaviourProfile::GetShotPriority(AIShotType type) const {
    for (const ShotsPriority& p : shotsPriorityList.shotsPriorities) {
        if (p.aIShotType == type) return p.shotPriority;
    }
    return 0;
}

// Compares the exact spelling with the names of the values 0 to kAIShotTypeCount - 1, so the enum
// must run from 0 without gaps. No return follows Fail, so this relies on Fail not returning.
AIShotType ReadShotType(const AIAssetReader& reader, const char* field) {
    const std::string name = reader.String(field);
    for (int i = 0; i < kAIShotTypeCount; ++i) {
        const auto type = static_cast<AIShotType>(i);
        if (AIShotTypeName(type) == name) return type;
    }
    reader.Fail(field, "\"" + name + "\" is not a shot type");
}

// Adds to the behaviour and error lists without clearing them, so it expects a newly made profile.
// The mode is a name here, whereas AIProfiles reads its own mode as a number.
void BaseBehaviourProfile::Read(AIAssetReader& reader) {
    const std::string type = reader.String("aIType");
    if (type == "ONLINE_AI") {
        aIType = AIType::ONLINE_AI;
    } else if (type == "OFFLINE_AI") {
        aIType = AIType::OFFLINE_AI;
    } else {
        reader.Fail("aIType", "needs ONLINE_AI or OFFLINE_AI");
    }
    const std::string mode = reader.String("behaviourProfileMode");
    if (mode == "EASY") {
        behaviourProfileMode = BehaviourProfileMode::EASY;
    } else if (mode == "MEDIUM") {
        behaviourProfileMode = BehaviourProfileMode::MEDIUM;
    } else if (mode == "HARD") {
        behaviourProfileMode = BehaviourProfileMode::HARD;
    } else {
        reader.Fail("behaviourProfileMode", "needs EASY, MEDIUM or HARD");
    }
    behaviourExecutionRate = reader.Int("behaviourExecutionRate");
    angleForShotScanning = reader.Int("angleForShotScanning");
    angleForShotScanningForFollowPocket = reader.Int("angleForShotScanningForFollowPocket");
    shotSelectionAngleCurve = reader.Curve("shotSelectionAngleCurve");
    // The king priority and the behaviour list may be left out. Without the list, an ONLINE_AI
    // profile that passes its rate draw falls to the error model.
    kingPriority = reader.Has("kingPriority") ? reader.Int("kingPriority") : 0;
    if (reader.Has("profileBehaviours")) {
        const Engine::Json& list = reader.Array("profileBehaviours");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const AIAssetReader entry = reader.Element("profileBehaviours", list, i);
            profileBehaviours.push_back({entry.Asset<BaseBehaviour>("behaviourOfAI"), entry.Int("probabilityOfExecution")});
        }
    }
    const Engine::Json& errors = reader.Array("aIShotErrors");
    for (std::size_t i = 0; i < errors.size(); ++i) {
        const AIAssetReader entry = reader.Element("aIShotErrors", errors, i);
        AIShotError error;
        error.aIShotType = ReadShotType(entry, "aIShotType");
        error.errorForShot.Read(entry.Object("errorForShot"));
        aIShotErrors.push_back(std::move(error));
    }
    takeAimProfiles = ReadDifficultyProfiles(reader, "takeAimProfiles");
}

}  // namespace Kovra::Verivi
