#pragma once

#include <string_view>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "rewards/shop/Catalogue.h"

namespace morvane {

class Image;
class Text;

// The shop's offers: their prices, and what buying each does. The handlers take an id of the catalogue.
class UIListItem final : public Component {
public:
    static inline Ref<UIListItem> instance;

    struct PackButton {
        const catalogue::Pack* pack;
        Ref<Image> face;
        Ref<Text> price;
    };
    struct CraftButton {
        int craft;
        Ref<SceneObject> button, ownedMark;
    };

    std::vector<PackButton> packButtons;
    std::vector<CraftButton> craftButtons;
    Sprite enableBtn, disableBtn;
    Ref<Text> totalShield, totalSupport, totalRocket;

    // Shows what can be afforded, what is owned and the stocks.
    void CheckEnableButton();
    void SetCost();

    void BuyItemClick(int id);
    void BuyGoldClick(int id);
    void BuyEnergyClicks(int id);
    void BuyCrystalClick(int id);
    void BuyOfferClick(int id);

    void OkSuccess();
    static void ShowPopupSuccess(std::string_view content);

    void OnCreate() override { instance = this; }
    void OnEnable() override;

private:
    void Buy(std::span<const catalogue::Pack> packs, int id);
};

// Writes "Total n" for each booster.
void ShowStocks(Text& missiles, Text& crews, Text& shields);

}  // namespace morvane
