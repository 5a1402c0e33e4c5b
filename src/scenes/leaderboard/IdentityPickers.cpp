/*
 * Builds the two dialogs in which a player picks an avatar or a region, and hands them to LbScene.
 * No choice is made here: the screen gets one function for each grid, and each call adds one cell.
 * A choice finds its own number by counting the children already there, so a grid must hold
 * nothing but choices.
 */
#include "scenes/leaderboard/IdentityPickers.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "scenes/online/MatchRows.h"

namespace morvane::scenes {
namespace {

constexpr int kColumns = 5;
constexpr Vec2 kAvatarCell{80.0f, 84.0f};
constexpr Vec2 kFlagCell{80.0f, 76.0f};

// A button in the given cell of a grid that hangs from the top of its parent.
Button& Cell(SceneObject& grid, std::string name, Sprite plate, Vec2 cellSize, int cell) {
    // Columns count from the middle and rows downwards: cell 7 of the avatars is column 2 of row
    // 1, so x is 0 and y is -84 - 42 = -126. Halving kColumns as an integer centres only an odd
    // number of columns.
    const Vec2 at =
        cellSize * Vec2(cell % kColumns - kColumns / 2, -(cell / kColumns)) - Vec2(0, cellSize.y / 2);
    Image& image = skin::Picture(grid, std::move(name), plate, at, cellSize - 4.0f);
    image.Object().Get<Rect>().SetAnchor(anchor::kTop);
    return skin::Pressable(image);
}

SceneObject& AvatarChoice(SceneObject& grid) {
    const int index = static_cast<int>(grid.Children().size());
    SceneObject& cell = Cell(grid, fmt::format("avatar{}", index), "ui/slot", kAvatarCell, index).Object();
    auto& choice = cell.Add<KESH_LB_Avatar_Btn>();
    choice.mImgIcon = skin::Picture(cell, "mImgIcon", {}, {}, Vec2(68));
    choice.mImgLB = skin::Picture(cell, "mImgLB", "ui/frame", {}, kAvatarCell - 4.0f);
    return cell;
}

// The device's own region is the last choice, but shown first.
SceneObject& FlagChoice(SceneObject& grid, const std::vector<std::string>& names) {
    const std::size_t index = grid.Children().size();
    // Throws std::out_of_range when the grid already holds a choice for every name.
    std::string code = names.at(index);
    // Moves each choice one cell on and wraps the last to the front: of 22 names, index 0 goes to
    // cell 1 and index 21 to cell 0.
    SceneObject& cell =
        Cell(grid, "flag_" + code, "ui/slot", kFlagCell, static_cast<int>((index + 1) % names.size()))
            .Object();
    skin::Picture(cell, "flag", "avatars/flag_default", {0, 9}, {56, 42});
    // Changed only after the cell has its name, which keeps the raw code.
    if (code == Flags::kDeviceRegion) code = "auto";
    std::ranges::transform(code, code.begin(),
                           [](unsigned char letter) { return static_cast<char>(std::toupper(letter)); });
    skin::Label(cell, "code", code, {0, -22}, {.size = 15});
    return cell;
}

}  // namespace

void AddAvatarPicker(SceneObject& canvas, LbScene& screen) {
    auto dialog = skin::Dialog(canvas, "mPanelAvatar", "AVATAR",
                               {.size = {444, 232}, .close = skin::Close::Wired, .footer = false});
    dialog.close->clicked.Connect(&screen, &LbScene::mmmAvatarHidden);
    screen.mPanelAvatar = dialog.object;
    screen.mParentAvatar = dialog.body;
    screen.mImgAvatarGO = AvatarChoice;
}

void AddFlagPicker(SceneObject& canvas, LbScene& screen) {
    auto dialog = skin::Dialog(canvas, "mPanelFlag", "REGION",
                               {.size = {444, 630}, .close = skin::Close::Wired, .footer = false});
    dialog.close->clicked.Connect(&screen, &LbScene::mmmHiddenFlag);
    screen.mPanelFlag = dialog.object;

    const std::vector<std::string>& names = screen.arrFlagSprite.Names();
    // Rounds up, so a part-filled row counts: 26 names need (26 + 4) / 5 = 6 rows.
    const std::size_t rows = (names.size() + kColumns - 1) / kColumns;
    screen.mRT = ColumnView(dialog.body, "flagList", {}, dialog.body.Get<Rect>().Size());
    screen.mRT->Get<Rect>().SetSize(kFlagCell * Vec2(kColumns, rows));
    // Holds a reference to the vector itself, which must outlive mObjFlag.
    screen.mObjFlag = [&names](SceneObject& grid) -> SceneObject& { return FlagChoice(grid, names); };
}

}  // namespace morvane::scenes
