/*
 * Caches the first node of up to 50 paths by index; an empty entry stays at the origin, so later
 * indexes don't shift.
 */
#include "enemies/waves/PathGroup.h"

#include <algorithm>

#include "platform/animation/NamedPath.h"

namespace morvane {

void PathGroup::OnCreate() {
    instance = this;
    posPathList.fill(Vec2(0.0f));
    for (std::size_t entry = 0; entry < std::min(pathList.size(), kAnchors); ++entry) {
        if (pathList[entry]) posPathList[entry] = pathList[entry]->Get<NamedPath>().Nodes().front();
    }
}

}  // namespace morvane
