/*
 * Runs a market whose slots each show an offer, found by a stored position in the list of the
 * slot's row. Positions, sold flags and the refresh countdown live in the settings, so the same
 * offers come back when the panel opens again. Resume picks between a first draw, the stored
 * offers and a full restock, then starts the one-second countdown, which restocks when it runs
 * out. Buying and the paid reset both take their price before they change a slot.
 */
#include "rewards/cards/MarketController.h"

#include "core/Duration.h"
#include "core/tables/LoadJson.h"
#include "core/tables/NearestRow.h"
#include "platform/audio/Audio.h"
#include "platform/base/Random.h"
#include "platform/storage/Settings.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "rewards/RewardShower.h"
#include "rewards/cards/StoredCountdown.h"
#include "ui/Feedback.h"
#include "ui/Showing.h"

namespace morvane {
namespace {

struct Row {
    std::vector<MarketItem> MarketData::*offers;
    int drawnFrom;  // How many of them the draw reaches.
    int boosters;   // How many of them, from the first, are boosters.
    Good currency;
    std::string_view shortfall;
};

constexpr std::array kRows{
    Row{&MarketData::listRow1, 10, 6, Good::Gold, "Not enough gold to buy this item!"},
    Row{&MarketData::listRow2, 5, 0, Good::Crystals, "Not enough crystals to buy this item!"},
    Row{&MarketData::listRow3, 5, 0, Good::Crystals, "Not enough crystals to buy this item!"},
};
// Buy compares these with the offer's name letter for letter, so they must change together with
// the market table.
constexpr std::array<std::pair<std::string_view, Good>, 3> kBoosterNames{
    {{"Missiles Item", Good::Missiles}, {"Galactic Crew Item", Good::Crews}, {"Shield Item", Good::Shields}}};
constexpr StoredCountdown kRefresh{"TimeActiving", "TimeCurrent", "TimeClosedAt",
                                   MarketController::timeReset};

// Whole division puts slots 0 to 2 in the first row, 3 to 5 in the second and 6 to 8 in the third.
const Row& RowOf(int slot) {
    return kRows[slot / MarketController::kSlotsPerRow];
}

const MarketItem& Offer(int slot, int position) {
    return NearestRow(LoadJson::instance->marketData.*RowOf(slot).offers, position);
}

std::string OfferKey(int slot) {
    return fmt::format("ListMarket{}", slot);
}

std::string AvailableKey(int slot) {
    return fmt::format("ActiveItem{}", slot);
}

// A slot with no stored flag counts as available, so the first draw needn't set one.
bool IsAvailable(int slot) {
    return Settings::GetInt(AvailableKey(slot), 1) == 1;
}

}  // namespace

void MarketController::Resume() {
    if (kRefresh.IsUnused()) {
        SetInfo();
    } else if (timeCounter = kRefresh.Resume(); timeCounter > 0) {
        SetInfoCurrent();
    } else {
        ResetMarket();
    }
    // Resume runs on enabling and at the end of a pause, so the old countdown must stop first, or
    // two would take seconds off the same counter.
    StopTasks();
    Run(WaitTimeCount());
}

void MarketController::StoreTime() const {
    kRefresh.Store(timeCounter);
}

Task MarketController::WaitTimeCount() {
    for (;;) {
        txtTime->SetText(FormatDuration(--timeCounter));
        co_await Seconds(1.0f);
        // The reset puts timeCounter back to 7200, so this same loop carries on with the next
        // round.
        if (timeCounter <= 0) ResetMarket();
    }
}

void MarketController::ResetShop() {
    if (!Pay(Good::Crystals, kResetPrice))
        return ShowRefusal("Not enough crystals to reset zentorak market!");
    ResetMarket();
}

void MarketController::ResetMarket() {
    // The flags come first, since SetInfo ends by drawing the slots and ShowSlot reads them for
    // the cover.
    for (int slot = 0; slot < kSlots; ++slot) Settings::SetInt(AvailableKey(slot), 1);
    SetInfo();
    Audio::Play("card_flip");
    restocked.Emit();
}

void MarketController::SetInfo() {
    for (int slot = 0; slot < kSlots; ++slot) {
        Settings::SetInt(OfferKey(slot), Random::Range(0, RowOf(slot).drawnFrom));
    }
    timeCounter = timeReset;
    StoreTime();
    SetInfoCurrent();
}

void MarketController::SetInfoCurrent() {
    for (int slot = 0; slot < kSlots; ++slot) ShowSlot(slot);
}

void MarketController::ShowSlot(int slot) {
    const Row& row = RowOf(slot);
    UIItemMarket& view = listItem[slot];
    // The clamp keeps a stored position inside the part that the row draws from: 0 to 9 in the
    // first row, 0 to 4 in the others.
    view.id = std::clamp(Settings::GetInt(OfferKey(slot)), 0, row.drawnFrom - 1);
    const MarketItem& offer = Offer(slot, view.id);

    view.txtName->SetText(offer.name);
    view.txtNumber->SetText(fmt::format("x{}", offer.quantity));
    view.txtCost->SetNumber(offer.cost);
    view.imgCost->sprite = row.currency == Good::Gold ? sprCostGold : sprCostCrystal;
    view.iconItem->sprite = listSprItem[view.id % listSprItem.size()];
    view.iconCard->sprite = NearestRow(listSprPlane, offer.indexCard - 1);
    // In the first row, positions 0 to 5 show a booster's icon and 6 to 9 a card. The other rows
    // have 0 boosters, so they show cards.
    SetShown(view.iconItem, view.id < row.boosters);
    SetShown(view.iconCard, view.id >= row.boosters);
    SetShown(view.disable, !IsAvailable(slot));
}

void MarketController::Buy(int slot) {
    if (!IsAvailable(slot)) return;
    const MarketItem& offer = Offer(slot, listItem[slot].id);
    if (!Pay(RowOf(slot).currency, offer.cost)) return ShowRefusal(RowOf(slot).shortfall);

    // The table counts cards from 1 and uses 0 for no card, so an indexCard of 3 is awarded as
    // index 2.
    if (offer.indexCard != 0) Award({Good::Cards, offer.quantity, offer.indexCard - 1});
    for (const auto& [name, booster] : kBoosterNames) {
        if (offer.name == name) Award({booster, offer.quantity});
    }
    Settings::SetInt(AvailableKey(slot), 0);
    ShowSlot(slot);
    ShowToast("Buy successful!");
}

}  // namespace morvane
