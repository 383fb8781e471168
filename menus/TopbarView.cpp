/*
 * Keeps the bar in step with the DataManager's records. Enabling writes the current values at once
 * and subscribes to two EventManager events, and disabling unsubscribes. A data update starts a
 * coroutine that takes its starting numbers from the counter texts themselves, so no separate copy
 * of the shown values is kept. The add buttons turn to the shop page through MainView and then
 * scroll ShopView to the wanted section.
 */
#include "menus/TopbarView.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "engine/math/Mathf.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "menus/popups/ButtonSound.h"
#include "menus/ViewEntry.h"
#include "menus/popups/PopupManager.h"

namespace Kovra::Verivi {

namespace {

// The whole number a counter shows, or 0 for anything else.
int Shown(const Engine::Ref<Engine::Text>& text) {
    // from_chars leaves the value untouched when the text has no leading number, so a null
    // reference, an empty text or a word gives 0; "12a" gives 12.
    if (!text) return 0;
    int value = 0;
    const std::string& s = text->text;
    std::from_chars(s.data(), s.data() + s.size(), value);
    return value;
}

void Write(const Engine::Ref<Engine::Text>& text, int value) {
    if (text) text->text = std::to_string(value);
}

// With three sprites, id 2 gives the third, while 3 or -1 gives the first. An empty list gives
// null, which clears the image's sprite.
Engine::SpritePtr Pick(const std::vector<Engine::SpritePtr>& sprites, int id) {
    if (sprites.empty()) return nullptr;
    return id >= 0 && id < static_cast<int>(sprites.size()) ? sprites[static_cast<std::size_t>(id)] : sprites.front();
}


}  // namespace

void TopbarView::OnEnable() {
    if (PopupManager* popups = PopupManager::Instance.get()) {
        popups->AddPopup(
            [] {
                // Looks the DataManager up when the check runs instead of capturing a pointer that
                // could be gone by then.
                if (DataManager* data = DataManager::Instance.get()) data->CheckForXPLevelUp();
            },
            levelUpView);
    }
    if (const DataManager* data = DataManager::Instance.get()) {
        // Written directly, so a bar that comes back on shows the current amounts without
        // counting.
        Write(textCoins, data->revaroPlayerData.coins);
        Write(textGems, data->revaroPlayerData.gems);
    }
    SetFrameAndLevel();
    SetProfilePicture();
    // Each Add needs its Remove in OnDisable with the same object and method.
    EventManager::onUpdatePlayerData.Add(this, &TopbarView::SetData);
    EventManager::onProfilePicReceived.Add(this, &TopbarView::SetProfilePicture);
}

void TopbarView::OnDisable() {
    EventManager::onUpdatePlayerData.Remove(this, &TopbarView::SetData);
    EventManager::onProfilePicReceived.Remove(this, &TopbarView::SetProfilePicture);
}

void TopbarView::SetData() {
    // The count starts only while the bar is active in the hierarchy; the pictures and the level
    // are refreshed either way.
    if (gameObject()->activeInHierarchy()) StartCoroutine(CountCurrencies());
    SetProfilePicture();
    SetFrameAndLevel();
}

Engine::Routine TopbarView::CountCurrencies() {
    const DataManager* data = DataManager::Instance.get();
    if (data == nullptr) co_return;
    // Start and target are both taken once, before the first wait. A later change of the records
    // does not bend this count; the next SetData starts another from whatever is shown then. Going
    // from 100 to 200, a quarter of the way shows 125.
    const int oldCoins = Shown(textCoins), oldGems = Shown(textGems);
    const int newCoins = data->revaroPlayerData.coins, newGems = data->revaroPlayerData.gems;
    // A time of zero or less would divide badly, so the huge rate ends the count on the first
    // frame that has any duration.
    const float rate = time > 0.0f ? 1.0f / time : 1e9f;
    float t = 0.0f;
    while (t < 1.0f) {
        t += rate * Engine::Time::deltaTime();
        // The last step usually carries t past 1; the clamp keeps the counter from overshooting
        // its target.
        const float k = Engine::Mathf::Clamp01(t);
        Write(textCoins, Engine::Mathf::RoundToInt(static_cast<float>(oldCoins) + static_cast<float>(newCoins - oldCoins) * k));
        Write(textGems, Engine::Mathf::RoundToInt(static_cast<float>(oldGems) + static_cast<float>(newGems - oldGems) * k));
        co_await Engine::NextFrame{};
    }
    // The steps go through float, which cannot hold every whole number above 16,777,216, so the
    // exact amounts are written at the end.
    Write(textCoins, newCoins);
    Write(textGems, newGems);
}

void TopbarView::SetProfilePicture() {
    const DataManager* data = DataManager::Instance.get();
    if (!imagePlayerProfile || data == nullptr) return;
    imagePlayerProfile->sprite = Pick(avatarSprites, static_cast<int>(data->playerData.avatarId));
}

void TopbarView::SetFrameAndLevel() {
    const DataManager* data = DataManager::Instance.get();
    if (data == nullptr) return;
    if (imagePlayerFrame) imagePlayerFrame->sprite = Pick(frameSprites, static_cast<int>(data->playerData.frameId));
    Write(playerXPLevel, data->revaroPlayerData.xpLevel);
}

void TopbarView::OpenShop() {
    // If the room selection is up, it is swapped for the main view before the page is turned.
    if (roomSelection && roomSelection->activeInHierarchy()) {
        ViewEntry::Hide(roomSelection);
        if (MainView* root = mainView.get()) root->ShowView();
    }
    if (MainView* root = mainView.get()) root->RedirectTo(ShopView::kPage);
}

void TopbarView::OnAddCoins() {
    OpenShop();
    if (ShopView* shop = shopView.get()) shop->ScrollToCoins();
}

void TopbarView::OnAddGems() {
    OpenShop();
    if (ShopView* shop = shopView.get()) shop->ScrollToGems();
}

void TopbarView::OnShowProfile() {
    PlayButtonSound();
    ViewEntry::Show(playerProfileView);
}

void TopbarView::OnSettings() {
    PlayButtonSound();
    ViewEntry::Show(settingsView);
}

void TopbarView::SetBuffering(bool on) {
    if (bufferingGo) bufferingGo->SetActive(on);
}

}  // namespace Kovra::Verivi
