#pragma once

#include <memory>

#include "platform/outside/AdvertNetworks.h"

namespace morvane {

class PendingCalls;

// The embedded networks: every full-screen advert is the Placard, and there are no banners.
std::unique_ptr<DirectNetwork> MakeDirectPlacards(PendingCalls& answers);
std::unique_ptr<MediatedNetwork> MakeMediatedPlacards(PendingCalls& answers);

}  // namespace morvane
