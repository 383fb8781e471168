#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/views/PlayerTeamView.h"
#include "engine/anim/Gradient.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineCore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/ModeTeamViewInfo.h"
#include "hud/PlayerItemView.h"
#include "menus/anim/ColorLerpWithCurve.h"
#include "menus/anim/DeactiveObject.h"
#include "menus/anim/UIPerfectFill.h"

namespace Kovra::Verivi {

// A side's panel on the match screen: each player's name, picture, frame and turn ring, the side's
// puck or role, its pocketed count or its points against the target, the pocketed queen and its
// cover, and the goal of the match. It raises its own clock warning, queen-first hint and queen
// messages through the feedback queue.
class TeamPanelView : public PlayerTeamView {
public:
    // The glow of the side waiting for its turn.
    static constexpr float DIM_GLOW = 130.0f / 255.0f;
    // The clock warning's window of the ring's fill, both ends left out.
    static constexpr float WARN_ABOVE = 0.2f;
    static constexpr float WARN_BELOW = 0.25f;
    static constexpr float FADE_SECONDS = 0.5f;
    static constexpr float COUNT_SECONDS = 0.5f;
    static constexpr float POINTS_WAIT = 2.5f;
    static constexpr float MESSAGE_HIDE_SECONDS = 3.0f;
    static constexpr float GOAL_MESSAGE_WAIT = 4.0f;
    static constexpr float CHAT_BUBBLE_SECONDS = 2.0f;

    std::vector<PlayerItemView> players;
    std::vector<ModeTeamViewInfo> modeTeamViewInfos;
    Engine::Ref<Engine::GameObject> bowling;
    Engine::Ref<Engine::GameObject> batting;
    Engine::Ref<Engine::UI::Image> imageCoinType;
    Engine::Ref<Engine::UI::Image> imageCoinTypeCricketStyle;
    Engine::Ref<Engine::CanvasGroup> glowImage;
    float animationTime = 0.0f;
    Engine::Ref<Engine::Text> textPoints;
    Engine::Ref<Engine::Text> textScorePoints;
    Engine::Ref<Engine::GameObject> scorePoints;
    Engine::Ref<Engine::Text> runsNeeded;
    Engine::Ref<Engine::Text> targetText;
    Engine::Ref<UIPerfectFill> pointsFillImage;
    Engine::Ref<Engine::CanvasGroup> cgKingHolder;
    std::vector<Engine::Gradient> grads;
    Engine::AnimationCurve coinEnableAnimationCurve;
    Engine::AnimationCurve curveEaseOut;
    Engine::AnimationCurve pointCurve;
    Engine::Ref<ColorLerpWithCurve> playerProfileGlow;
    Engine::Ref<Engine::UI::Image> playerTimerBorder;
    Engine::Color playerBorderActiveColor;
    Engine::Color playerBorderDeactiveColor;
    Engine::Ref<Engine::CanvasGroup> playerProfileCanvasGroup;
    Engine::Ref<DeactiveObject> coinMessageObject;
    bool isPopupShown = false;
    bool isKingCoverDone = false;
    Engine::RoutineHandle canvasGroupAlphaAnimation;
    int currentPlayer = 0;  // the slot whose turn runs
    Engine::Color alphaColor{1, 1, 1, 1};

    void Init(PlayerTeam* playerTeam) override;
    void ReInit(PlayerTeam* playerTeam) override;
    void SetTurnStart(int index) override;
    void ShowTurnChangeAnimation(int teamIndex) override;
    void SetTimer(float val) override;
    void SetTurnEnd() override;
    void SetBorderAsDeactive() override;
    void SetTurnEndModified() override;
    void UpdateScore() override;
    void UpdatePoints(int score, int totalScore) override;
    void SetKingData() override;
    // The queen's state as a restored match left it, without messages.
    void SetKingData(bool isJoining);
    void ShowKingPocketedView(float alpha);
    void SetActivePocketKingFirstFeedback(bool isActive) override;
    // Look-ups in this phone's chat lists: an id they do not hold, or a slot the panel does not
    // have, shows nothing.
    void ShowMessage(int index, int playerIndex) override;
    void ShowEmoji(int index, int playerIndex) override;
    void SetCoinType(int puckIndex);
    void SetText(int score);
    void SetMessage();

    // The numbers the panel shows now.
    int ShownCount() const { return shownCount_; }
    int ShownPoints() const { return shownPoints_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Bind(PlayerTeam* playerTeam);
    // The queen's three states; the messages only while the match is played, not when restored.
    void KingData(bool withMessages);
    // Whether this panel raises the clock warning and the queen-first hint: both sides' panels on
    // a shared phone, else only the local side's.
    bool SpeaksForThisPhone() const;
    void QueueCentreMessage(const char* message, bool withCoverEffect);
    void FadeProfile(float from, float to);
    void ShowCount(int value);
    void ShowPoints(int value, int total);
    Engine::Routine Fade(float from, float to);
    Engine::Routine CountTo(int target);
    Engine::Routine PointsTo(int target, int total);
    // The centre message goes 3 s after the panel raised it.
    void HideCentreMessageSoon();
    Engine::Routine HideCentreMessageLater();
    Engine::Routine CoverEffectLater();

    std::optional<std::string> pendingGoal_;
    int shownCount_ = 0;
    int shownPoints_ = 0;
};

}  // namespace Kovra::Verivi
