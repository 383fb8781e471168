#pragma once

#include "core/PlayerProfile.h"
#include "rules/BaseGameMode.h"

namespace Kovra::Verivi {

class OfflinePlayer;

// Two people passing one phone: both players are local shells at the front and back seats.
// Nothing is saved for resuming and no result is booked.
class OfflineGameMode : public BaseGameMode {
public:
    OfflineGameMode() { gameMode = GameMode::OFFLINE; }

    Engine::Ref<OfflinePlayer> frontPlayer;  // seat 0
    Engine::Ref<OfflinePlayer> backPlayer;   // seat 1
    // Never filled: no four-player match is built on one phone.
    Engine::Ref<OfflinePlayer> leftPlayer;
    Engine::Ref<OfflinePlayer> rightPlayer;

    void StartGame() override;
    void EndGame(PlayerTeam* winnerTeam) override;
    void SetCameraInitialRotation() override;
    void ResetData() override;
    void PlayAgain() override;
    // Black and white, cricket and free style restart on one phone; disc pool and cricket style do not.
    bool OffersRematch() const override;

    // The profile of a seat in a colour match, with the side's puck picture set.
    static PlayerProfile GetMyPlayerProfileData(int index);

protected:
    using BaseGameMode::GeneratePlayers;
    void GeneratePlayers();
    // Colours by the parity of the matches entered through this mode.
    void GeneratePlayers1V1();
    // Free style practice: fixed colours, plain set-up.
    void GeneratePlayers1V1FreeStyle();
};

}  // namespace Kovra::Verivi
