#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "board/match/PlayerTeam.h"
#include "board/player/BasePlayer.h"
#include "board/player/PlayerSide.h"
#include "board/table/Coin.h"
#include "board/table/Verivi.h"
#include "board/views/CoinBlackOrWhitePopUp.h"
#include "board/views/GamePlayPopupHandler.h"
#include "board/views/GameplayUIManager.h"
#include "board/views/PlayerTeamView.h"
#include "board/views/PocketFeedbacksBoardCam.h"
#include "core/SoundManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "progression/records/TaskEventHandler.h"
#include "rules/BaseGameMode.h"
#include "tests/board/table/BoardFixture.h"

// A racked board with two real players on the front and back seats, white against black, the rule
// variant under test current, and recording stand-ins for the views, popups and task events that
// the rules drive. `VariantFixture` is the part every variant shares; `ColourVariantFixture` adds
// the shot tables of the variants that credit coins by colour. White sits at the front seat and
// holds the turn, black at the back; the phone is the white side's, and the mode is two players on
// one phone until a test says otherwise.
namespace VariantTesting {

using namespace Kovra::Verivi;

enum class Winner { None, Shooter, Opponent };

// One queued in-match feedback item, with the text its view showed when it ran.
struct Feedback {
    PopUpType type;
    float seconds;
    bool held;
    std::string text;
    bool operator==(const Feedback&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Feedback& f) {
    return os << "{type " << static_cast<int>(f.type) << ", " << f.seconds << " s, held " << f.held << ", \""
              << f.text << "\"}";
}

// A test name made of a table row's description.
inline std::string RowName(const std::string& name) {
    std::string out;
    for (char c : name) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return out;
}

// Names a parameterised test after its row's `name`.
struct ByRowName {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& row) const {
        return RowName(row.param.name);
    }
};

inline const Feedback kFoul{PopUpType::In_Game_Big, 2.0f, true, "Foul / Potting a striker is foul."};

class BannerRecorder : public PanelInGameMessageView {
public:
    std::string last;
    void Show(const std::string& title, const std::string& text) override { last = title + " / " + text; }
};

class CentreMessageRecorder : public PopupGameplayMassage {
public:
    std::string last;
    void ShowView(const std::string& msg) override { last = msg; }
};

class ScreenRecorder : public GameplayView {
public:
    int scoreUpdates = 0;
    void UpdateScore() override { ++scoreUpdates; }
};

class ColourPopupRecorder : public CoinBlackOrWhitePopUp {
public:
    std::vector<std::pair<int, bool>> shown;
    void ShowView(int index, bool canHide) override { shown.emplace_back(index, canHide); }
};

class BoardCamRecorder : public PocketFeedbacksBoardCam {
public:
    int failGlows = 0;
    void PlayDueFeedback() override {}
    void PlayFourFeedback() override {}
    void MultiplierVibration(int) override {}
    void SimpleVibration() override {}
    void KingCoverFailBoardGlow() override { ++failGlows; }
};

// A side panel that keeps the points it was last told to count up to.
class PointsPanelRecorder : public PlayerTeamView {
public:
    int points = 0;
    int target = 0;
    int pointsUpdates = 0;
    int kingDataRefreshes = 0;
    void UpdatePoints(int score, int totalScore) override {
        points = score;
        target = totalScore;
        ++pointsUpdates;
    }
    void SetKingData() override { ++kingDataRefreshes; }
};

template <class Game>
struct VariantFixture : BoardTesting::BoardFixture {
    Game variant;
    PlayerTeam white, black;
    BasePlayer* shooter = nullptr;
    BasePlayer* opponent = nullptr;
    PlayerTeamView* whiteView = nullptr;
    PlayerTeamView* blackView = nullptr;
    ScreenRecorder* screen = nullptr;
    BannerRecorder* banner = nullptr;
    CentreMessageRecorder* centre = nullptr;
    ColourPopupRecorder* colourPopup = nullptr;
    BoardCamRecorder* boardCam = nullptr;
    GamePlayPopupHandler* popups = nullptr;
    std::vector<std::pair<DailyTaskSystem::TaskType, int>> tasks;
    int taskToken = 0;

