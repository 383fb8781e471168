#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/player/MatchPlayers.h"
#include "engine/math/Vector3.h"
#include "inventory/records/StrikerAndPucksManager.h"
#include "tests/support/TestApp.h"

namespace Engine {
class GameObject;
class HeadlessDevice;
class NullAudioBackend;
class DeviceBackend;
}  // namespace Engine

class TimeLeftAnimation;

namespace Kovra::Verivi {
class BaseGameMode;
class BasePlayer;
class BaseVeriviGame;
class GameManager;
class GameOverView;
class GamePlayPopupHandler;
class GameplayUIManager;
class GameplayView;
class OfflineGameMode;
class PlayerTeamView;
class StrikerPowerView;
class Verivi;
enum class SoundType;
}  // namespace Kovra::Verivi

namespace Testing {

// A headless match for the rules tests, built with the gameplay scene's own assembly (the sound
// table and the striker catalogue, whose standard striker gives 20 s turns; the match screen with
// its slider, two side panels, turn-time warning, waiting popup, game-over screen and feedback
// queue; the board; the player manager with its templates) around the real scene-flow manager and
// its two-player mode, on the null audio backend and a device that records vibrations. Unlike the
// scene, it does not load through the scene flow, so a test sets the variant and mode itself.
// Nothing is current until Start.
//
//   MatchHarness h;
//   h.Start(variant, h.offlineMode());       // StartGame; the first turn opens 4 s later
//   h.WaitForAim();                          // the current player may place and aim
//   h.Shoot(0.5f, {0, 1, 0}, 0.8f);          // a real shot through the aim and power actions
//   h.PlayOutcome({{3, 0}}, true);           // or a prepared one: coin 3 into pocket 0, striker in
//   h.WaitForTurnOver();                     // the shot came to rest and the turn was judged
//   h.WaitForAim();                          // the next turn (after its delay) is ready
//
// The variant and the modes are owned by the test and must outlive the harness's world, as the
// game's own live for the whole run.
class MatchHarness {
public:
    // The turn length of the authored standard striker at level 1 (the low end of the catalogue's
    // time range); read once the harness made the match services.
    static float TurnTime() {
        return Kovra::Verivi::StrikerAndPucksManager::Instance
                   ? Kovra::Verivi::StrikerAndPucksManager::Instance->strikerData.timeRange.x
                   : 0.0f;
    }

    struct Drop {
        int coinId = 0;
        int pocket = 0;  // index into the board's holes
    };

    MatchHarness();
    ~MatchHarness();
    MatchHarness(const MatchHarness&) = delete;
    MatchHarness& operator=(const MatchHarness&) = delete;

    TestApp& app() { return *app_; }
    Kovra::Verivi::GameManager& manager() const { return *manager_; }
    Kovra::Verivi::Verivi& board() const { return *board_; }
    Kovra::Verivi::OfflineGameMode& offlineMode() const { return *offlineMode_; }
    Kovra::Verivi::GameplayView& screen() const { return *screen_; }
    Kovra::Verivi::PlayerTeamView& panel(int index) const { return *panels_[static_cast<std::size_t>(index)]; }
    ::TimeLeftAnimation& warning() const { return *warning_; }
    Kovra::Verivi::GameOverView& gameOver() const { return *gameOver_; }
    Kovra::Verivi::GamePlayPopupHandler& popups() const { return *popups_; }
    const std::vector<int>& vibrations() const;
    // How often the sound was started.
    int Plays(Kovra::Verivi::SoundType type) const;

    // Makes the variant and the mode current and starts the match (the mode's StartGame).
    void Start(Kovra::Verivi::BaseVeriviGame& game, Kovra::Verivi::BaseGameMode& mode);
    // Does to the last match what the scene load before the next one does: its player objects and
    // their strikers are destroyed and the game-over screen is closed. The modes and the variant,
    // which live for the whole run, keep their state; Start then opens the next match.
    void NextMatch();
    Kovra::Verivi::BaseGameMode* mode() const;
    Kovra::Verivi::BasePlayer* current() const;

    // Steps until the current player's aim action is active (its striker has slid in).
    bool WaitForAim(double maxSeconds = 30.0);
    // The current player's real shot: the slider puts the striker at `ratio` along its baseline,
    // the aim line is pulled back straight away from `aimAt`, and the aim action releases the shot
    // with `power` (0..1), which the power action plays through the physics.
    bool Shoot(float ratio, Engine::Vector3 aimAt, float power);
    // A prepared shot of the current player: the striker counts as hit and the timer stops as at a
    // release; each dropped coin is put at rest in its pocket's mouth and the striker as well when
    // `strikerPocketed`, so the pockets take them as in play; `outsideCoins` leave the board over its
    // edge and `strikerOutside` marks the striker as gone over it. Once every pocket is ready, the
    // player's turn is over, as the power action would end it.
    bool PlayOutcome(const std::vector<Drop>& drops, bool strikerPocketed = false,
                     const std::vector<int>& outsideCoins = {}, bool strikerOutside = false);
    // Steps until the current shot's turn has been handed back (the player's idle action again).
    bool WaitForTurnOver(double maxSeconds = 30.0);

private:
    std::unique_ptr<TestApp> app_;
    std::unique_ptr<Engine::DeviceBackend> previousDevice_;
    Engine::HeadlessDevice* device_ = nullptr;
    Engine::NullAudioBackend* audio_ = nullptr;
    Kovra::Verivi::GameManager* manager_ = nullptr;
    Kovra::Verivi::Verivi* board_ = nullptr;
    Kovra::Verivi::OfflineGameMode* offlineMode_ = nullptr;
    Kovra::Verivi::GameplayView* screen_ = nullptr;
    std::vector<Kovra::Verivi::PlayerTeamView*> panels_;
    ::TimeLeftAnimation* warning_ = nullptr;
    Kovra::Verivi::GameOverView* gameOver_ = nullptr;
    Kovra::Verivi::GamePlayPopupHandler* popups_ = nullptr;
    Kovra::Verivi::StrikerPowerView* slider_ = nullptr;
    std::vector<Engine::GameObject*> matchObjects_;  // the running match's players and strikers
};

}  // namespace Testing
