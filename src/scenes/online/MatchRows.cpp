/*
 * Makes the parts shared by the ranking and the wait room. ColumnView returns a container,
 * ColumnRow takes its width from that container, and the caller fills the slot it gets back.
 */
#include "scenes/online/MatchRows.h"

namespace morvane::scenes {
namespace {

// Taken off the plate and not the slot, so slots can be stacked edge to edge and still show a gap.
constexpr float kRowGap = 4.0f;

}  // namespace

Image& Portrait(SceneObject& parent, std::string name, Vec2 at, float side) {
    Image& avatar = skin::Picture(parent, std::move(name), "avatars/default", at, Vec2(side));
    skin::Picture(avatar.Object(), "frame", "ui/frame", {}, Vec2(side + 4)).color = skin::kBlue;
    return avatar;
}

PlaceBadge AddPlaceBadge(SceneObject& parent, Vec2 at, float side) {
    // Medal and number share one spot. The number is 0.55 of the side but at least 15: a side of
    // 44 gives 24.2, and a side of 20 would give 11 and so gets 15.
    return {.spidx = {"icons/medal_0", "icons/medal_1", "icons/medal_2"},
            .imgidx = skin::Icon(parent, "imgidx", "icons/medal_0", at, side),
            .txtidx = skin::Label(parent, "txtidx", "", at,
                                  {.size = std::max(side * 0.55f, 15.0f), .color = skin::kMuted})};
}

SceneObject& ColumnView(SceneObject& parent, std::string name, Vec2 at, Vec2 size) {
    auto& view = skin::Group(parent, std::move(name), at, size).Add<ScrollView>();
    view.content = view.Object().AddChild("container");
    view.content->Add<Rect>(size, anchor::kTop, anchor::kTop);
    return *view.content;
}

ColumnRowParts ColumnRow(SceneObject& container, float height) {
    // The container must already have a Rect, as one from ColumnView does.
    const float width = container.Get<Rect>().Size().x;
    SceneObject& slot = container.AddChild("row");
    slot.Add<Rect>(Vec2(width, height), anchor::kTop);
    return {slot, skin::Picture(slot, "plate", "ui/row", {}, {width, height - kRowGap})};
}

void AddPortrait(ParticipantRow& row, SceneObject& parent, Vec2 plateSize, Vec2 at, float side) {
    row.ownMark = skin::Picture(parent, "ownMark", "ui/row_highlight", {}, plateSize).Object();
    row.avatar = Portrait(parent, "avatar", at, side);
    // Remembers the picture Portrait has just set, so the row can return to it after showing
    // another. It must follow the line above.
    row.defaultAvatar = row.avatar->sprite;
}

}  // namespace morvane::scenes
