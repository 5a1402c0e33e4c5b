#pragma once

#include <string>
#include <string_view>

#include "platform/render/Particles.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Rect.h"
#include "platform/widgets/Text.h"
#include "ui/skin/Palette.h"

namespace morvane::skin {

// The root of a screen's interface. The game's own dialogs and toasts lie in the Popup layer.
SceneObject& Canvas(SceneObject& parent, std::string name, SortingLayer layer = SortingLayer::Default,
                    int order = 0);

// An object that only holds others.
SceneObject& Group(SceneObject& parent, std::string name, Vec2 at = {}, Vec2 size = {});
// Groups that line up those of their children that are on, centred (see Stack).
SceneObject& Row(SceneObject& parent, std::string name, Vec2 at = {}, float gap = 12.0f);
SceneObject& Column(SceneObject& parent, std::string name, Vec2 at = {}, float gap = 8.0f);

struct LabelStyle {
    float size = 20.0f;
    Color color = kText;
    Align align = Align::Centre;  // Left and Right make `at` that edge of the text.
    float width = 0.0f;           // The text wraps and shrinks to stay within this; 0 for no limit.
    int lines = 1;                // How many lines there is room for, when it has a width.
};
Text& Label(SceneObject& parent, std::string name, std::string_view text, Vec2 at = {},
            const LabelStyle& style = {});

// A sprite stretched to a size, or at its own. It lets presses through.
Image& Picture(SceneObject& parent, std::string name, Sprite sprite, Vec2 at = {}, Vec2 size = {});
// A sprite fitted into a square. It lets presses through.
Image& Icon(SceneObject& parent, std::string name, Sprite sprite, Vec2 at = {}, float side = 32.0f);
// A sprite over the whole screen. It stops presses.
Image& Backdrop(SceneObject& parent, Sprite sprite);
// Slowly turning rays, for behind a reward.
Image& Halo(SceneObject& parent, Vec2 at, float side, Color color = kGold);

// Particles that loop for as long as they are shown.
Particles& Ambience(SceneObject& parent, std::string_view effect, Vec2 at = {});
// Particles that start hidden, play once each time their object is switched on, and switch it off again.
SceneObject& Burst(SceneObject& parent, std::string name, std::string_view effect, Vec2 at = {});

// Switches what was just built off, and returns its object.
SceneObject& Hidden(SceneObject& object);
SceneObject& Hidden(Component& part);

}  // namespace morvane::skin
