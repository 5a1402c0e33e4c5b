/*
 * Each enabling refreshes the menu's item content and then the stat panel, skipping either one
 * whose instance is not set.
 */
#include "menus/hangar/ShowCanvas.h"

#include "menus/MenuEventListener.h"
#include "menus/hangar/IndexPlane.h"

namespace morvane {

void ShowCanvas::OnEnable() {
    if (MenuEventListener::instance) MenuEventListener::instance->CheckItemContent();
    if (IndexPlane::instance) IndexPlane::instance->SetInfoIndex();
}

}  // namespace morvane
