/*
 * Dresses a side's pucks: SetSprites gives them the chosen puck art and passes the same index to
 * the pocket feedback view, while Highlight switches their particle objects. Absent managers,
 * pucks or renderers are passed over.
 */
#include "board/table/PlayerCoins.h"

#include "board/table/Coin.h"
#include "board/table/Verivi.h"
#include "board/views/CoinPocketFeedbackView.h"
#include "board/views/GameplayUIManager.h"
#include "core/assets/AssetManager.h"

namespace Kovra::Verivi {

namespace {

void ShowHighlight(const Engine::Ref<Coin>& coin, bool state) {
    if (coin && coin->highlightParticleSystem) coin->highlightParticleSystem->gameObject()->SetActive(state);
}

}  // namespace

void PlayerCoins::SetSprites(int coinIndex) {
    if (AssetManager* assets = AssetManager::Instance.get()) {
        // An index outside puckSprites leaves this null, and the null sprite is still assigned to
        // the pucks.
        Engine::SpritePtr sprite;
        if (coinIndex >= 0 && coinIndex < static_cast<int>(assets->puckSprites.size())) {
            sprite = assets->puckSprites[static_cast<std::size_t>(coinIndex)];
        }
        for (const Engine::Ref<Coin>& coin : myCoins) {
            if (coin && coin->mySpriteRenderer) coin->mySpriteRenderer->setSprite(sprite);
        }
    }
    if (GameplayUIManager::Instance && GameplayUIManager::Instance->gameplayView &&
        GameplayUIManager::Instance->gameplayView->coinPocketFeedbackView) {
        GameplayUIManager::Instance->gameplayView->coinPocketFeedbackView->SetCoinSprite(coinType, coinIndex);
    }
}

void PlayerCoins::Highlight(bool state) {
    for (const Engine::Ref<Coin>& coin : myCoins) ShowHighlight(coin, state);
    // Side A also switches the king's highlight, finding the king by type on the whole board.
    if (coinType != CoinType::A || !Verivi::Instance) return;
    for (const Engine::Ref<Coin>& coin : Verivi::Instance->allCoins) {
        if (coin && coin->type == CoinType::KING) ShowHighlight(coin, state);
    }
}

}  // namespace Kovra::Verivi
