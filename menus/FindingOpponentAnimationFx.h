#pragma once

#include <optional>
#include <string>

#include "core/PlayerProfile.h"
#include "engine/object/Binding.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineCore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "menus/lobby/MatchMakingAnimation.h"
#include "menus/lobby/MatchmakingOneVsOneAnimation.h"
#include "menus/view/BaseView.h"
#include "online/IMatchmakingScreen.h"

namespace Kovra::Verivi {

class BaseGameMode;
class OfflineAIGameMode;

// The matchmaking screen between the room and the match: the player opposite a changing face,
// the room, the stakes and the pot. It starts the room search (or the friend's room), reveals the
// opponent the room layer brings, or a computer opponent presented as online when none comes.
class FindingOpponentAnimationFx : public BaseView, public IMatchmakingScreen {
public:
    static inline Engine::Ref<FindingOpponentAnimationFx> Instance;
    // Game-time seconds the opponent's picture is awaited before the default face is shown.
    static constexpr float OPPONENT_PICTURE_WAIT_SECONDS = 5.0f;
    // Game-time seconds between the computer opponent's reveal and its match.
    static constexpr float COMPUTER_MATCH_DELAY_SECONDS = 4.0f;
    // Longest opponent name shown.
    static constexpr std::size_t NAME_LIMIT = 20;

    Engine::Ref<Engine::UI::Image> imagePlayerImage;
    Engine::Ref<Engine::UI::Image> imagePlayerFrame;
    Engine::Ref<Engine::Text> textPlayerName;
    Engine::Ref<Engine::Text> textPlayerLevel;
    Engine::Ref<Engine::Text> textPlayerBetAmount;
    Engine::Ref<Engine::UI::Image> imageOpponentImage;
    Engine::Ref<Engine::UI::Image> imageOpponentFrame;
    Engine::Ref<Engine::Text> textOpponentName;
    Engine::Ref<Engine::Text> textOpponentBetAmount;
    Engine::Ref<Engine::Text> textOpponentLevel;
    Engine::Ref<MatchmakingOneVsOneAnimation> matchmakingAnimation;
    Engine::Ref<MatchMakingAnimation> scrollAnimation;
    // Usable only while no opponent is being revealed.
    Engine::Ref<Engine::Button> buttonBack;
    Engine::Ref<Engine::UI::Image> imageRoom;
    Engine::Ref<Engine::Text> textCoins;
    Engine::Ref<Engine::Text> textGems;
    Engine::Ref<Engine::CanvasGroup> potCanvasGroup;
    Engine::Ref<Engine::Text> roomNameText;
    Engine::Ref<Engine::GameObject> roomNamePanel;
    Engine::Ref<Engine::GameObject> creatingRoomIndicator;
    Engine::Ref<Engine::Text> estimatedTimeText;
    PlayerProfile data;
    Engine::RoutineHandle fakeAiGameRoutine;
    Engine::RoutineHandle estimatedTimeCo;

    // The scene flow's modes, handed over by the scene that makes this screen: the online mode is
    // reset for a new attempt, and the computer mode stands in for an online opponent; the scene
    // flow (IGameManager) makes it the mode in play and launches its match in the chosen variant.
    Engine::Ref<BaseGameMode> onlineGameMode;
    Engine::Ref<OfflineAIGameMode> computerGameMode;

    void ShowView() override;
    // The onboarding form: no network, no reset of the back button or the pot.
    void ShowView(bool isTutorial);
    void HideView() override;
    void OnBack();
    void SetRoomName(const std::string& roomName) override;
    void ShowEstimatedTime(int seconds) override;
    virtual void StartFakeAIGame();
    void StopAIGameCoroutine();
    // Called by the intro animation's events.
    void StartScrollingAnimation();
    void StartMatchMakingSound();
    void StartOpponentFindingSound();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void WritePlayer();
    void WriteStakes();
    void ShowOpponentFields(bool on);
    void MatchFound();
    void OpponentFound();
    void ShowOpponent(const Engine::SpritePtr& picture, FrameId frame, const std::string& name, int level);
    void OnMatchFoundEvent();
    Engine::Routine RevealRealOpponent();
    Engine::Routine CoinCountDown(int from, int to);
    Engine::Routine FakeAIGame();
    Engine::Routine EstimatedTime(int seconds);

    Engine::RoutineHandle reveal_;
    bool fakeAiGameBegun_ = false;
    // Set by the show operations, so the enable that follows is an opening.
    bool opening_ = false;
    Engine::RoutineHandle coins_;
    std::optional<Engine::Binding<IMatchmakingScreen>::Scope> screenBinding_;
};

}  // namespace Kovra::Verivi
