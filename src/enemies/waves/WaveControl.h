#pragma once

#include "enemies/waves/OldFormatSpawner.h"

namespace morvane {

// The spawner of the later campaign levels and of old-format online maps.
class WaveControl : public OldFormatSpawner {
public:
    static inline Ref<WaveControl> instance;

    WaveControl();

    void OnCreate() override { instance = this; }
};

}  // namespace morvane
