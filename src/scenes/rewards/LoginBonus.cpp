// The login bonus: six day cells over the wide seventh, and the receipt of a claim.

#include <fmt/format.h>

#include "rewards/bonus/DailyBonus.h"
#include "rewards/bonus/DailyBonusItem.h"
#include "scenes/menu/MenuStage.h"
#include "scenes/rewards/RewardLooks.h"
#include "scenes/rewards/RewardPanels.h"

namespace morvane::scenes {
namespace {

constexpr int kColumns = 3;
constexpr int kSlotsPerCell = 3;
constexpr int kSlotsOfReceipt = 7;

// Fills the row with the wanted number of empty reward slots and returns them in the same order,
// so an index in the list is a position in the row. The cells and the receipt both use it.
std::vector<Ref<BonusMiniItem>> AddSlots(SceneObject& row, int count) {
    std::vector<Ref<BonusMiniItem>> slots(count);
    for (auto& slot : slots) {
        SceneObject& object = skin::Group(row, "reward", {}, {56, 90});
        slot = object.Add<BonusMiniItem>();
        slot->pictureOf = PictureOf;
        slot->icon = skin::Icon(object, "icon", "ui/gold", {0, 18}, 52);
        slot->num = skin::Label(object, "num", "", {0, -20}, {.color = skin::kGold, .width = 58});
        slot->name =
            skin::Label(object, "name", "", {0, -39}, {.size = 15, .color = skin::kMuted, .width = 76});
        // Without wrapping, a long number or name stays on its line instead of running into the
        // one below.
        slot->num->style.wrap = slot->name->style.wrap = false;
    }
    return slots;
}

DailyBonusItem& AddCell(SceneObject& body, int day) {
    const bool last = day == DailyBonus::kDays - 1;
    const Vec2 size = last ? Vec2(416, 196) : Vec2(134, 186);
    // The first six days fill a grid with three columns: day 4, counted from zero, is in column 1
    // of row 1 and lands at (0, 4). The last day gets the wide place below.
    const Vec2 at = last ? Vec2(0, -194) : Vec2(141 * (day % kColumns - 1), 198 - 194 * (day / kColumns));
    SceneObject& object = skin::Panel(body, fmt::format("day{}", day + 1), at, size);
    auto& cell = object.Add<DailyBonusItem>();
    cell.image = object.Get<Image>();
    cell.currentBonusBg = "ui/panel_gold";
    cell.otherBonusBg = "ui/panel";

    // The glow is added before the rest, so the texts and pictures come out on top of it.
    last ? skin::Halo(object, {-96, 0}, 200) : AddGlow(object, {0, 16}, 130, skin::kBlue);
    const float textX = last ? 100 : 0;
    cell.dayText =
        skin::Label(object, "dayText", "", {textX, last ? 56 : 71}, {.size = last ? 32.0f : 21.0f});
    cell.itemListGO = skin::Row(object, "itemListGO", {last ? -96 : 0, 10}, 2);
    cell.itemList = AddSlots(*cell.itemListGO, kSlotsPerCell);
    cell.aircraftImage = PictureOf({Good::Craft, 1, BonusOption::EVIL_WINGS_INDEX});
    cell.icon = skin::Icon(object, "icon", cell.aircraftImage, {last ? -96 : 0, 6}, last ? 156 : 80);
    cell.price =
        skin::Label(object, "price", "", {textX, last ? 8 : -30}, {.size = 26, .color = skin::kGold});

    // The lock, the claimed mark and the claim button share this spot, so they would cover one
    // another if shown together.
    const Vec2 foot{textX, last ? -52 : -62};
    // The cover spans the whole cell, but is added before the mark and the button, which therefore
    // stay above it.
    cell.disablePanel = skin::Picture(object, "disablePanel", "ui/panel_dark", {}, size).Object();
    cell.disablePanel->Get<Image>().color.a = 0.35f;
    skin::Icon(*cell.disablePanel, "lock", "ui/lock", foot, 34);
    cell.ok = AddDoneMark(object, "ok", "CLAIMED", foot);
    cell.claimButton =
        skin::PrimaryButton(object, "claimButton", "CLAIM", foot, last ? skin::kButtonSize : Vec2(112, 44));
    cell.claimButton->clicked.Connect(&cell, &DailyBonusItem::ClaimBonus);
    Throbs(cell.claimButton->Object());
    return cell;
}

}  // namespace

void AddLoginBonus(MenuStage& stage) {
    auto dialog = skin::Dialog(stage.pages, "dailyRewardPanel", "DAILY BONUS",
                               {.size = {456, 650}, .close = skin::Close::Wired, .footer = false});
    stage.menu.dailyRewardPanel = dialog.object;
    auto& bonus = dialog.object.Add<DailyBonus>();
    dialog.close->clicked.Connect(&bonus, &DailyBonus::CloseBonus);
    bonus.panel = dialog.frame;
    dialog.frame.SetLocalPosition({0, -24});
    for (int day = 0; day < DailyBonus::kDays; ++day)
        bonus.dailyBonusList.emplace_back(AddCell(dialog.body, day));

    // The receipt hangs on the dialog's object and not on its frame, so the shift of the frame
    // doesn't move it, and as a later child it covers the cells.
    SceneObject& receipt =
        skin::Hidden(skin::Panel(dialog.object, "confirmDialog", {}, {440, 250}, "ui/panel_gold"));
    skin::Label(receipt, "title", "RECEIVED", {0, 92}, {.size = 28, .color = skin::kGold});
    bonus.confirmDialog = receipt.Add<ConfirmDialog>();
    bonus.confirmDialog->itemList = AddSlots(skin::Row(receipt, "itemList", {0, 16}, 4), kSlotsOfReceipt);
    skin::PrimaryButton(receipt, "btnOk", "OK", {0, -84}).clicked.Connect(&bonus, &DailyBonus::CloseBonus);

    // The controller lives on the menu's object, so it doesn't depend on the panel being active.
    stage.menu.Object().Add<DailyRewardController>().dailyBonusPanel = bonus;
}

}  // namespace morvane::scenes
