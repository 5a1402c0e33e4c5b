#pragma once

#include "ui/skin/Skin.h"

namespace morvane::scenes {

// The settings dialog of the menu and of the level map. It begins with the sound switch.
struct SettingsDialog {
    // `rowCount` includes the sound's row.
    SettingsDialog(SceneObject& parent, int rowCount);

    // A captioned row; its controls go at its right.
    SceneObject& AddRow(std::string name, Sprite glyph, std::string_view caption);

    skin::DialogParts dialog;
    SceneObject& rows;
};

}  // namespace morvane::scenes
