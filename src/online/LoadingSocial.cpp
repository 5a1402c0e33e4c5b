/*
 * Publishes the overlay, then hides its object while enabling the image, so that activating the
 * object is enough to show it.
 */
#include "online/LoadingSocial.h"

#include "platform/widgets/Image.h"

namespace morvane {

void LoadingSocial::OnStart() {
    instance = this;
    Object().SetActive(false);
    Object().Get<Image>().SetEnabled(true);
}

}  // namespace morvane
