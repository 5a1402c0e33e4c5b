#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/storage/JsonFields.h"

namespace morvane {

// A run of volleys. Distances are world units, angles degrees anticlockwise from straight down, and
// times seconds. `kind` says how a volley's `ways` bullets are aimed:
//
//   "nway"    a fan around `angle`, `spread` between neighbours
//   "lockon"  the same fan around the direction of the target, taken anew for each volley
//   "ring"    evenly round the circle
//   "spiral"  a ring that turns; `turn` must be given
//   "wave"    a fan whose middle swings `swing` to each side, once in `period`
//   "random"  anywhere within `spread` around `angle`, at any speed up to `speedRange` faster
struct Shot {
    std::string kind = "nway";
    std::string bullet;  // the name of an object template
    int volleys = 1;
    float interval = 0.1f;  // between volleys
    int ways = 1;
    float angle = 0.0f;
    float spread = 15.0f;
    float turn = 0.0f;  // added to the angle with each volley, whatever the kind
    float swing = 30.0f;
    float period = 2.0f;
    bool aimed = false;  // `angle` is measured from where the target was at the first volley

    float speed = 2.5f;
    float speedRange = 0.0f;
    float speedStep = 0.0f;     // added with each volley
    float acceleration = 0.0f;  // changes a bullet's speed until it is `finalSpeed`
    float finalSpeed = 0.0f;
    float curve = 0.0f;  // degrees a second that a bullet veers, for `curveTime`
    float curveTime = 2.0f;

    float x = 0.0f;  // the muzzle, from the emitter
    float y = 0.0f;
    bool mirror = false;  // a mirror image is fired too

    float wait = 0.0f;      // before the next shot
    bool together = false;  // the next shot starts with this one, not after it

    JSON_FIELDS(kind, bullet, volleys, interval, ways, angle, spread, turn, swing, period, aimed, speed,
                speedRange, speedStep, acceleration, finalSpeed, curve, curveTime, x, y, mirror, wait,
                together)

    // The heading of one bullet. `toTarget` is the heading that would hit the target.
    float Heading(int volley, int way, float toTarget) const;
    bool Tracks() const { return kind == "lockon"; }
};

// A sequence of shots, as read from assets/patterns/.
struct ShotPattern {
    bool loop = true;
    std::vector<Shot> shots;
    JSON_FIELDS(loop, shots)

    // Read once a run. Throws std::runtime_error, saying what is wrong, for a missing or malformed one.
    static const ShotPattern& Named(std::string_view name);
};

}  // namespace morvane
