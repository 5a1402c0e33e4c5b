#pragma once

#include <array>
#include <vector>

#include "platform/base/Signal.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace morvane {

class Image;
class Text;

// One slot of the market.
struct UIItemMarket {
    int id = 0;  // Its offer's position in the row's list.
    Ref<Image> iconCard, iconItem, imgCost;
    Ref<Text> txtName, txtNumber, txtCost;
    Ref<SceneObject> disable;  // The cover of a sold slot.
};

// Nine offers in three rows, drawn anew every two hours or for a few crystals.
class MarketController final : public Component {
public:
    static constexpr int kSlotsPerRow = 3;
    static constexpr int kSlots = 9;
    static constexpr int kResetPrice = 10;  // crystals
    static constexpr int timeReset = 7200;  // seconds

    Sprite sprCostGold, sprCostCrystal;
    std::vector<Sprite> listSprItem, listSprPlane;
    std::array<UIItemMarket, kSlots> listItem;
    Ref<Text> txtTime;
    // All nine offers have just been replaced.
    Signal<> restocked;

    // `idList` is the place within the row.
    void ClickBuyRow1(int idList) { Buy(idList); }
    void ClickBuyRow2(int idList) { Buy(kSlotsPerRow + idList); }
    void ClickBuyRow3(int idList) { Buy(2 * kSlotsPerRow + idList); }
    // The paid refresh.
    void ResetShop();
    void CloseMarket() { Object().SetActive(false); }

    void OnEnable() override { Resume(); }
    void OnDisable() override { StoreTime(); }
    void OnApplicationPause(bool paused) override { paused ? StoreTime() : Resume(); }
    void OnApplicationQuit() override { StoreTime(); }

private:
    void Resume();
    void StoreTime() const;
    Task WaitTimeCount();
    void ResetMarket();
    // Draws new offers, and shows the stored ones.
    void SetInfo();
    void SetInfoCurrent();
    void ShowSlot(int slot);
    void Buy(int slot);

    int timeCounter = 0;
};

}  // namespace morvane
