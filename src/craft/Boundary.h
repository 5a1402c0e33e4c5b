#pragma once

namespace morvane {

// How far left and right the craft may be dragged. Its vertical bounds follow the camera instead.
struct Boundary {
    float xMin = 0.0f;
    float xMax = 0.0f;
};

}  // namespace morvane
