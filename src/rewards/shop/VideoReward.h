#pragma once

#include "platform/base/Callback.h"

namespace morvane {

// Shows a rewarded video, and runs `watched` if it is seen to its end. With none ready, a notice says so.
void WatchVideo(const Callback<>& watched);

}  // namespace morvane
