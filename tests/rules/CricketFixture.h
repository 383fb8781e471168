#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/player/BasePlayer.h"
#include "board/table/Coin.h"
#include "board/table/Verivi.h"
#include "engine/object/GameObject.h"
#include "hud/CoinBlackOrWhitePopUp.h"
#include "hud/CricketMessage.h"
#include "hud/CricketScore.h"
#include "hud/CricketTargetAnimation.h"
#include "hud/GamePlayPopupHandler.h"
#include "hud/GameplayUIManager.h"
#include "hud/PlayerTeamView.h"
#include "hud/PopupGameplayMassage.h"
#include "hud/PucksPointInfoPanel.h"
#include "progression/TaskEventHandler.h"
#include "rules/BaseGameMode.h"
#include "rules/PlayerTeam.h"
#include "tests/board/table/BoardFixture.h"
#include "tutorial/TutorialHandler.h"

namespace RulesTesting {

using namespace Kovra::Verivi;

// The two-players-on-one-phone mode with the winner it was asked to end the match with.
class RecordingMode : public BaseGameMode {
public:
    std::vector<PlayerTeam*> winners;
    void EndGame(PlayerTeam* winnerTeam) override {
        winners.push_back(winnerTeam);
        BaseGameMode::EndGame(winnerTeam);
    }
    PlayerTeam* AddSide() {
        PlayerTeam* side = NewTeam();
        teams.push_back(side);
        return side;
    }
};

// A player whose turn start only records itself and opens the variant's turn, so a test can judge
// prepared shots without a striker on the board.
class RecordingPlayer : public BasePlayer {
public:
    std::vector<double> turnStarts;  // real time of each turn start
    std::vector<bool> firstTurnFlags;
    void TurnStart(bool firstTurn) override {
        turnStarts.push_back(Engine::TimeKeeper::Current().realtimeSinceStartup());
        firstTurnFlags.push_back(firstTurn);
        isFirstTurn = firstTurn;
        if (GameManager::Instance && GameManager::Instance->currentVeriviGame)
            GameManager::Instance->currentVeriviGame->OnTurnStart();
    }
};

// A side panel that keeps what it was last told.
class RecordingTeamView : public PlayerTeamView {
public:
    int shownScore = -1;
    int shownTarget = -1;
    int kingDataRefreshes = 0;
    void UpdatePoints(int score, int totalScore) override {
        shownScore = score;
        shownTarget = totalScore;
    }
    void SetKingData() override { ++kingDataRefreshes; }
};

class RecordingBoardCam : public PocketFeedbacksBoardCam {
public:
    int failGlows = 0;
    void PlayDueFeedback() override {}
    void PlayFourFeedback() override {}
    void MultiplierVibration(int) override {}
    void SimpleVibration() override {}
    void KingCoverFailBoardGlow() override { ++failGlows; }
};

class RecordingMessageView : public PanelInGameMessageView {
public:
    std::vector<std::pair<std::string, std::string>> shown;
    void Show(const std::string& title, const std::string& text) override { shown.emplace_back(title, text); }
};

// The gameplay board with a variant in play, two sides of one recording player each in the
// two-players-on-one-phone mode, the match screen's views and the feedback queue. Side 0 sits at
// the front seat and is the local side. Shots are prepared: coins dropped into pockets of a given
// multiplier, the striker pocketed, then the variant's turn end.
template <class Variant>
struct VariantFixture : BoardTesting::BoardFixture {
    Variant variant;
    RecordingMode* match = nullptr;
    PlayerTeam* side0 = nullptr;
    PlayerTeam* side1 = nullptr;
    RecordingPlayer* player0 = nullptr;
    RecordingPlayer* player1 = nullptr;
    RecordingTeamView* view0 = nullptr;
    RecordingTeamView* view1 = nullptr;
    GamePlayPopupHandler* popups = nullptr;
    RecordingMessageView* banner = nullptr;
    RecordingBoardCam* boardCam = nullptr;
    CricketScore* scoreboard = nullptr;
    CricketMessage* roleBanner = nullptr;
    CricketTargetAnimation* targetBanner = nullptr;
    TutorialHandler* tutorial = nullptr;
    std::vector<std::pair<DailyTaskSystem::TaskType, int>> tasks;
    int taskSubscription = -1;

