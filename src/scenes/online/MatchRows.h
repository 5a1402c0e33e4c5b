#pragma once

#include "online/match/ParticipantRow.h"
#include "ui/skin/Skin.h"

// The pieces that the lists of players are made from.
namespace morvane::scenes {

// A framed avatar, the default one to begin with.
Image& Portrait(SceneObject& parent, std::string name, Vec2 at, float side);
// A medal, with a number for the places that get none.
PlaceBadge AddPlaceBadge(SceneObject& parent, Vec2 at, float side);

// A scrolling view for a ColumnList; returns the container of its rows.
SceneObject& ColumnView(SceneObject& parent, std::string name, Vec2 at, Vec2 size);
// A row of such a list: `slot` is what the list places, and `plate` what shows of it.
struct ColumnRowParts {
    SceneObject& slot;
    Image& plate;
};
ColumnRowParts ColumnRow(SceneObject& container, float height);
// Gives a row its highlight and its avatar.
void AddPortrait(ParticipantRow& row, SceneObject& parent, Vec2 plateSize, Vec2 at, float side);

}  // namespace morvane::scenes
