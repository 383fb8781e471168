/*
 * Runs the room selection screen. ShowView rebuilds the carousel from the room table, then
 * refreshes the aim-assist count and the backdrop; LoadRoomData also picks the card to open on and
 * starts a delayed routine that fills in the online numbers. The current variant decides both the
 * card template and the backdrop list. The back key, the back button and the play gate's shop
 * detour leave through OnBack, which also resets the match mode.
 */
#include "menus/lobby/RoomSelection.h"

#include "core/DataManager.h"
#include "core/IGameManager.h"
#include "core/RewardData.h"
#include "core/RoomManager.h"
#include "core/assets/AssetManager.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/routine/Waits.h"
#include "menus/MainView.h"
#include "menus/popups/ButtonSound.h"
#include "services/AdMostManager.h"
#include "services/AnalyticsManager.h"

namespace Kovra::Verivi {

namespace {

bool CricketVariant() {
    const IGameManager* game = IGameManager::Instance.get();
    const std::optional<VeriviGame> variant = game != nullptr ? game->CurrentVeriviGame() : std::nullopt;
    // An empty optional equals neither value, so with no game or no variant the plain room look is
    // used.
    return variant == VeriviGame::CRICKET || variant == VeriviGame::CRICKET_STYLE;
}

}  // namespace

void RoomSelection::Awake() { Instance = Engine::Ref<RoomSelection>(this); }

void RoomSelection::OnDestroy() {
    // Cleared only if it still points here, so a screen that has already taken over keeps its
    // place.
    if (Instance.get() == this) Instance = {};
}

void RoomSelection::ShowView() {
    BaseView::ShowView();
    if (MainView* home = MainView::Instance.get(); home != nullptr && home->topbarView) home->topbarView->ShowView();
    LoadRoomData();
    SetAdBoosters();
    SetBackGround();
}

void RoomSelection::Update() {
    if (Engine::Input::BackPressed()) OnBack();
}

void RoomSelection::OnBack() {
    PlayButtonSound();
    HideView();
    // A match mode chosen on the way here must not carry over to whatever is started next from the
    // home screen.
    if (IGameManager* game = IGameManager::Instance.get()) game->matchMode = MatchMode::NORMAL;
    if (MainView* home = MainView::Instance.get()) home->ShowView();
}

void RoomSelection::LoadRoomData() {
    Scroller* carousel = scroller.get();
    if (carousel == nullptr) return;
    for (const Engine::Ref<RoomItemView>& card : carousel->panels) {
        // Destroyed at once, not at a later moment, so the old cards are gone from the shared
        // parent before new ones are added to it.
        if (card) Engine::Object::DestroyImmediate(card->gameObject());
    }
    carousel->panels.clear();
    // Stays 0 when no room qualifies. The loop overwrites it with every unlocked room whose fee is
    // covered, so the last one in the table wins: with 5000 coins and fees of 500, 2000 and 4000,
    // half is 2500 and the carousel opens on index 1.
    carousel->defaultRoomOpenIndex = 0;
    const RoomManager* rooms = RoomManager::Instance.get();
    const AssetManager* assets = AssetManager::Instance.get();
    const DataManager* data = DataManager::Instance.get();
    const Engine::PrefabFactory& factory = CricketVariant() ? cricketRoomCardTemplate : roomCardTemplate;
    if (rooms != nullptr && rooms->roomData && assets != nullptr && factory) {
        // Cards stop at the shorter of the table and the picture list: eight rooms with six
        // pictures give six cards.
        const int cards = static_cast<int>(assets->cityIcons.size());
        const int coins = data != nullptr ? data->revaroPlayerData.coins : 0;
        const std::vector<RoomModel>& table = rooms->roomData->rooms;
        for (int i = 0; i < static_cast<int>(table.size()) && i < cards; ++i) {
            Engine::GameObject* made = Engine::Instantiate(factory, parent.get());
            auto* card = made != nullptr ? made->GetComponent<RoomItemView>() : nullptr;
            if (card == nullptr) continue;
            const Engine::Ref<Kovra::Flip> turn = card->flip;
            // Each card wraps the action found so far and adds its own flip, so one call of
            // resetAction turns back all the cards. Assigning without the earlier action would
            // leave only the last card reacting.
            const std::function<void()> previous = carousel->resetAction;
            carousel->resetAction = [previous, turn] {
                if (previous) previous();
                if (Kovra::Flip* f = turn.get()) f->ResetCard();
            };
            card->SetRoomDetail(table[static_cast<std::size_t>(i)]);
            carousel->panels.emplace_back(card);
            // Half the coins, rounded toward zero, must cover the fee.
            if (coins / 2 >= table[static_cast<std::size_t>(i)].entryCoins && !table[static_cast<std::size_t>(i)].IsLocked())
                carousel->defaultRoomOpenIndex = i;
        }
    }
    // Called once the panels and the opening index are final, and also with no cards, so the
    // carousel does not keep its former state.
    carousel->SetPanels();
    // A rebuild during the wait would otherwise leave two routines running, and the older one
    // would write numbers on the new cards too early.
    if (_onlinePlayersCo.IsRunning()) StopCoroutine(_onlinePlayersCo);
    _onlinePlayersCo = StartCoroutine(OnlinePlayers());
}

Engine::Routine RoomSelection::OnlinePlayers() {
    // The room service tells no count of players online; what the wait ends with is at most one
    // player, and the cards start from the small random crowd.
    constexpr int playersOnline = 0;
    // The carousel is looked up after the wait, not before, because the screen or its cards may
    // have gone in the meantime.
    co_await Engine::WaitForSeconds{ONLINE_COUNT_WAIT_SECONDS};
    if (Scroller* carousel = scroller.get()) {
        for (const Engine::Ref<RoomItemView>& card : carousel->panels) {
            // A count of zero lies under the crowd floor, so each card draws its own small crowd
            // and applies its own percentage.
            if (card) card->SetOnlinePlayersPercentage(playersOnline);
        }
    }
    _onlinePlayersCo = {};
}

void RoomSelection::SetBackGround() {
    Engine::UI::Image* bg = imageBg.get();
    const AssetManager* assets = AssetManager::Instance.get();
    if (bg == nullptr || assets == nullptr) return;
    const AssetManager::SpriteList& list = CricketVariant() ? assets->stadiumBackGrounds : assets->plainBackGrounds;
    // With no backdrops the image keeps what it had.
    if (!list.empty()) bg->sprite = list.front();
}

void RoomSelection::SetAdBoosters() {
    const DataManager* data = DataManager::Instance.get();
    // Reads the stored total, so it has to be called again after every change, as the advert
    // reward does.
    if (Engine::Text* text = _superAimAmountText.get(); text != nullptr && data != nullptr)
        text->text = std::to_string(data->revaroPlayerData.aimAssists);
}

void RoomSelection::OnSuperAimAdButtonClicked() {
    AdMostManager* ads = AdMostManager::Instance.get();
    if (ads == nullptr) return;
    const Engine::Ref<RoomSelection> self(this);
    ads->ShowRewardedVideo([self](bool watched) {
        // An advert closed early brings neither reward nor report.
        if (!watched || !self) return;
        if (DataManager* data = DataManager::Instance.get()) data->AddReward(RewardData(RewardType::SUPER_AIM, 1, 0, 0));
        // Comes after the reward is added, or the label would show the old total.
        self->SetAdBoosters();
        Kovra::Plugins::Analytics::AdAnalyticsManager::OnAdWatched("Super_Aim");
    });
}

}  // namespace Kovra::Verivi
