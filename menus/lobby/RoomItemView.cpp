/*
 * Fills one room card from its room record and handles a tap on play. SetRoomDetail stores the
 * record, picks the cricket or the pieces layout from the variant's name, then sets pictures,
 * texts and lock; SetOnlinePlayersPercentage later replaces the placeholder count using the stored
 * record. OnPlay checks lock, carousel and coins in turn, and either stops with feedback, offers a
 * gem exchange that calls it again, or sets up the match and opens matchmaking. Widgets are
 * reached through references that may be empty, and an empty one is skipped.
 */
#include "menus/lobby/RoomItemView.h"

#include <cmath>

#include "core/DataManager.h"
#include "core/IGameManager.h"
#include "core/Logger.h"
#include "core/assets/AssetManager.h"
#include "engine/math/Random.h"
#include "menus/FindingOpponentAnimationFx.h"
#include "menus/MainView.h"
#include "menus/lobby/GemToCoinPopup.h"
#include "menus/lobby/RoomArt.h"
#include "menus/lobby/RoomSelection.h"
#include "menus/popups/ButtonSound.h"
#include "menus/popups/PopupManager.h"
#include "menus/popups/PopupSingleButton.h"
#include "progression/VeriviPassManager.h"
#include "rules/BaseVeriviGame.h"
#include "rules/MatchSetUp.h"

namespace Kovra::Verivi {

namespace {

// A gem buys this many coins at the play gate.
constexpr double kCoinsPerGem = 90.0;
// The shop page of the home screen.
constexpr int kShopPage = 4;
// Below this many players online the estimate starts from a small random crowd.
constexpr int kCrowdFloor = 40;

std::optional<VeriviGame> CurrentVariant() {
    const IGameManager* game = IGameManager::Instance.get();
    return game != nullptr ? game->CurrentVeriviGame() : std::nullopt;
}

// An index outside the list gives null, so a room without a picture clears the image instead of
// reading past the end.
Engine::SpritePtr Entry(const AssetManager::SpriteList& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : nullptr;
}

void SetSprite(const Engine::Ref<Engine::UI::Image>& image, const Engine::SpritePtr& sprite) {
    if (Engine::UI::Image* target = image.get()) target->sprite = sprite;
}

void Write(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* target = text.get()) target->text = value;
}

}  // namespace

// The result is more than a label: SetRoomDetail compares it with "Cricket" and "Cricket Style" to
// choose the layout, so changing or translating a text here means changing those comparisons too.
std::string RoomItemView::GetGameModeEvent(std::optional<VeriviGame> variant) {
    if (!variant) return "None";
    switch (*variant) {
        case VeriviGame::BLACK_AND_WHITE: return "Verivi";
        case VeriviGame::DISC_POOL: return "Disc Pool";
        case VeriviGame::FREE_STYLE: return "Free Style";
        case VeriviGame::CRICKET: return "Cricket";
        case VeriviGame::CRICKET_STYLE: return "Cricket Style";
        default: return "None";
    }
}

// Shifts the room's percentage by up to one point either way, takes that share of the count and
// multiplies it by ten. With 1000 players, 12 percent and a shift of -0.5 the card shows 11.5 /
// 100 * 1000 * 10 = 1150. Being random, two calls with the same input can differ.
std::string RoomItemView::OnlineEstimate(int playersOnline, float percentage) {
    Engine::RandomSource& random = Engine::Random::Cosmetic();
    const int n = playersOnline < kCrowdFloor ? random.Range(kCrowdFloor, kCrowdFloor + 3) : playersOnline;
    float r = random.Range(0.0f, 1.0f);
    if (random.Range(0, 2) == 0) r = -r;
    const float shown = (percentage + r) / 100.0f * static_cast<float>(n) * 10.0f;
    return std::to_string(static_cast<long>(std::lround(shown)));
}

// Puts the room's pictures on both faces. An id outside the lists leaves the gradient faces as
// they are and sets the icons and plates to null.
void RoomItemView::SetFaces(int roomId, bool stadium, float iconShift) {
    const AssetManager* assets = AssetManager::Instance.get();
    if (assets == nullptr) return;
    if (roomId >= 0 && roomId < static_cast<int>(assets->roomBGGradiants.size())) {
        const Engine::Gradient& gradient = assets->roomBGGradiants[static_cast<std::size_t>(roomId)];
        for (const auto* face : {&roomGradiant, &backRoomGradiant}) {
            if (Engine::UI::Image* image = face->get()) {
                // The face is painted at the size the layout gives the image, so the fixed corner
                // radius and border are not stretched.
                const Engine::UIRect size = static_cast<Engine::RectTransform*>(image->transform())->rect();
                image->sprite = RoomArt::GradientFace(gradient, static_cast<int>(size.width), static_cast<int>(size.height));
            }
        }
        if (Engine::UI::Image* info = infoButtonImage.get(); info != nullptr && !gradient.colorKeys().empty())
            info->color = gradient.colorKeys().front().color;
    }
    const Engine::SpritePtr icon = Entry(stadium ? assets->stadiumIcons : assets->cityIcons, roomId);
    for (const auto* monument : {&frontCityIcon, &backCityIcon}) {
        Engine::UI::Image* image = monument->get();
        if (image == nullptr) continue;
        image->sprite = icon;
        auto* rt = static_cast<Engine::RectTransform*>(image->transform());
        // The shift is added to the current position, so a second call on the same card would move
        // the icons again. RoomSelection fills each new card once.
        rt->setAnchoredPosition(rt->anchoredPosition() + Engine::Vector2{0, iconShift});
    }
    const Engine::SpritePtr plate = Entry(assets->bases, roomId);
    SetSprite(onlinePlayersBG, plate);
    SetSprite(winAmountBG, plate);
    SetSprite(lockPanel, plate);
    for (const Engine::Ref<Engine::UI::Image>& bg : rulesBG) SetSprite(bg, plate);
}

