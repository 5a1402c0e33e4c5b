/*
 * Registers the kit's manager through ClaimPersistent, keeps a given picture as PNG bytes, and
 * adds dialog text to the status widget without clearing what it holds.
 */
#include "services/kit/SDKManager.h"

#include "platform/scene/Persistent.h"

namespace morvane::com::zorv::sdkminigame {

void SDKManager::OnCreate() {
    ClaimPersistent(instance, *this);
}

void SDKManager::PostTweetWithYourImage(std::string_view /*message*/, const Picture& picture) {
    binaryImageNearest = picture.EncodePng();
}

void SDKManager::ShowDialog(std::string_view text) const {
    if (status) status->SetText(status->GetText() + std::string(text));
}

}  // namespace morvane::com::zorv::sdkminigame
