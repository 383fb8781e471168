/*
 * Draws the cricket scoreboard on top of the state kept by the CricketScore base. ShowView resets
 * every part for an innings. After that, UpdateScore refreshes the balls left and starts a delayed
 * count of the score text, while the last balls are redrawn as chips. The score text itself is the
 * count's starting point: CountScore parses it back into runs and wickets, so counts that overlap
 * continue from what the player sees.
 */
#include "hud/feedback/CricketScoreView.h"

#include <charconv>

#include "board/views/GamePlayPopupHandler.h"
#include "core/IGameManager.h"
#include "core/SoundManager.h"
#include "engine/math/Mathf.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/feedback/RemainingBalls.h"
#include "hud/feedback/ScorePopout.h"
#include "menus/anim/AnimateScaleWithCurve.h"
#include "rules/BaseGameMode.h"
#include "rules/CricketVeriviGame.h"

namespace Kovra::Verivi {

namespace {

// Without a game manager the innings has 0 balls.
int BallsPerInnings() { return IGameManager::Instance ? IGameManager::Instance->shotsCount : 0; }

std::string Score(int runsValue, int wicketsValue) { return std::to_string(runsValue) + "/" + std::to_string(wicketsValue); }

// The runs and wickets a score text shows; a part that is not a number reads 0.
std::pair<int, int> Shown(const std::string& text) {
    // "45/2" gives {45, 2}; text without a slash is read as runs with 0 wickets.
    const std::size_t slash = text.find('/');
    auto number = [](std::string_view part) {
        int value = 0;
        // from_chars leaves value at its initial 0 when the part does not start with a number.
        std::from_chars(part.data(), part.data() + part.size(), value);
        return value;
    };
    if (slash == std::string::npos) return {number(text), 0};
    return {number(std::string_view(text).substr(0, slash)), number(std::string_view(text).substr(slash + 1))};
}

}  // namespace

std::string CricketScoreView::BallsLine(int ballsLeft) { return std::to_string(ballsLeft) + (ballsLeft >= 2 ? " Balls" : " Ball"); }

Engine::Color CricketScoreView::ChipOf(const std::string& result) const {
    // The wicket test comes first, so a result such as "2w" is red whatever runs it carries. Blue
    // needs exactly "0".
    if (result.find('w') != std::string::npos) return redBg;
    return result == "0" ? blueBg : greenBg;
}

void CricketScoreView::ShowView() {
    if (scoreText) scoreText->text = "0/0";
    if (ballsText) ballsText->text = std::to_string(BallsPerInnings()) + " Balls";
    if (ballsScaleAnimation) ballsScaleAnimation->Stop();
    if (ballsParent) ballsParent->SetActive(true);
    // Emptied along with the chips, so the first ball of the new innings does not bring back old
    // results.
    lastSixBalls.clear();
    for (std::size_t i = 0; i < LAST_BALLS_SHOWN; ++i) {
        if (lastSixBallsText[i]) lastSixBallsText[i]->text.clear();
        if (lastSixBallsBg[i]) lastSixBallsBg[i]->gameObject()->SetActive(false);
    }
    const BaseGameMode* mode = BaseGameMode::Running();
    // The cast gives null when another kind of game is running, and the target then reads 0.
    const auto* cricket = dynamic_cast<const CricketVeriviGame*>(BaseVeriviGame::Running());
    const bool chasing = mode != nullptr && mode->inningsType == InningsType::SECOND;
    if (targetText) {
        targetText->text = "Target: " + std::to_string(cricket != nullptr ? cricket->target : 0);
        // The text is filled in either innings but shown only in the second, when there is a
        // target to chase.
        targetText->gameObject()->SetActive(chasing);
    }
    CricketScore::ShowView();
    gameObject()->SetActive(true);
}

void CricketScoreView::HideView() {
    CricketScore::HideView();
    gameObject()->SetActive(false);
}

void CricketScoreView::UpdateScore(int runsValue, int wicketsValue, int ballsPlayedValue) {
    CricketScore::UpdateScore(runsValue, wicketsValue, ballsPlayedValue);
    const int left = BallsPerInnings() - ballsPlayedValue;
    // The count runs as a coroutine and needs an active object; while the board is hidden the
    // score text keeps its old value.
    if (gameObject()->activeInHierarchy()) StartCoroutine(CountScore(4.0f * ScorePopout::time, runsValue, wicketsValue));
    if (ballsText) ballsText->text = BallsLine(left);
    if (ballsScaleAnimation) {
        // Pulses at 3, 2 and 1 balls left and stops at 0, as well as at any higher count.
        if (left >= 1 && left <= BALLS_FX_AT) ballsScaleAnimation->Animate();
        else ballsScaleAnimation->Stop();
    }
    // An exact match rather than a range, so the updates for 2 and 1 balls do not queue the effect
    // again.
    if (left == BALLS_FX_AT && GamePlayPopupHandler::Instance) {
        // The callback may run later from the queue, so it captures its own reference instead of
        // this view and tests it when its turn comes.
        Engine::Ref<RemainingBalls> effect = remainingBallsFx;
        GamePlayPopupHandler::Instance->Show(
            PopUpType::Center_FX,
            [effect] {
                if (effect) effect->ShowView(BALLS_FX_AT, BALLS_FX_SHOWN);
            },
            BALLS_FX_QUEUE_TIME, true);
    }
}

// Waits, then moves the score text to the new score over COUNT_SECONDS. Earlier counts keep
// running, so several may write the same text.
Engine::Routine CricketScoreView::CountScore(float pause, int toRuns, int toWickets) {
    const int wicketsBefore = Shown(scoreText ? scoreText->text : std::string()).second;
    // A changed wicket count shortens the wait: from "30/2", a new score with 2 wickets waits the
    // full pause, one with 3 waits WICKET_PAUSE.
    co_await Engine::WaitForSeconds{wicketsBefore == toWickets ? pause : WICKET_PAUSE};
    // Counts are not cancelled: one that ran during the pause has moved the text on.
    const auto [fromRuns, fromWickets] = Shown(scoreText ? scoreText->text : std::string());
    for (float p = 0.0f; p < 1.0f;) {
        p += Engine::Time::deltaTime() / COUNT_SECONDS;
        const float t = Engine::Mathf::Clamp01(p);
        if (scoreText) {
            // The cast drops the fraction: from 10 to 15 runs, halfway gives 12.5 and shows 12.
            scoreText->text = Score(static_cast<int>(fromRuns + (toRuns - fromRuns) * t),
                                    static_cast<int>(fromWickets + (toWickets - fromWickets) * t));
        }
        co_await Engine::NextFrame{};
    }
    // Another count may have written the text during the last wait, so the final score is set once
    // more.
    if (scoreText) scoreText->text = Score(toRuns, toWickets);
    // Silent when the text already showed this score as the count began, such as after a ball
    // without runs or wicket.
    if ((fromRuns != toRuns || fromWickets != toWickets) && SoundManager::Instance) SoundManager::Instance->PlaySound(SoundType::S_GP_SCORE);
}

void CricketScoreView::UpdateLastSixBalls(const std::string& lastBall) {
    // DrawChips reads the inherited lastSixBalls, so the base has to take in the new ball first.
    CricketScore::UpdateLastSixBalls(lastBall);
    DrawChips();
}

void CricketScoreView::SetRejoinScore(const std::vector<std::string>& balls) {
    CricketScore::SetRejoinScore(balls);
    DrawChips();
}

void CricketScoreView::DrawChips() {
    // Bounded by both the results held and the chips available. Chips past the last result are not
    // touched and stay hidden as ShowView left them.
    for (std::size_t i = 0; i < lastSixBalls.size() && i < LAST_BALLS_SHOWN; ++i) {
        if (lastSixBallsText[i]) lastSixBallsText[i]->text = lastSixBalls[i];
        if (Engine::UI::Image* chip = lastSixBallsBg[i].get()) {
            chip->sprite = chipSprite;
            chip->color = ChipOf(lastSixBalls[i]);
            chip->gameObject()->SetActive(true);
        }
    }
}

}  // namespace Kovra::Verivi
