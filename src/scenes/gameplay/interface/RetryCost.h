#pragma once

namespace morvane {
class Button;
}

namespace morvane::scenes {

// Tags a retry button with the energy that the level costs.
void ShowRetryCost(const Button& retry);

}  // namespace morvane::scenes
