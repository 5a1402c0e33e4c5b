/*
 * Lays out promotion tiles in a row, reusing those already in the container. initWithData stores
 * the entries and sets the starting x, then addItem places each tile and moves that x along, so
 * tiles must be added in order.
 */
#include "services/promotion/ScrMail.h"

#include "platform/base/Log.h"
#include "platform/widgets/Rect.h"
#include "services/promotion/ItemOtherGameControl.h"

namespace morvane {
namespace {

// A row of no more tiles than this is centred on kMiddle.
constexpr std::size_t kLongestCentredRow = 3;
constexpr float kMiddle = 210.0f;

}  // namespace

void ScrMail::initWithData(std::vector<OtherGameModel> list) {
    listOther = std::move(list);
    const std::size_t count = listOther.size();
    // With tiles 120 wide, two start at 210 - 120 = 90 and three at 30; four or more start at 0.
    posXcurr = count <= kLongestCentredRow ? kMiddle - 0.5f * wItem * static_cast<float>(count) : 0.0f;
    for (std::size_t i = 0; i < count; ++i) addItem(listOther[i], i + 1);
    for (const auto& surplus : container->Object().Children().subspan(count)) surplus->Destroy();
}

void ScrMail::addItem(OtherGameModel& entry, std::size_t position) {
    SceneObject& row = container->Object();
    // A missing or already destroyed child gets a new tile, which is then moved into the same
    // place in the order.
    const bool reusable = position <= row.Children().size() && !row.Children()[position - 1]->Destroyed();
    SceneObject& tile = reusable ? *row.Children()[position - 1] : Instantiate(tileTemplate, row);
    tile.SetSiblingIndex(position - 1);
    tile.SetScale(1.0f);
    // `entry` refers to the stored list, so this link is what later lets updateList find the tile.
    entry.uiItem = tile.Get<ItemOtherGameControl>();

    if (!wWindow) {
        wWindow = row.Parent()->Get<Rect>().ScreenBounds().Size().x;
        Log::Debug("promotion strip width {}", *wWindow);
    }
    // Heights stay as the scene made them.
    auto& rect = tile.Get<Rect>();
    rect.SetSize({wItem, rect.Size().y});
    tile.SetLocalPosition({posXcurr, 0.0f});
    posXcurr += wItem;
    // Never narrower than the window: on one 420 wide, five tiles of 120 give 600, while two still
    // give 420.
    container->SetSize({std::max(*wWindow, posXcurr), container->Size().y});
    updateItem(entry);
}

void ScrMail::updateItem(const OtherGameModel& entry) {
    if (!entry.uiItem) return;
    entry.uiItem->data = entry;
    entry.uiItem->initui();
}

void ScrMail::updateList() const {
    std::ranges::for_each(listOther, updateItem);
}

}  // namespace morvane