void RoomItemView::FillCommon(const std::string& name) {
    Write(winAmountText, std::to_string(roomData.winCoins));
    Write(entryFeeText, "Entry Fee : " + std::to_string(roomData.entryCoins));
    Write(gameTypeText, name);
}

void RoomItemView::SetRoomDetail(const RoomModel& room) {
    // Kept as a copy because the online estimate and the play gate read it long after this call.
    roomData = room;
    const std::string name = GetGameModeEvent(CurrentVariant());
    const int id = room.roomId;
    if (name == "Cricket") {
        SetFaces(id, true, 0.0f);
        FillCommon(name);
        Write(pucksCountText, std::to_string(room.shots) + " Balls, " + std::to_string(room.GetWickets()) + " Wickets");
    } else {
        // Anything that is not plain cricket comes through here, also when no variant is set;
        // Cricket Style differs only in taking the stadium icon and moving it.
        const bool cricketStyle = name == "Cricket Style";
        SetFaces(id, cricketStyle, cricketStyle ? stadiumOffsetInCricketStyleInY : 0.0f);
        FillCommon(name);
        // Twice the room's pucks plus one: 9 pucks show as 19 pieces.
        Write(pucksCountText, "Total Pieces: " + std::to_string(2 * room.GetPucks() + 1));
        const std::vector<std::string> rules = room.GetRules();
        for (std::size_t k = 0; k < ruleTexts.size(); ++k) {
            // Lines past the room's rules are emptied and their plates hidden: with two rules on a
            // card of four lines, the last two disappear.
            const bool used = k < rules.size();
            Write(ruleTexts[k], used ? rules[k] : std::string());
            if (k < rulesBG.size() && rulesBG[k]) rulesBG[k]->gameObject()->SetActive(used);
        }
        // A card has room for the longest rules of the shipped table; a longer remote text is cut.
        if (rules.size() > ruleTexts.size())
            Logger::LogError("RoomItemView: room " + std::to_string(id) + " has " + std::to_string(rules.size()) +
                             " rule lines, the card shows " + std::to_string(ruleTexts.size()));
    }
    if (Engine::Text* points = veriviPassPointText.get()) {
        // The season's points table comes with the season; no season, no points.
        const bool season = VeriviPassManager::IsEventActive();
        // The parent is switched, not the text itself, so the text needs a holder of its own;
        // whatever else shared that parent would vanish with it.
        if (Engine::Transform* holder = points->transform()->parent()) holder->gameObject()->SetActive(season);
    }
    Write(unlockAtText, "Unlocks at Level " + std::to_string(room.unlockLevel));
    if (Engine::UI::Image* lock = lockPanel.get()) lock->gameObject()->SetActive(room.IsLocked());
    // Stands until SetOnlinePlayersPercentage brings a number.
    Write(onlinePlayersText, "---");
    if (Kovra::Flip* turn = flip.get()) turn->ResetCard();
}

void RoomItemView::SetOnlinePlayersPercentage(int playersOnline) {
    Write(onlinePlayersText, OnlineEstimate(playersOnline, roomData.onlinePlayersPercentage));
}

void RoomItemView::OnPlay() {
    // The lock comes before everything else, so a locked room neither clicks nor looks at the
    // player's coins.
    if (roomData.IsLocked()) {
        if (TimedObjectFloatAnimation* shake = lockPanelAnim.get()) shake->StartAnimation();
        return;
    }
    PlayButtonSound();
    RoomSelection* selection = RoomSelection::Instance.get();
    // While the carousel slides, the card under the finger may not be the one the player means, so
    // the tap is dropped.
    if (selection != nullptr && selection->scroller && selection->scroller->isMoving) return;
    DataManager* data = DataManager::Instance.get();
    if (data == nullptr) return;
    const int coins = data->revaroPlayerData.coins;
    if (coins < roomData.entryCoins) {
        const int missing = roomData.entryCoins - coins;
        // Rounded up so the gems cover the whole gap: 90 missing coins cost 1 gem, 100 cost 2.
        const int gems = static_cast<int>(std::ceil(static_cast<double>(missing) / kCoinsPerGem));
        if (data->revaroPlayerData.gems < gems) {
            PopupManager* popups = PopupManager::Instance.get();
            if (popups != nullptr && popups->popupSingleButton) {
                popups->popupSingleButton->ShowView("Oo Oh !", "You don't have enough Coins !", [] {
                    // The screens are looked up again when the popup is answered, as they may have
                    // gone by then. OnBack comes first because it shows the home screen, which is
                    // then sent to the shop.
                    if (RoomSelection* rooms = RoomSelection::Instance.get()) rooms->OnBack();
                    if (MainView* home = MainView::Instance.get()) home->RedirectTo(kShopPage);
                });
            }
        } else if (GemToCoinPopup* exchange = GemToCoinPopup::Instance.get()) {
            const Engine::Ref<RoomItemView> self(this);
            exchange->ShowView(missing, gems, [self] {
                // After the exchange the whole gate runs again and reads the coins afresh, so a
                // balance that is still too low does not get through. The reference covers a card
                // destroyed while the popup was open.
                if (self) self->OnPlay();
            });
        }
        return;
    }
    BaseVeriviGame* variant = BaseVeriviGame::Running();
    // The match is set up from this room before the matchmaking screen opens.
    if (variant != nullptr) MatchSetUp::ForRoom(*variant, roomData);
    if (selection != nullptr) selection->HideView();
    if (FindingOpponentAnimationFx* matchmaking = FindingOpponentAnimationFx::Instance.get()) matchmaking->ShowView();
}

}  // namespace Kovra::Verivi
