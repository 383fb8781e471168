#pragma once

#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"
#include "menus/BottomBar.h"
#include "menus/HomeView.h"
#include "menus/anim/CoinCollectAnimation.h"
#include "menus/LevelUpView.h"
#include "menus/RewardCollectView.h"
#include "menus/ShopView.h"
#include "menus/TopbarView.h"
#include "menus/art/MenuArt.h"

namespace Kovra::Verivi::HomeScreenParts {

// The home screen's measures in canvas units (1080 wide) and its colours.
inline constexpr float kTopBarHeight = 190.0f;
inline constexpr float kBottomBarHeight = 210.0f;
inline constexpr Engine::Color kBarColor{0.07f, 0.1f, 0.19f, 0.96f};
inline constexpr Engine::Color kHighlight{1.0f, 0.8f, 0.25f, 1.0f};
inline constexpr Engine::Color kHeading{1.0f, 0.9f, 0.6f, 1.0f};
inline constexpr Engine::Color kSoftText{0.75f, 0.82f, 0.95f, 1.0f};
inline constexpr Engine::Color kCardFill{0.13f, 0.18f, 0.31f, 0.97f};
inline constexpr Engine::Color kCardBorder{0.32f, 0.42f, 0.66f, 1.0f};

// The painter of the home screen's pictures for the running renderer.
MenuArt Art();

TopbarView* BuildTopBar(Engine::RectTransform* root);
BottomBar* BuildBottomBar(Engine::RectTransform* root);
// Page 2: the variant buttons and the offline button.
HomeView* BuildHomePage(Engine::RectTransform* page);
// Pages 0, 1 and 3.
void BuildEventsPage(Engine::RectTransform* page);
void BuildFriendsPage(Engine::RectTransform* page);
ShopView* BuildShopPage(Engine::RectTransform* page);
// The level-up popup, its gems flying to `gemCounter`.
::LevelUpView* BuildLevelUpPopup(Engine::Transform* gemCounter);
// The reward popup, its coins and gems flying to where each caller says.
RewardCollectView* BuildRewardPopup();
// A currency flight on `holder` of `icon` copies over `mid`, in the look of the home popups.
CoinCollectAnimation* CurrencyFlight(Engine::RectTransform* holder, Engine::Transform* mid, Engine::SpritePtr icon);
// A page's title at its top.
void PageHeading(Engine::RectTransform* page, const std::string& title);

}  // namespace Kovra::Verivi::HomeScreenParts
