/*
 * Fills the match's closing screen with both sides' names, pictures, levels and coin totals, and
 * runs the advert that grants extra coins. SetData and SetXPLevels pair each team with the screen
 * item of the same index and leave a slot as it is when the data for it is absent. ShowView
 * settles winnerPlayerIndex, which SetCurrencyData reads, so it has to run first. It also sets
 * extraCoins, the amount later granted when the advert is answered. Coin counts only animate a
 * label; the player's balance changes through AddReward alone.
 */
#include "hud/gameover/BaseGameOverType.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/match/PlayerTeam.h"
#include "board/player/BasePlayer.h"
#include "core/DataManager.h"
#include "core/IGameManager.h"
#include "core/RewardData.h"
#include "core/assets/AssetManager.h"
#include "engine/object/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hud/HudSound.h"
#include "hud/TeamPanelView.h"
#include "inventory/CosmeticsManager.h"
#include "menus/anim/CoinCollectAnimation.h"
#include "progression/records/TaskEventHandler.h"
#include "rules/BaseGameMode.h"
#include "services/AdMostManager.h"
#include "services/AnalyticsManager.h"

namespace Kovra::Verivi {

namespace {

// Null both for an index past the end and for an empty reference, so callers test one pointer.
// With two name slots, j = 2 gives null and that player is skipped.
template <class T>
T* Slot(const std::vector<Engine::Ref<T>>& slots, std::size_t j) {
    return j < slots.size() ? slots[j].get() : nullptr;
}

int Coins() { return DataManager::Instance ? DataManager::Instance->revaroPlayerData.coins : 0; }

// A frame id from another phone may name no frame this build has; the first frame stands in.
Engine::SpritePtr FrameOf(FrameId id) {
    // A null result tells SetData to leave the frame image as it is.
    const CosmeticsManager* cosmetics = CosmeticsManager::Instance.get();
    if (cosmetics == nullptr) return nullptr;
    Engine::SpritePtr frame = cosmetics->GetFrameSprite(id);
    return frame ? frame : cosmetics->GetFrameSprite(FrameId::Frame0);
}

}  // namespace

void BaseGameOverType::Init() {
    // Without records nothing marks the player as new.
    const bool played = !DataManager::Instance || !DataManager::Instance->IsFirstTime();
    // A mode whose rematch starts nothing is not offered one.
    const BaseGameMode* mode = BaseGameMode::Running();
    if (buttonPlayAgain) buttonPlayAgain->gameObject()->SetActive(played && mode != nullptr && mode->OffersRematch());
}

void BaseGameOverType::SetData(const std::vector<PlayerTeam*>& playerTeams) {
    // Stops at the shorter list, so spare items or spare teams are ignored; a null team leaves its
    // item untouched.
    for (std::size_t i = 0; i < playerItem.size() && i < playerTeams.size(); ++i) {
        const PlayerTeam* team = playerTeams[i];
        if (team == nullptr) continue;
        GameOverTeamItemView& item = playerItem[i];
        // Null when the side has no view or one of another type; the picture is then left for the
        // profile to supply.
        const auto* panel = dynamic_cast<const TeamPanelView*>(team->view);
        for (std::size_t j = 0; j < team->playerUserNames.size(); ++j) {
            // The picture the side's panel showed through the match, unless a profile brings one.
            const Engine::UI::Image* shown = panel != nullptr && j < panel->players.size() ? panel->players[j].imageProfilePic.get() : nullptr;
            if (Engine::UI::Image* picture = Slot(item.imageProfilePic, j); picture != nullptr && shown != nullptr && shown->sprite) {
                picture->sprite = shown->sprite;
                // An image's colour tints its sprite, so white shows the picture in its own
                // colours.
                picture->color = Engine::Color::white();
            }
            // Null players add no id, so a position in playerIds need not equal the name slot j.
            if (j < team->players.size() && team->players[j] != nullptr) item.playerIds.push_back(team->players[j]->GetPlayerID());
            if (Engine::Text* name = Slot(item.textPlayerNames, j)) {
                // Names come from other phones: markup in them is shown as typed.
                name->richText = false;
                name->text = team->playerUserNames[j];
            }
            // Profiles may be fewer than names; such a player still has the name and the panel's
            // picture set above.
            if (j >= team->playerProfiles.size()) continue;
            const PlayerProfile& profile = team->playerProfiles[j];
            // A missing picture keeps the one shown already.
            if (Engine::UI::Image* picture = Slot(item.imageProfilePic, j); picture != nullptr && profile.profileSprite) {
                picture->sprite = std::const_pointer_cast<Engine::Sprite>(profile.profileSprite);
                picture->color = Engine::Color::white();
            }
            if (Engine::UI::Image* frame = Slot(item.imageProfileFrame, j)) {
                if (Engine::SpritePtr sprite = FrameOf(profile.frameId)) frame->sprite = sprite;
            }
        }
    }
}

void BaseGameOverType::ShowView(PlayerTeam* winnerTeam) {
    if (buttonBack) buttonBack->interactable = false;
    const BaseGameMode* mode = BaseGameMode::Running();
    // 0 means this phone's side won. Everything else gives 1, including a null winner or no
    // running mode, and is then treated as a loss: the losing advert reward and no winnings count.
    winnerPlayerIndex = mode != nullptr && winnerTeam != nullptr && winnerTeam == mode->myTeam ? 0 : 1;
    const AssetManager* assets = AssetManager::Instance.get();
    if (imageRoom && assets != nullptr) {
        const auto variant = IGameManager::Instance ? IGameManager::Instance->CurrentVeriviGame() : std::nullopt;
        // An empty variant equals neither value, so an unknown game gets a city picture.
        const bool cricket = variant == VeriviGame::CRICKET || variant == VeriviGame::CRICKET_STYLE;
        if (Engine::SpritePtr room = assets->GetSpriteFromList(cricket ? assets->stadiumIcons : assets->cityIcons)) imageRoom->sprite = room;
    }
    SetActiveExtraCoinButton(winnerPlayerIndex == 0);
    gameObject()->SetActive(true);
}

// Hides the button first, so an offline match or one without a selected room returns with no offer
// on screen. The amount stored here is both the one shown and the one granted.
void BaseGameOverType::SetActiveExtraCoinButton(bool isWin) {
    if (!extraRewardButton) return;
    extraRewardButton->gameObject()->SetActive(false);
    const IGameManager* game = IGameManager::Instance.get();
    const auto room = game != nullptr ? game->CurrentSelectedRoom() : std::nullopt;
    if (!room || !game->IsOnlineGame()) return;
    extraCoins = isWin ? room->winAdReward : room->loseAdReward;
    if (extraCoinsText) extraCoinsText->text = std::to_string(extraCoins).insert(0, 1, '+');
    // OnExtraReward switches this off while an advert runs, so each new offer has to switch it on
    // again.
    extraRewardButton->interactable = true;
    extraRewardButton->gameObject()->SetActive(true);
}

void BaseGameOverType::SetXPLevels(const std::vector<PlayerTeam*>& playerTeams) {
    for (std::size_t i = 0; i < playerItem.size() && i < playerTeams.size(); ++i) {
        const PlayerTeam* team = playerTeams[i];
        if (team == nullptr) continue;
        for (std::size_t j = 0; j < team->playerProfiles.size(); ++j) {
            if (Engine::GameObject* star = Slot(playerItem[i].starObject, j)) star->SetActive(true);
            if (Engine::Text* level = Slot(playerItem[i].textPlayerXPLevel, j))
                level->text = std::to_string(team->playerProfiles[j].revaroPlayerData.xpLevel);
        }
    }
}

void BaseGameOverType::SetCurrencyData() {
    const int coins = Coins();
    if (textCoins) textCoins->text = std::to_string(coins);
    if (winnerPlayerIndex == 0) {
        const IGameManager* game = IGameManager::Instance.get();
        const auto room = game != nullptr ? game->CurrentSelectedRoom() : std::nullopt;
        // Holds the current balance for a second, then counts up for two: 500 coins and a 200-coin
        // room run from 500 to 700. Without a room both ends are equal and the number stays put.
        CoinLerp(coins, coins + (room ? room->winCoins : 0), 2.0f, textCoins.get(), 1.0f);
    }
    if (textGems) textGems->text = std::to_string(DataManager::Instance ? DataManager::Instance->revaroPlayerData.gems : 0);
}

void BaseGameOverType::CoinLerp(int startValue, int endValue, float mainSpeed, Engine::Text* text, float wait) {
    StartCoroutine(CoinAmountLerp(startValue, endValue, mainSpeed, Engine::Ref<Engine::Text>(text), wait));
}

// The clamp keeps a last frame that overshoots from passing the end: 500 to 700 gives 550 at p =
// 0.25 and 700 at p = 1.03. Working in double keeps large totals exact, where a float loses whole
// numbers above 16,777,216.
int BaseGameOverType::CountValue(int start, int end, float p) {
    const double at = start + static_cast<double>(end - start) * std::clamp(p, 0.0f, 1.0f);
    // The default rounding mode sends halves to the even neighbour.
    return static_cast<int>(std::nearbyint(at));
}

// Despite its name, mainSpeed is the count's length in seconds, so a larger value is slower. The
// number is written after p advances, so the final pass writes exactly endValue before the loop
// ends.
Engine::Routine BaseGameOverType::CoinAmountLerp(int startValue, int endValue, float mainSpeed, Engine::Ref<Engine::Text> text, float wait) {
    co_await Engine::WaitForSeconds{wait};
    float p = 0.0f;
    while (p < 1.0f) {
        p += Engine::Time::deltaTime() / mainSpeed;
        if (text) text->text = std::to_string(CountValue(startValue, endValue, p));
        co_await Engine::NextFrame{};
    }
}

void BaseGameOverType::OnExtraReward() {
    // The button waits for the advert's answer, so a second tap cannot ask for a second grant.
    if (!extraRewardButton || !extraRewardButton->interactable) return;
    extraRewardButton->interactable = false;
    PlayHudSound();
    AdMostManager* ads = AdMostManager::Instance.get();
    if (ads == nullptr) {
        // Having no advert service counts as an unwatched advert, which makes the button usable
        // again.
        OnAdvertAnswered(false);
        return;
    }
    // The answer can come after this screen is gone; the reference then tests false and the answer
    // is dropped, where a captured raw pointer would dangle.
    const Engine::Ref<BaseGameOverType> self(this);
    ads->ShowRewardedVideo([self](bool watched) {
        if (self) self->OnAdvertAnswered(watched);
    });
}

void BaseGameOverType::OnAdvertAnswered(bool watched) {
    if (!extraRewardButton) return;
    if (!watched) {
        // Nothing is granted, and the player may try again.
        extraRewardButton->interactable = true;
        return;
    }
    extraRewardButton->gameObject()->SetActive(false);
    PlayCollectAnimation();
    // Read before AddReward, so the count starts from the balance without the grant: 500 with 50
    // extra runs from 500 to 550, with no pause first.
    const int coins = Coins();
    CoinLerp(coins, coins + extraCoins, 2.0f, textCoins.get(), 0.0f);
    if (DataManager* data = DataManager::Instance.get()) data->AddReward(RewardData(RewardType::COINS, extraCoins, 0, 0));
    Plugins::Analytics::AdAnalyticsManager::OnAdWatched("Extra_Coins");
    DailyTaskSystem::TaskEventHandler::RaiseProgressEvent(DailyTaskSystem::TaskType::CollectExtraCoin, 1);
}

void BaseGameOverType::PlayCollectAnimation() {
    CoinCollectAnimation* flight = coinCollectAnimation.get();
    if (flight == nullptr) return;
    // The coins set off from the amount label; without one, the start already set on the animation
    // is used.
    if (extraCoinsText) flight->startPos = Engine::Ref<Engine::Transform>(extraCoinsText->transform());
    flight->PlayMove({});
}

}  // namespace Kovra::Verivi
