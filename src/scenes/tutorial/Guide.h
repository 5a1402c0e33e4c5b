#pragma once

#include <string>
#include <string_view>

#include "platform/scene/SceneObject.h"

namespace morvane {

class Text;

}  // namespace morvane

// What the tutorials of the menu and of the battle have in common.
namespace morvane::scenes {

struct GuideParts {
    SceneObject& box;  // The speech box, for a button or a prompt along its foot.
    Text& words;
};

// The flight officer above her speech box, which is centred at that height. She eases in each time the
// parent is shown, even while time stands still.
GuideParts AddGuide(SceneObject& parent, float y, std::string_view words, int lines, float footer = 0.0f);

// A hand that plays "tap" or "drag", with its fingertip at the object's origin.
SceneObject& AddHand(SceneObject& parent, std::string name, std::string_view gesture);

}  // namespace morvane::scenes
