/*
 * Makes the craft, badges and stat captions that the hangar's screens share, plus the state
 * machines that play a craft's upgrades. A CraftModel creates three rigs that start in "1-1";
 * Animate then gives each of them an animator with the same states. The names of many rigs,
 * animations and pictures are put together from numbers, so they have to match the assets exactly.
 */
#include "scenes/menu/HangarParts.h"

#include "core/Constants.h"

namespace morvane::scenes {
namespace {

constexpr Vec2 kEscortAt{136, -96};
constexpr int kMostStages = 4;

std::string StageName(int stage) {
    return fmt::format("{0}-{0}", stage);
}

Animator::Enter Playing(std::string animation) {
    return [animation](SceneObject& object) { object.Get<Rig>().Play(animation); };
}

// With four stages this adds "1-1" to "4-4", a flash for each, and the growths "1-2", "2-3" and
// "3-4". Nothing leaves the last stage but its flash, which leads back to it.
void AddStages(Animator& animator, int stages) {
    for (int stage = 1; stage <= stages; ++stage) {
        const std::string name = StageName(stage);
        const std::string flash = fmt::format("flash{}", stage);
        // The flash and the growth answer to the same trigger, and with "isReturn" set the flash
        // has to win; it is added first.
        animator.AddState(name, [name](SceneObject& object) { object.Get<Rig>().Loop(name); })
            .AddState(flash, Playing(flash))
            .AddTransition({.from = name, .to = flash, .ifSet = "isReturn", .trigger = "upgrade"})
            .AddTransition({.from = flash, .to = name, .after = Formation::kFlashSeconds});
        if (stage == stages) break;

        const std::string growth = fmt::format("{}-{}", stage, stage + 1);
        animator.AddState(growth, Playing(growth))
            .AddTransition({.from = name, .to = growth, .ifSet = "isUpgrade"})
            .AddTransition({.from = name, .to = growth, .trigger = "upgrade"})
            .AddTransition({.from = growth, .to = StageName(stage + 1), .after = Formation::kFlashSeconds});
    }
}

Rig& AddCraftRig(SceneObject& parent, int craft, Vec2 at) {
    return parent.AddChild(fmt::format("craft{}", craft), at)
        .Add<Rig>(fmt::format("craft{}_hangar", craft), "1-1");
}

}  // namespace

CraftModel::CraftModel(SceneObject& parent, int craft, Vec2 at) {
    rigs[0] = AddCraftRig(parent, craft, at);
    const std::string drone = fmt::format("drone{}", craft);
    // The escorts are children of the craft, so they move with it; mirroring x puts the pair at
    // -136 and 136.
    rigs[1] = rigs[0]->Object().AddChild("sp1", {-kEscortAt.x, kEscortAt.y}).Add<Rig>(drone, "1-1");
    rigs[2] = rigs[0]->Object().AddChild("sp2", kEscortAt).Add<Rig>(drone, "1-1");
}

Formation CraftModel::Animate() const {
    Formation formation;
    for (std::size_t ship = 0; ship < rigs.size(); ++ship) {
        formation.animators[ship] = rigs[ship]->Object().Add<Animator>();
        // The craft's own rig decides for all three, so the drones need the same stages.
        AddStages(*formation.animators[ship], HasFourStages() ? kMostStages : 2);
    }
    return formation;
}

void AddHangarPad(SceneObject& parent, Vec2 at) {
    parent.AddChild("pad", at).Add<Rig>("hangar_pad", "idle");
}

std::vector<Ref<SceneObject>> AddCraftPortraits(SceneObject& parent, Vec2 at, float scale) {
    std::vector<Ref<SceneObject>> portraits;
    for (int craft = 1; craft <= Constants::kPlaneCount; ++craft) {
        // craft1 lands at index 0, so the index is the craft's number less one.
        portraits.emplace_back(skin::Hidden(AddCraftRig(parent, craft, at)))->SetScale(scale);
    }
    return portraits;
}

std::vector<Ref<SceneObject>> AddRankBadges(SceneObject& parent, Vec2 at, float side) {
    std::vector<Ref<SceneObject>> badges;
    for (int rank = 0; rank <= Constants::kMaxRank; ++rank) {
        badges.emplace_back(skin::Hidden(
            skin::Icon(parent, fmt::format("rank{}", rank), fmt::format("icons/rank_{}", rank), at, side)));
    }
    return badges;
}

void AddStatName(SceneObject& parent, std::size_t stat, Vec2 left) {
    // In the order of kStatBarStyles; an index of kStatCount or more makes at() throw.
    constexpr std::array<std::pair<const char*, const char*>, kStatCount> kStats{
        {{"ui/attack", "ATK"}, {"ui/defense", "DEF"}, {"ui/health", "HP"}}};
    skin::Icon(parent, "statIcon", kStats.at(stat).first, left, 26);
    skin::Label(parent, "statName", kStats.at(stat).second, left + Vec2(19, 0),
                {.size = 18, .color = skin::kMuted, .align = Align::Left});
}

}  // namespace morvane::scenes
