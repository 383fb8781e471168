#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "board/table/Coin.h"
#include "board/table/Verivi.h"
#include "board/table/VeriviHole.h"
#include "board/views/CricketMessage.h"
#include "board/views/CricketScore.h"
#include "board/views/CricketTargetAnimation.h"
#include "board/views/TutorialHandler.h"
#include "core/CricketCoinType.h"
#include "core/DataManager.h"
#include "core/RoomModel.h"
#include "core/SoundManager.h"
#include "engine/anim/Animation.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "hud/feedback/CricketScoreView.h"
#include "hud/feedback/FeedbackLook.h"
#include "hud/feedback/FeedbackPrefabs.h"
#include "hud/feedback/TargetBannerView.h"
#include "rules/CricketVeriviGame.h"
#include "tests/rules/VariantFixture.h"

// The cricket rack on the board of the colour-variant fixture: white bats first (the front seat,
// this phone's side) and black bowls, with the scoreboard, the role and target banners, the rules
// overlay and the hit-wicket animation the cricket rules drive. Turns last 20 s.
namespace CricketTesting {

using namespace Kovra::Verivi;
using namespace VariantTesting;

// The centre message with its puck icons: the wicket icon for row 0, the run pucks otherwise.
class IconMessageRecorder : public CentreMessageRecorder {
public:
    using CentreMessageRecorder::ShowView;
    void ShowView(int row, const std::string& before, const std::string& after) override {
        last = before + (row == 0 ? "[wicket]" : "[runs]") + after;
    }
};

struct CricketFixture : VariantFixture<CricketVeriviGame> {
    // Six run pucks, the golden Six and three wickets; two balls an innings unless a test says so.
    static inline const std::vector<CricketCoinType> kRack = {
        CricketCoinType::Six, CricketCoinType::One,    CricketCoinType::Two,    CricketCoinType::Four,
        CricketCoinType::One, CricketCoinType::Two,    CricketCoinType::Four,   CricketCoinType::Wicket,
        CricketCoinType::Wicket, CricketCoinType::Wicket};
    static constexpr int kWickets = 3;

    CricketScoreView* scoreboard = nullptr;
    CricketMessage* roleBanner = nullptr;
    TargetBannerView* targetBanner = nullptr;
    TutorialHandler* overlay = nullptr;
    Engine::Animator* hitWicketAnimation = nullptr;
    DataManager* data = nullptr;
    std::vector<Coin*> chosen;  // pucks already picked for a ball of this test

    void SetUp() override {
        Engine::PlayerPrefs::OpenInMemory();
        VariantFixture::SetUp();
        auto* icons = Engine::GameObject::Create("Centre")->AddComponent<IconMessageRecorder>();
        centre = icons;
        screen->objPopupBox = icons;
        scoreboard = Prefabs::CreateCricketScoreboard(nullptr, FeedbackLook::Load());
        screen->cricketScore = scoreboard;
        roleBanner = Engine::GameObject::Create("Role")->AddComponent<CricketMessage>();
        screen->cricketMessage = roleBanner;
        GameplayUIManager* ui = GameplayUIManager::Instance.get();
        targetBanner = Prefabs::CreateTargetBanner(nullptr);
        ui->cricketTargetAnimation = targetBanner;
        overlay = Engine::GameObject::Create("Rules")->AddComponent<TutorialHandler>();
        overlay->gameObject()->SetActive(false);
        ui->tutorialHandler = overlay;
        hitWicketAnimation = Engine::GameObject::Create("HitWicket")->AddComponent<Engine::Animator>();
        auto clip = std::make_shared<Engine::AnimationClip>();
        clip->name = "Death";
        hitWicketAnimation->AddState("Death Animation", clip);
        ui->hitWicketAnimation = hitWicketAnimation;

        data = Engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
        RoomModel room;
        room.shots = 6;
        room.cricketCoinTypes = kRack;
        data->currentSelectedRoom(room);
        manager->cricketCoinTypes = kRack;
        manager->shotsCount = room.shots;
        manager->cricketVeriviGame = &variant;
        mode->veriviGame = &variant;
        mode->inningsType = InningsType::FIRST;
        // Only the rack's pucks are in play.
        for (const auto& coin : board->allCoins) coin->Deactivate();
        board->OnGameStart();
        white.totalPlayerTime = black.totalPlayerTime = 20.0f;
        variant.Init(mode);
        mode->SetCurrentPlayer(shooter);
    }

