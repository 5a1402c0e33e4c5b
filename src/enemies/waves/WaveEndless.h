#pragma once

#include "enemies/waves/OldFormatSpawner.h"

namespace morvane {

// The spawner of the endless mode: faster flights, shorter gaps and a gentler climb than the campaign's.
class WaveEndless : public OldFormatSpawner {
public:
    static inline Ref<WaveEndless> instance;

    WaveEndless();

    void OnCreate() override { instance = this; }
};

}  // namespace morvane
