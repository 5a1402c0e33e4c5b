/*
 * Builds a settings dialog sized for a stated number of rows, with the sound switch in the first.
 */
#include "scenes/menu/SettingsDialog.h"

#include "menus/hub/SoundSwitch.h"

namespace morvane::scenes {
namespace {

constexpr Vec2 kRowSize{400, 72};
constexpr float kRowGap = 8;

// Two rows give 440 by 220: 80 for each row with its gap, and 60 over.
Vec2 SizeFor(int rowCount) {
    return {kRowSize.x + 40, (kRowSize.y + kRowGap) * static_cast<float>(rowCount) + 60};
}

}  // namespace

// The size is fixed here, and AddRow does not enlarge it. `dialog` must stay declared before
// `rows`, which is built inside its body.
SettingsDialog::SettingsDialog(SceneObject& parent, int rowCount)
    : dialog(skin::Dialog(parent, "panelSetting", "SETTINGS", {.size = SizeFor(rowCount), .footer = false})),
      rows(skin::Column(dialog.body, "rows", {}, kRowGap)) {
    skin::Toggle(AddRow("soundRow", "ui/sound", "SOUND"), "sound", {146, 0}).Object().Add<SoundSwitch>();
}

SceneObject& SettingsDialog::AddRow(std::string name, Sprite glyph, std::string_view caption) {
    SceneObject& row = skin::Panel(rows, std::move(name), {}, kRowSize, "ui/row");
    skin::Icon(row, "glyph", glyph, {-170, 0}).color = skin::kCyan;
    skin::Label(row, "label", caption, {-144, 0}, {.size = 22, .align = Align::Left, .width = 116});
    return row;
}

}  // namespace morvane::scenes