    void TearDown() override {
        VariantFixture::TearDown();
        Engine::PlayerPrefs::Close();
    }

    BasePlayer* Batsman() const { return shooter; }
    BasePlayer* Bowler() const { return opponent; }
    int Multiplier() const { return board->holes.front()->CurrentMultiplier(); }

    // A puck of the face on the board that no earlier ball of the test has picked.
    Coin* OnBoardWithFace(CricketCoinType face) {
        for (const auto& coin : board->coins) {
            if (coin->cricketType != face || std::find(chosen.begin(), chosen.end(), coin.get()) != chosen.end())
                continue;
            chosen.push_back(coin.get());
            return coin.get();
        }
        return nullptr;
    }

    // One ball of the player: its turn start sets the pockets, each puck drops into a pocket and
    // takes its multiplier, then the turn end judges the ball.
    void Ball(BasePlayer* player, const std::vector<CricketCoinType>& faces, bool striker = false) {
        chosen.clear();
        if (mode->currentPlayer.get() != player) mode->SetCurrentPlayer(player);
        variant.OnTurnStart();
        for (CricketCoinType face : faces) {
            Coin* coin = OnBoardWithFace(face);
            ASSERT_NE(coin, nullptr) << "no puck of face " << static_cast<int>(face) << " on the board";
            coin->multiplier = Multiplier();
            Drop(coin);
        }
        variant.shotInfo.isStrikerPocketed = striker;
        player->TurnOver();
    }

    // Takes pucks of the face off the board into a side, as balls of earlier overs would have.
    void CreditFaces(PlayerTeam& team, CricketCoinType face, int n) {
        for (int k = 0; k < n; ++k) {
            Coin* coin = OnBoardWithFace(face);
            ASSERT_NE(coin, nullptr);
            TakeOff(coin);
            team.coins.push_back(coin);
        }
    }

    int TaskTotal(DailyTaskSystem::TaskType type) const {
        int total = 0;
        for (const auto& [t, amount] : tasks) total += t == type ? amount : 0;
        return total;
    }

    // A sound table with the sounds the test listens for.
    void UseSounds(std::initializer_list<SoundType> types) {
        SoundManager::Instance = {};
        auto& world = Engine::World::Current();
        world.BeginConstruction();
        auto* sounds = Engine::GameObject::Create("CricketSounds")->AddComponent<SoundManager>();
        for (SoundType type : types) {
            SoundData row;
            row.soundType = type;
            row.eventReference = SoundLibrary::EventFor(type);
            sounds->soundDatas.push_back(row);
        }
        world.EndConstruction();
    }

    int OnBoardCount(CoinType type) const {
        return static_cast<int>(std::count_if(board->coins.begin(), board->coins.end(),
                                              [type](const auto& c) { return c->type == type && c->isActive; }));
    }

    // Every puck of the rack is in exactly one place: on the board (once, and active) or with a side.
    void ExpectEveryPuckOnce() const {
        for (const auto& puck : board->coinInUseList) {
            const Coin* coin = puck.get();
            const auto onBoard = std::count(board->coins.begin(), board->coins.end(), coin);
            const auto held = std::count(white.coins.begin(), white.coins.end(), coin) +
                              std::count(black.coins.begin(), black.coins.end(), coin);
            EXPECT_EQ(onBoard + held, 1) << "puck " << coin->id;
            if (onBoard > 0) {
                EXPECT_TRUE(coin->isActive) << "puck " << coin->id << " is listed on the board but off";
            }
        }
    }
};

}  // namespace CricketTesting
