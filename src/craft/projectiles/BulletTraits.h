#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace morvane {

// Small behaviours that a bullet's template mixes in.

// Pulses in width, in step with every other.
class Bullet3Control : public Component {
public:
    int duration = 1;  // seconds of half a pulse

    void OnUpdate() override;
};

// Flies a named path, the first time that it runs.
class Bullet4Control : public Component {
public:
    std::string pathName;
    float timeRun = 1.0f;
    float timeDelay = 0.0f;

    void OnStart() override;
};

// These two pop in from small.
class Dan1Controller : public Component {
public:
    float offset = 0.0f;  // enlarges a copy that is reused

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
};

class Dan4Controller : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

// Removes a power-up wave, which belongs to no pool.
class DuoiDan6Control : public Component {
public:
    void OnStart() override;
};

// Goes back to its pool upright and at full size. Pools are shared between muzzles, and many a shot sets
// neither, so it would otherwise leave with the slant and size of the one before.
class PoseReset : public Component {
public:
    void OnDisable() override;
};

// A bullet for trying things out: it starts tiny, and swells as it flies.
class TestBulletController : public Component {
public:
    float speed = 5.0f;

    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace morvane