    void SetUp() override {
        BoardFixture::SetUp();
        ReplaceSoundTable();
        board->OnGameStart();
        manager->currentVeriviGame = &variant;
        manager->currentGameMode = mode;

        auto* ui = Engine::GameObject::Create("GameplayUIManager")->AddComponent<GameplayUIManager>();
        GameplayUIManager::Instance = ui;
        screen = Engine::GameObject::Create("GameplayView")->AddComponent<ScreenRecorder>();
        ui->gameplayView = screen;
        banner = Engine::GameObject::Create("Banner")->AddComponent<BannerRecorder>();
        screen->panelInGameMessageView = banner;
        centre = Engine::GameObject::Create("Centre")->AddComponent<CentreMessageRecorder>();
        screen->objPopupBox = centre;
        popups = Engine::GameObject::Create("Popups")->AddComponent<GamePlayPopupHandler>();
        GamePlayPopupHandler::Instance = popups;
        colourPopup = Engine::GameObject::Create("Colour")->AddComponent<ColourPopupRecorder>();
        CoinBlackOrWhitePopUp::Instance = colourPopup;
        boardCam = Engine::GameObject::Create("BoardCam")->AddComponent<BoardCamRecorder>();
        PocketFeedbacksBoardCam::Instance = boardCam;
        taskToken = DailyTaskSystem::TaskEventHandler::onProgress.Add(
            [this](DailyTaskSystem::TaskType type, int amount) { tasks.emplace_back(type, amount); });

        white.InitCoins(CoinType::A);
        black.InitCoins(CoinType::B);
        whiteView = Engine::GameObject::Create("WhitePanel")->AddComponent<PlayerTeamView>();
        blackView = Engine::GameObject::Create("BlackPanel")->AddComponent<PlayerTeamView>();
        white.view = whiteView;
        black.view = blackView;
        shooter = Engine::GameObject::Create("Front")->AddComponent<BasePlayer>();
        opponent = Engine::GameObject::Create("Back")->AddComponent<BasePlayer>();
        shooter->Init(board->GetPlayerSide(PlayerSideType::FRONT), 0, &white);
        opponent->Init(board->GetPlayerSide(PlayerSideType::BACK), 1, &black);
        mode->teams = {&white, &black};
        mode->players = {shooter, opponent};
        mode->myTeam = &white;
        variant.Init(mode);
        mode->SetCurrentPlayer(shooter);
    }

    void TearDown() override {
        DailyTaskSystem::TaskEventHandler::onProgress.Remove(taskToken);
        BoardFixture::TearDown();
    }

    // The board fixture's sound table holds only the board's sounds; the rules play their own.
    void ReplaceSoundTable() {
        SoundManager::Instance = {};
        auto& world = Engine::World::Current();
        world.BeginConstruction();
        auto* sounds = Engine::GameObject::Create("RuleSounds")->AddComponent<SoundManager>();
        for (SoundType type : {SoundType::S_GP_QUEEN_FAIL, SoundType::S_GP_SCORE_QUEEN}) {
            SoundData row;
            row.soundType = type;
            row.eventReference = SoundLibrary::EventFor(type);
            sounds->soundDatas.push_back(row);
        }
        world.EndConstruction();
    }

    Coin* King() const { return board->coinKing.get(); }
    bool OnBoard(const Coin* coin) const {
        return std::find(board->coins.begin(), board->coins.end(), coin) != board->coins.end() && coin->isActive;
    }

    // The first `n` coins of the type that are on the board now.
    std::vector<Coin*> OnBoardOfType(CoinType type, int n) const {
        std::vector<Coin*> found;
        for (const auto& coin : board->coins) {
            if (static_cast<int>(found.size()) == n) break;
            if (coin && coin->type == type) found.push_back(coin.get());
        }
        EXPECT_EQ(static_cast<int>(found.size()), n) << "the board lacks coins of type " << static_cast<int>(type);
        return found;
    }

    // Gives the side a panel that records its points, bound to it and in use on the match screen.
    PointsPanelRecorder* UsePointsPanel(PlayerTeam& team) {
        auto* panel = Engine::GameObject::Create("PointsPanel")->AddComponent<PointsPanelRecorder>();
        team.view = panel;
        panel->Init(&team);
        screen->playerTeamViews.push_back(panel);
        return panel;
    }

    // Takes a coin off the board as a pocket does.
    void TakeOff(Coin* coin) {
        std::erase(board->coins, coin);
        coin->Deactivate();
    }

    // Coins credited in earlier shots, through the players' own crediting.
    void Credit(BasePlayer* player, CoinType type, int n) {
        for (Coin* coin : OnBoardOfType(type, n)) {
            TakeOff(coin);
            player->AddCoin(coin);
        }
    }

    // Drops a coin into a pocket as the board would during the shot: off the board and into the record.
    void Drop(Coin* coin) {
        TakeOff(coin);
        variant.shotInfo.pocketedCoins.push_back(coin->id);
    }

    // Every queued item, its view's text read by running it.
    std::vector<Feedback> Queued() {
        std::vector<Feedback> out;
        for (const auto& item : popups->actions) {
            banner->last.clear();
            centre->last.clear();
            colourPopup->shown.clear();
            if (item.action) item.action();
            std::string text = banner->last + centre->last;
            for (const auto& [index, canHide] : colourPopup->shown)
                text += "colour " + std::to_string(index) + (canHide ? " hideable" : "");
            out.push_back({item.popUpType, item.timeTakenByAction, item.stopTime, text});
        }
        return out;
    }

    int CoinsOfType(const PlayerTeam& team, CoinType type) const {
        return static_cast<int>(std::count_if(team.coins.begin(), team.coins.end(),
                                              [type](const Coin* c) { return c->type == type; }));
    }

    bool Holds(const PlayerTeam& team, const Coin* coin) const {
        return std::find(team.coins.begin(), team.coins.end(), coin) != team.coins.end();
    }

