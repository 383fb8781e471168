#pragma once

#include <memory>

#include "engine/object/Ref.h"
#include "rules/BaseGameMode.h"

namespace Kovra::Verivi {

class AIPlayer;
class AIProfiles;
class FakeAvatarSO;
class OfflinePlayer;

// The two kinds of a match against the computer: a plain one, or the computer standing in for an
// online opponent.
enum class OfflineAIGameModeType { AI = 0, FAKE_ONLINE = 1 };

// The mode of every match against the computer. The scene flow reads its kind to tell an
// online-looking match from a plain one. A plain match seats the person at the front and the
// computer at the back; the online-looking build, bot strength, rematch and saved match come with
// the rest of the computer-opponent mode.
class OfflineAIGameMode : public BaseGameMode {
public:
    OfflineAIGameMode() { gameMode = GameMode::OFFLINE_AI; }

    OfflineAIGameModeType modeType = OfflineAIGameModeType::AI;
    // The difficulty of a plain match: easy 0, medium 1, hard 2.
    int behaviourProfileMode = 0;
    Engine::Ref<OfflinePlayer> frontPlayer;  // seat 0, the person
    Engine::Ref<AIPlayer> backPlayer;        // seat 1, the computer
    // A plain match with the computer in the person's seat as well (no frontPlayer then): the
    // computer playing itself, as a soak of its play runs it.
    bool isComputerAtFront = false;
    // The computer opponent's tables, which the run's assembly loads: the behaviour profiles by
    // kind of match, difficulty and strength, and the invented opponents' faces and names.
    std::shared_ptr<AIProfiles> aiProfiles;
    std::shared_ptr<FakeAvatarSO> fakeAvatarSO;

    void SetForFakeOnlineMode() { modeType = OfflineAIGameModeType::FAKE_ONLINE; }
    void SetAIBehaviourDifficultyProfileForOfflineComputerAI(int difficulty) {
        behaviourProfileMode = difficulty;
        modeType = OfflineAIGameModeType::AI;
    }

    void StartGame() override;
    void SetCameraInitialRotation() override;
    // Each bot's behaviour profile of the difficulty, then its search and aim set from it.
    void SelectAIBehaviour(int behaviourProfile);

protected:
    void GeneratePlayers();
    void GeneratePlayers1V1();
};

}  // namespace Kovra::Verivi
