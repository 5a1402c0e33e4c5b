#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// An edge of the playfield: switches off the shots and coins that reach it.
class BoundaryControll : public Component {
public:
    void OnContactBegin(Collider& other) override;
};

// The same for the bottom edge, which lets missiles rise through it and takes the tutorial's coins too.
class Boundary2Controll : public Component {
public:
    void OnContactBegin(Collider& other) override;
};

}  // namespace morvane
