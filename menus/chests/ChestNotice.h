#pragma once

namespace Kovra::Verivi {

// The answer to a chest purchase the player cannot pay: the home screen turns to the shop page and
// the message box says why.
class ChestNotice {
public:
    ChestNotice() = delete;
    static constexpr int kShopPage = 4;

    // `toShop`: the home screen also turns to the shop page.
    static void NotEnoughGems(bool toShop = true);
};

}  // namespace Kovra::Verivi
