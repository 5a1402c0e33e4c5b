// The market's page: nine slots over its countdown.

#include <fmt/format.h>

#include "platform/animation/Tween.h"
#include "rewards/cards/MarketController.h"
#include "scenes/menu/MenuStage.h"
#include "scenes/rewards/RewardLooks.h"
#include "scenes/rewards/RewardPanels.h"
#include "scenes/shared/FleetPictures.h"

namespace morvane::scenes {
namespace {

constexpr Vec2 kSlotSize{148, 186};
// One handler for each row, indexed by the row number; the column is passed as the argument. A
// further row needs an entry here.
constexpr std::array kBuyHandlers{&MarketController::ClickBuyRow1, &MarketController::ClickBuyRow2,
                                  &MarketController::ClickBuyRow3};

// Places one slot and stores its widgets in the market's view of the same index. Index 5 is row 1,
// column 2, which puts the slot at (154, -10); the column is lessened by one to centre the three
// on zero.
void AddSlot(SceneObject& body, MarketController& market, int index) {
    const int row = index / MarketController::kSlotsPerRow;
    const int column = index % MarketController::kSlotsPerRow;
    SceneObject& slot =
        skin::Panel(body, fmt::format("slot{}", index), Vec2(154 * (column - 1), 184 - 194 * row), kSlotSize,
                    row == 2 ? "ui/panel_gold" : "ui/panel");
    UIItemMarket& view = market.listItem[index];
    AddGlow(slot, {0, 14}, 130, row == 2 ? skin::kAmber : skin::kBlue);
    view.iconItem = skin::Icon(slot, "iconItem", "icons/missiles", {0, 14}, 78);
    // The item and card pictures share one centre, so they would overlap if both were shown.
    view.iconCard = skin::Icon(slot, "iconCard", "fleet/card1", {0, 14}, 84);
    view.txtName = skin::Label(slot, "txtName", "", {0, 71}, {.size = 17, .width = 130});
    view.txtName->style.wrap = false;
    view.txtNumber = skin::Label(slot, "txtNumber", "", {64, -18},
                                 {.size = 24, .color = skin::kGold, .align = Align::Right, .width = 60});

    Button& buy = skin::PriceButton(slot, fmt::format("buy{}", index), "ui/gold", "", {0, -60}, {126, 44});
    // Row and column are captured by value because they end with this function, while the market
    // is a scene component. Slot 7 calls ClickBuyRow3 with column 1.
    buy.clicked.Connect(&market, [&market, row, column] { (market.*kBuyHandlers[row])(column); });
    view.imgCost = skin::IconOf(buy);
    view.txtCost = skin::Caption(buy);

    // Added after the button, so the cover lies over the whole slot, price included.
    view.disable = skin::Panel(slot, "disable", {}, kSlotSize, "ui/panel_dark");
    view.disable->Get<Image>().color.a = 0.8f;
    SceneObject& ribbon = skin::Picture(*view.disable, "ribbon", "ui/ribbon", {0, 8}, {136, 36}).Object();
    ribbon.SetLocalRotation(12);
    skin::Label(ribbon, "caption", "SOLD OUT");

    // New offers turn over like cards, one after another.
    market.restocked.Connect(&slot, [&slot, index] {
        // The slot is flattened to zero width at once and then widens with a slight overshoot. The
        // delay grows by 0.04 s a slot, so slot 8 starts after 0.32 s and is done at 0.62 s.
        slot.SetScale({0, 1});
        tween::ScaleTo(slot, 1.0f,
                       {.time = 0.3f, .delay = 0.04f * static_cast<float>(index), .ease = Ease::OutBack});
    });
}

}  // namespace

void AddMarket(MenuStage& stage) {
    auto page = skin::Page(stage.pages, "marketPanel", "MARKET", skin::Close::Wired);
    auto& market = page.object.Add<MarketController>();
    stage.btnMarket->clicked.Connect(&market, [&market] { market.Object().SetActive(true); });
    page.back->clicked.Connect(&market, &MarketController::CloseMarket);
    market.sprCostGold = "ui/gold";
    market.sprCostCrystal = "ui/crystal";
    market.listSprItem = {"icons/missiles", "icons/crews", "icons/shields"};
    market.listSprPlane = CraftCards();
    for (int index = 0; index < MarketController::kSlots; ++index) AddSlot(page.body, market, index);

    SceneObject& footer = skin::Panel(page.body, "footer", {0, -347}, {456, 82}, "ui/panel_dark");
    skin::Icon(footer, "clock", "ui/clock", {-192, 0}, 38);
    skin::Label(footer, "caption", "NEW OFFERS IN", {-162, 17},
                {.size = 15, .color = skin::kMuted, .align = Align::Left});
    market.txtTime = skin::Label(footer, "txtTime", "", {-162, -10},
                                 {.size = 28, .color = skin::kGold, .align = Align::Left});
    skin::Label(footer, "refresh", "REFRESH", {36, 0}, {.size = 18});
    // The caption is made from the constant, so the price shown follows a change to it.
    skin::PriceButton(footer, "resetShop", "ui/crystal", std::to_string(MarketController::kResetPrice),
                      {148, 0}, {128, 52}, "ui/button_blue")
        .clicked.Connect(&market, &MarketController::ResetShop);
}

}  // namespace morvane::scenes