    // Each king cover of the shot reported as one daily-task step of covering the king.
    void ExpectCoverTasks(int covers) const {
        EXPECT_EQ(static_cast<int>(tasks.size()), covers);
        for (const auto& [type, amount] : tasks) {
            EXPECT_EQ(type, DailyTaskSystem::TaskType::COVER_QUEEN);
            EXPECT_EQ(amount, 1);
        }
    }

    // A turn end that finds no current player judges nothing: the dropped coin is credited to no
    // one, the shooter's score stays and so does the verdict.
    void ExpectTurnEndWithoutPlayerJudgesNothing(Coin* dropped) {
        variant.OnTurnStart();
        Drop(dropped);
        variant.nextTurnData.isChangeTurn = true;
        const int score = white.score;
        mode->currentPlayer = nullptr;
        variant.OnTurnEnd();
        EXPECT_EQ(white.score, score);
        EXPECT_TRUE(white.coins.empty());
        EXPECT_TRUE(variant.nextTurnData.isChangeTurn);
    }

    // The winner the game mode displays once the match has ended.
    Winner DisplayedWinner() {
        app->StepSeconds(BaseGameMode::WINNER_DISPLAY_DELAY + 0.1);
        if (screen->winnerDisplays == 0) return Winner::None;
        EXPECT_EQ(screen->winnerDisplays, 1);
        return screen->displayedWinner == &white ? Winner::Shooter : Winner::Opponent;
    }
};

// What a shot leaves of the king, in the words of the rule tables.
enum class KingAt { Board, Shooter, Opponent, Owed, Gone };

// The state of a match before the shot under test.
struct Before {
    int ownHeld = 0;  // coins of the shooter's colour credited to the shooter's side
    int oppHeld = 0;  // coins of the other colour credited to the opponent's side
    KingAt king = KingAt::Board;  // Shooter/Opponent: that side has covered it; Owed: the shooter owes the cover
    bool pocketedOnce = false;  // the shooter's side had a coin credited earlier that a foul took back
    int due = 0;  // fouls the shooter's side still owes (only a restored match has any)
};

// The shot: how many coins of each colour dropped, whether the king and the striker did.
struct Shot {
    int own = 0;
    int opp = 0;
    bool king = false;
    bool striker = false;
    bool strikerOutside = false;
};

// The white side shoots first; tables describe the match before the shot and the shot itself.
template <class Game>
struct ColourVariantFixture : VariantFixture<Game> {
    using Base = VariantFixture<Game>;
    using Base::black;
    using Base::board;
    using Base::opponent;
    using Base::shooter;
    using Base::variant;
    using Base::white;
    using Base::Credit;
    using Base::Drop;
    using Base::Holds;
    using Base::King;
    using Base::OnBoard;
    using Base::OnBoardOfType;
    using Base::TakeOff;

    static constexpr int kTotalCoins = 19;  // nine of each colour and the king

    // Ids of the coins the shot dropped, by colour relative to the shooter.
    std::vector<int> droppedOwn, droppedOpp;

    void Arrange(const Before& before) {
        Credit(shooter, white.coinType, before.ownHeld);
        Credit(opponent, black.coinType, before.oppHeld);
        if (before.pocketedOnce) white.isOurCoinPocketedOnce = true;
        switch (before.king) {
            case KingAt::Shooter:
            case KingAt::Opponent: {
                BasePlayer* coverer = before.king == KingAt::Shooter ? shooter : opponent;
                TakeOff(King());
                coverer->AddCoin(King());
                coverer->team->isKingCoverDoneByTeam = true;
                break;
            }
            case KingAt::Owed:
                TakeOff(King());
                shooter->isCoveringQueen = true;
                break;
            default:
                break;
        }
        white.dueCounter = before.due;
    }

    // The shooter's turn: its turn start opens the record, the shot drops its coins, the turn end
    // judges it.
    void Play(const Shot& shot) {
        variant.OnTurnStart();
        for (Coin* coin : OnBoardOfType(white.coinType, shot.own)) {
            droppedOwn.push_back(coin->id);
            Drop(coin);
        }
        for (Coin* coin : OnBoardOfType(black.coinType, shot.opp)) {
            droppedOpp.push_back(coin->id);
            Drop(coin);
        }
        if (shot.king) Drop(King());
        variant.shotInfo.isStrikerPocketed = shot.striker;
        variant.shotInfo.isStrikerOutside = shot.strikerOutside;
        shooter->TurnOver();
    }

    KingAt WhereIsTheKing() const {
        if (OnBoard(King())) return KingAt::Board;
        if (Holds(white, King())) return KingAt::Shooter;
        if (Holds(black, King())) return KingAt::Opponent;
        return shooter->isCoveringQueen ? KingAt::Owed : KingAt::Gone;
    }

    // Every coin is in exactly one place: on the board, with one side, or owed as a cover.
    void ExpectEveryCoinAccountedFor() const {
        int places = static_cast<int>(board->coins.size() + white.coins.size() + black.coins.size());
        if (shooter->isCoveringQueen && !OnBoard(King())) ++places;
        EXPECT_EQ(places, kTotalCoins);
        for (const auto& coin : board->coins) EXPECT_TRUE(coin->isActive) << "coin " << coin->id;
    }
};

}  // namespace VariantTesting
