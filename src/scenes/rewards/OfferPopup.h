#pragma once

#include "platform/scene/SceneObject.h"

namespace morvane {
class PopupOfferController;
class UIPopupOfferController;
}  // namespace morvane

namespace morvane::scenes {

// The two craft offers' words and durations.
void DescribeOffers(PopupOfferController& offers);
// For the menu, and for the battle's result screens.
UIPopupOfferController& AddOfferPopup(SceneObject& layer);

}  // namespace morvane::scenes
