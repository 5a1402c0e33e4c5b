#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace morvane {

class Button;
class Image;
class Rig;
class ScrollSnapRect;
class Text;

// The main menu's hub: the header, the view of the current craft, the ways to every other screen and
// the back key. The panels of features that a scene leaves out may be empty.
class MenuEventListener final : public Component {
public:
    static inline Ref<MenuEventListener> instance;

    // The layers. The craft view is the first two; the upgrade screen, the shop canvas and the spin
    // wheel each take its place.
    Ref<SceneObject> showCanvas, LastCanvas, LastUpgradeCanvas, itemCanvas, canvasTop;

    // Panels.
    Ref<SceneObject> panelInfo, panelSetting, panelSkipTime, panelUpgradeRank, panelUpgradeItem, quitPanel;
    Ref<SceneObject> popupGetPlane, popupUnlockPlane, popupRecommend;
    Ref<SceneObject> dailyRewardPanel, boxPanel, panelOnlineGift, panelGiftCode;
    Ref<SceneObject> spinWheelObject, luckyWheel, panelTurn;
    Ref<SceneObject> listItem, listGold, listCrystal, listEnergy, bgShop;

    // Buttons that it binds when it is created.
    Ref<Button> fight, trialplay, upgrade, back, btnInfo, btnSetting, btnLeaderbroad, yesQuit, noQuit;
    Ref<Button> buyPlane, unlockgems_f, btnUnlock, btnClockUnlock;
    Ref<Button> btnDailyShow, btnDailyMission, achivementButton, btnLevelOffer, spinWheel, mSpinClose,
        itemShop;
    Ref<Button> energyBtn, coinBtn, crystalBtn, btnCloseGold, btnCloseCrytal, btnCloseEnergy;
    // Buttons that the scene binds.
    Ref<Button> btnBox, btnUnlockGold;

    // The header and the buttons' counters.
    Ref<Text> txtCoin, txtCrystal, txtEnergy, txtCounter, txtIndexSpin, indexNotification;
    Ref<SceneObject> iconTimeSpin;
    // Written by the features that they belong to.
    Ref<Text> txtTimeGift, txtTimeSpin, timeCountVip, txtTurn;

    // The craft view. The lists go by craft, and listRank by rank.
    Ref<ScrollSnapRect> planeScroller;
    Ref<Text> txtNamePlane, txtTier, txtCardRequire, costPlane, txtCostGems, txtCostGold;
    Ref<SceneObject> cardRequire, lockPlane, buyBtn, unlockgems, fxUnlock;
    Ref<Image> imgCard, imgUpgrade;
    std::vector<Sprite> listSpriteCard;
    std::vector<Ref<SceneObject>> listRank;
    std::vector<Ref<Rig>> skeletonMain, skeletonSP1, skeletonSP2;

    Ref<Image> mImgAvatar, mImgAvatarDialog;
    Sprite mS_Avatar_Default;

    // The unlock pop-ups and the energy refill.
    Ref<Image> imgUnlock, btnEnegry;
    Sprite btnEnable, btnDisable, enableBtnEnegry, disableBtnEnegry;
    Ref<Text> txtPriceEnergy, txtConfirmPlane;

    bool isShopClick = false;      // The shop canvas is open.
    bool isShowPopupItem = false;  // A shop page is open.
    bool isUpgradeOpen = false;
    bool isShowSpin = false;
    bool isClick = false;  // The wheel is spinning.

    // --- Refreshing (MenuEventListener.cpp) ---

    // Gold, crystals and energy.
    void UpdateText();
    // The same, if the menu is loaded.
    static void RefreshHeader();
    // `time` is the seconds to the next point of energy.
    void UpdateTxtCounter(int time);
    void UpdateTextSpin();
    // The whole craft view.
    void CheckActive();
    // The craft's name, rank and cards.
    void CheckItemContent();
    void CheckNotifiAchievement();
    // Shows the player's avatar.
    void runPlayGameSignIn();
    void runImgDefault();

    void OnAdReward(int rewards);
    void logintogetuser(int type);
    void onlogintogetu(bool success, const std::string& uid, const std::string& uname);

    // --- Leaving the menu (MenuEventListener.cpp) ---

    void FightClick();
    // The endless mode.
    void trialClick();
    void onClickOnline();
    void runLeaderBroads();
    // Quits the game.
    void YesClick();
    void NoClick();

    // --- Opening and closing (hub/MenuNavigation.cpp) ---

    // Switches to the shop canvas.
    void ItemClick();
    void YesGoShop() { ItemClick(); }
    // The shop's pages.
    void ItemShopClick();
    void GoldClick();
    void CrystalClick();
    void EnergyClick();
    void CloseGoldClick();
    void ColseCrystalClick();
    void CloseEnergyClick();
    void ColsevnClick();

    void UpgradeClick();
    void ClickUpRank();
    void ClickBox();
    void ShowInfo();
    void ShowSetting();
    void ShowAchievement();
    void ShowDailyMission();
    void ShowDailyBonus();
    void ShowSpinWheel();
    void ongiftcodeclick();

    // The back key: closes one thing, or asks whether to quit.
    void Back2Click();
    // Straight back to the craft view.
    void BackClick();

    // --- Buying (hub/MenuPurchases.cpp) ---

    // The lock view of craft `id`.
    void CheckLockPlane(int id);
    // Unlock the current craft: with cards, with crystals, by the pop-up, and at its table's `cost`.
    void BuyPlaneClick();
    void BuyPlanegemsClick();
    void UnlockClick();
    void YesBuy();
    // Asks before YesBuy.
    void ShowConfirmPlane();
    void ClosePopupUnlock();

    void BuyEnergy();
    // Opens the offer pop-up for a RewardedAdsType.
    void ShowRecommend(int type);
    void CheckStageImageButton();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void BindButtons();
    void ListenToServices();
    void CheckSpaceShip(int index);
    void SetAvatar(Sprite avatar);
    void LeaveFor(std::string_view scene);

    // False while the first-run tutorial holds the menu; otherwise it clicks.
    static bool AcceptPress();
    void OpenShopPage(const Ref<SceneObject>& page, int tab);
    void CloseShopPage(const Ref<SceneObject>& page);
    void OpenUpgrade();
    void ShowCraftView(bool shown);
    bool CloseOnePanel();
    bool LeaveOneView();

    void CheckBuyEnergy(int price);
    void CheckStageEnergy(int price);
    void GiveCardGift();
    void FinishUnlock(std::string_view notice);
};

}  // namespace morvane
