#pragma once

#include "platform/scene/Persistent.h"

namespace morvane {

// Lasts for the whole run, and so far holds nothing.
class KESHConfig final : public Component {
public:
    static inline Ref<KESHConfig> mIns;

    void OnCreate() override { ClaimPersistent(mIns, *this); }
};

}  // namespace morvane
