#include "menus/HomeView.h"

#include "core/IGameManager.h"
#include "core/MenuViews.h"

namespace Kovra::Verivi {

void HomeView::Awake() { Instance = Engine::Ref<HomeView>(this); }

void HomeView::OnDestroy() {
    if (Instance.get() == this) Instance = {};
}

void HomeView::OnPlayBlackAndWhiteVeriviGame() { OnPlay(VeriviGame::BLACK_AND_WHITE); }
void HomeView::OnPlayDiscPool() { OnPlay(VeriviGame::DISC_POOL); }
void HomeView::OnPlayFreeStyle() { OnPlay(VeriviGame::FREE_STYLE); }
void HomeView::OnPlayCricket() { OnPlay(VeriviGame::CRICKET); }
void HomeView::OnPlayCricketStyle() { OnPlay(VeriviGame::CRICKET_STYLE); }

void HomeView::OnPlay(VeriviGame veriviGame) {
    if (IGameManager* game = IGameManager::Instance.get()) {
        game->SetOnlineGameType(veriviGame);
        game->matchMode = MatchMode::NORMAL;
    }
    if (roomSelection) roomSelection->SetActive(true);
    if (MainView::Instance) MainView::Instance->gameObject()->SetActive(false);
}

}  // namespace Kovra::Verivi
