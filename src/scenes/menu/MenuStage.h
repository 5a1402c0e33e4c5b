#pragma once

#include "menus/MenuEventListener.h"
#include "platform/widgets/Button.h"

namespace morvane::scenes {

// What the builders of the menu's features work with. The layers lie in this order, from back to front.
struct MenuStage {
    MenuEventListener& menu;

    SceneObject& hub;      // The craft view's buttons (the hub's LastCanvas).
    SceneObject& pages;    // Beneath the currency bar: for skin::Page, and dialogs that show prices.
    SceneObject& header;   // The currency bar.
    SceneObject& dialogs;  // For skin::Dialog and skin::Overlay.

    // Buttons that the hub itself has no handler for. The offers' button, menu.btnLevelOffer, starts hidden.
    Ref<Button> btnMarket, btnGift;
    // Of the pop-up for a player short of energy, gold or crystals, menu.popupRecommend.
    Ref<Button> recommendClose, recommendShop, recommendVideo;
    Ref<SceneObject> recommendNew, recommendCover;  // The video button's mark and grey cover.
};

// The menu's own parts, in the order in which they are built.
void AddShowcase(MenuStage& stage);
void AddHubButtons(MenuStage& stage);
void AddPlayerInfo(MenuStage& stage);
void AddUpgradeScreen(MenuStage& stage);
void AddRankScreen(MenuStage& stage);
void AddMenuDialogs(MenuStage& stage);
void AddOnlineGifts(MenuStage& stage);
void AddSocialLoading(MenuStage& stage);
void AddPromotions(MenuStage& stage);

}  // namespace morvane::scenes
