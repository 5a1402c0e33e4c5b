#pragma once

#include <array>
#include <vector>

#include "menus/hangar/Formation.h"
#include "menus/hangar/StatBars.h"
#include "platform/animation/Rig.h"
#include "ui/skin/Skin.h"

// What the hangar's screens share.
namespace morvane::scenes {

// A craft at hangar size, then its two escorts, which are its children.
struct CraftModel {
    CraftModel(SceneObject& parent, int craft, Vec2 at);

    // Gives the three rigs their state machines: "1-1" grows into "2-2" on "isUpgrade", or, with four
    // stages, into the next on "upgrade", unless "isReturn" makes that a flash.
    Formation Animate() const;
    bool HasFourStages() const { return rigs.front()->Has("4-4"); }

    std::array<Ref<Rig>, 3> rigs;
};

void AddHangarPad(SceneObject& parent, Vec2 at);

// The twelve craft without escorts, all hidden.
std::vector<Ref<SceneObject>> AddCraftPortraits(SceneObject& parent, Vec2 at, float scale);
// The five rank badges, all hidden.
std::vector<Ref<SceneObject>> AddRankBadges(SceneObject& parent, Vec2 at, float side);

// Attack, defence or HP: its icon at `left`, and its name beside that.
void AddStatName(SceneObject& parent, std::size_t stat, Vec2 left);

// Attack, defence and HP, each on one scale that ends a little past the best craft's best level.
constexpr StatBarStyles StatBarScale(int fullBar) {
    return {{Color::Rgb(0x4fc8ff), 1.0f / static_cast<float>(fullBar)},
            {skin::kAmber, 1.0f / static_cast<float>(fullBar)}};
}
inline constexpr std::array kStatBarStyles{StatBarScale(6000), StatBarScale(1100), StatBarScale(5000)};

}  // namespace morvane::scenes