    void SetUp() override {
        BoardFixture::SetUp();
        manager->currentVeriviGame = &variant;
        Engine::GameObject* ui = Engine::GameObject::Create("GameplayUI");
        auto* uiManager = ui->AddComponent<GameplayUIManager>();
        GameplayUIManager::Instance = uiManager;
        auto* screen = ui->AddComponent<GameplayView>();
        uiManager->gameplayView = screen;
        banner = ui->AddComponent<RecordingMessageView>();
        screen->panelInGameMessageView = banner;
        scoreboard = ui->AddComponent<CricketScore>();
        screen->cricketScore = scoreboard;
        roleBanner = ui->AddComponent<CricketMessage>();
        screen->cricketMessage = roleBanner;
        targetBanner = ui->AddComponent<CricketTargetAnimation>();
        uiManager->cricketTargetAnimation = targetBanner;
        tutorial = ui->AddComponent<TutorialHandler>();
        uiManager->tutorialHandler = tutorial;
        popups = ui->AddComponent<GamePlayPopupHandler>();
        GamePlayPopupHandler::Instance = popups;
        PopupGameplayMassage::Instance = ui->AddComponent<PopupGameplayMassage>();
        PucksPointInfoPanel::Instance = ui->AddComponent<PucksPointInfoPanel>();
        CoinBlackOrWhitePopUp::Instance = ui->AddComponent<CoinBlackOrWhitePopUp>();
        boardCam = ui->AddComponent<RecordingBoardCam>();
        PocketFeedbacksBoardCam::Instance = boardCam;

        match = Engine::GameObject::Create("Match")->AddComponent<RecordingMode>();
        match->gameMode = GameMode::OFFLINE;
        match->veriviGame = &variant;
        manager->currentGameMode = match;
        side0 = match->AddSide();
        side1 = match->AddSide();
        player0 = Seat(side0, 0, PlayerSideType::FRONT);
        player1 = Seat(side1, 1, PlayerSideType::BACK);
        view0 = ui->AddComponent<RecordingTeamView>();
        view1 = ui->AddComponent<RecordingTeamView>();
        side0->view = view0;
        side1->view = view1;
        match->myTeam = side0;
        taskSubscription = DailyTaskSystem::TaskEventHandler::onProgress.Add(
            [this](DailyTaskSystem::TaskType type, int amount) { tasks.emplace_back(type, amount); });
    }

    void TearDown() override {
        DailyTaskSystem::TaskEventHandler::onProgress.Remove(taskSubscription);
        GamePlayPopupHandler::Instance = nullptr;
        GameplayUIManager::Instance = nullptr;
        PopupGameplayMassage::Instance = nullptr;
        PucksPointInfoPanel::Instance = nullptr;
        CoinBlackOrWhitePopUp::Instance = nullptr;
        PocketFeedbacksBoardCam::Instance = nullptr;
        BoardFixture::TearDown();
    }

    RecordingPlayer* Seat(PlayerTeam* side, int index, PlayerSideType seat) {
        auto* player = Engine::GameObject::Create("Player")->AddComponent<RecordingPlayer>();
        player->index = index;
        player->team = side;
        player->side = board->GetPlayerSide(seat);
        side->AddPlayer(player);
        match->players.push_back(player);
        return player;
    }

    // Colours the sides (side 0 takes `colour0`) and makes `shooter` the current player.
    void Colours(CoinType colour0) {
        side0->InitCoins(colour0);
        side1->InitCoins(colour0 == CoinType::A ? CoinType::B : CoinType::A);
    }
    void Shooter(RecordingPlayer* shooter) {
        match->currentPlayer = shooter;
        match->currentPlayerIndex = shooter->index;
    }

    // Opens the turn of the current player as its turn start does.
    void OpenTurn() { variant.OnTurnStart(); }

    // A coin dropping into a pocket of the multiplier, as the pocket records it.
    void Drop(int id, int multiplier = 1) {
        Coin* coin = board->GetCoinById(id);
        ASSERT_NE(coin, nullptr) << "no coin with id " << id;
        coin->multiplier = multiplier;
        if (coin->myCollider != nullptr) coin->myCollider->isActive = false;
        std::erase(board->coins, coin);
        variant.shotInfo.pocketedCoins.push_back(id);
        coin->Deactivate();
    }
    void StrikerPocketed() { variant.shotInfo.isStrikerPocketed = true; }

    void EndTurn() { variant.OnTurnEnd(); }

    bool OnBoard(int id) const {
        const Coin* coin = board->GetCoinById(id);
        return coin != nullptr && coin->isActive &&
               std::find(board->coins.begin(), board->coins.end(), coin) != board->coins.end();
    }
    static bool Holds(const PlayerTeam* side, int id) {
        return std::any_of(side->coins.begin(), side->coins.end(), [id](const Coin* c) { return c->id == id; });
    }
    std::vector<int> HeldIds(const PlayerTeam* side) const {
        std::vector<int> ids;
        for (const Coin* c : side->coins) ids.push_back(c->id);
        return ids;
    }

    // The ids of the first `n` racked coins of the type, in rack order.
    std::vector<int> Ids(CoinType type, std::size_t n) const {
        std::vector<int> ids;
        for (const auto& coin : board->coinInUseList) {
            if (ids.size() == n) break;
            if (coin && coin->type == type) ids.push_back(coin->id);
        }
        EXPECT_EQ(ids.size(), n) << "the rack lacks coins of type " << static_cast<int>(type);
        return ids;
    }

    // Queued feedback items of a kind.
    std::vector<GamePlayPopupHandler::Item> Queued(PopUpType type) const {
        std::vector<GamePlayPopupHandler::Item> items;
        for (const auto& item : popups->queue)
            if (item.type == type) items.push_back(item);
        return items;
    }
    int TaskTotal(DailyTaskSystem::TaskType type) const {
        int total = 0;
        for (const auto& [t, amount] : tasks) total += t == type ? amount : 0;
        return total;
    }
};

}  // namespace RulesTesting
