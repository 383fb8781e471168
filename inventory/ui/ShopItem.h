#pragma once

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/records/EquipmentType.h"
#include "inventory/records/StrikerInfo.h"

namespace Kovra::Verivi {

class EquipmentView;

// One card of the equipment screen. A card keeps the id of its item only and looks the item's
// entry up on every redraw, so it never holds on to an entry the inventory has moved.
class ShopItem : public Engine::Component {
public:
    static constexpr int NAME_FONT_SIZE = 40;
    static constexpr int MIN_NAME_FONT_SIZE = 28;

    Engine::Ref<Engine::Text> itemName;
    Engine::Ref<Engine::Text> itemType;
    Engine::Ref<Engine::UI::Image> itemImage;
    Engine::Ref<Engine::UI::Image> background;
    // The dimming overlay and padlock of a locked card, the in-use or new mark.
    Engine::Ref<Engine::UI::Image> cardImage;
    Engine::Ref<Engine::UI::Image> lockImage;
    Engine::Ref<Engine::UI::Image> usingOrNewImage;
    // The card-count bar and its text; the availability line of a locked card.
    Engine::Ref<Engine::GameObject> currentProgressParent;
    Engine::Ref<Engine::UI::Image> cardAmountFillImage;
    Engine::Ref<Engine::Text> currentAmountOfCards;
    Engine::Ref<Engine::Text> availibityText;
    // The advert progress of an item still to be unlocked by adverts.
    Engine::Ref<Engine::GameObject> adEquipmentRewardParent;
    Engine::Ref<Engine::UI::Image> watchedAdFillImage;
    Engine::Ref<Engine::Text> currentAdProgressText;

    Engine::Ref<EquipmentView> view;
    int itemId = 0;
    RarityType rarity = RarityType::STANDARD;
    bool isAdEquipment = false;
    bool isLocked = false;

    // Draws the card again from the inventory's entry for its item.
    virtual void UpdateShopItem() = 0;
    // Becomes the card of catalogue item `id`, still to be unlocked by adverts when `advert` is set,
    // and draws it; an id the catalogue lacks leaves the card as it is.
    void ShowItem(int id, bool advert);
    // The card's tap: equips an owned item, opens the item's information otherwise.
    virtual void OnSelect() = 0;

protected:
    template <class W>
    static void Show(const Engine::Ref<W>& widget, bool on) {
        if (widget) widget->gameObject()->SetActive(on);
    }
    static void Show(const Engine::Ref<Engine::GameObject>& go, bool on) {
        if (go) go->SetActive(on);
    }
    // The catalogue entry of an item of this card's kind, and the pictures of that kind by id.
    virtual const BaseItemInfo* Lookup(int id) const = 0;
    virtual const std::vector<Engine::SpritePtr>* Pictures() const = 0;
    // Takes the item's id and shows its name, rarity and picture.
    void Present(const BaseItemInfo& info);
    // The name, type and picture in white at this alpha (locked cards are half faded).
    void SetAlpha(float alpha);
    // Hides every optional part before a state draws what it shows.
    void HideOptional();
    // Fills the card-count bar: "held/needed" and the ratio, or "MAX" and a full bar.
    void SetCardCount(int held, int needed);
    void SetCardCountMax();
    // The advert bar: watched out of required.
    void SetAdProgress(int watched, int required);
    // The rarity's card face.
    void DrawFace();
    // A locked card: the cards (or, for an advert item, the adverts) towards the unlock, faded,
    // with the overlay and padlock of its rarity.
    void DrawLocked(Orlek::Verivi::InventorySystem::EquipmentType type, int held, int needed);
    // The in-use mark when the item is the equipped one, else the new mark once.
    void SetMark(bool equipped, bool& isNewCard);
};

}  // namespace Kovra::Verivi
