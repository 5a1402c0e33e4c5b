/*
 * Builds a dialog with a row of stars, where the last star reports a high rating to KESHRate and
 * the others a low one with their number.
 */
#include "scenes/gameplay/interface/RatingPrompt.h"

#include <fmt/format.h>

#include "services/KESHRate.h"
#include "ui/skin/Skin.h"

namespace morvane::scenes {

SceneObject& AddRatingPrompt(SceneObject& parent) {
    auto dialog =
        skin::Dialog(parent, "popupRateGame", "RATE THE GAME", {.size = {420, 250}, .footer = false});
    auto& rate = dialog.object.Add<KESHRate>();
    skin::Label(dialog.body, "question", "Enjoying Morvane?\nTap a star to tell us.", {0, 45}, {.size = 24});

    SceneObject& row = skin::Row(dialog.body, "stars", {0, -40}, 8);
    for (int stars = 1; stars <= KESHRate::kMostStars; ++stars) {
        Button& star =
            skin::Pressable(skin::Icon(row, fmt::format("rate{}", stars), "icons/star_big", {}, 64));
        // The number is captured by value, since the loop changes it; by reference it would no
        // longer be valid when a star is tapped.
        star.clicked.Connect(&rate, [&rate, stars] {
            if (stars == KESHRate::kMostStars) return rate.mmmRateHigh();
            rate.mmmRateLow(stars);
        });
    }
    return dialog.object;
}

}  // namespace morvane::scenes
