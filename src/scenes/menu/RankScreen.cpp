// The rank screen.

#include <fmt/format.h>

#include "battle/effects/SoundCue.h"
#include "menus/hangar/UpgradeRankController.h"
#include "scenes/menu/HangarParts.h"
#include "scenes/menu/MenuStage.h"

namespace morvane::scenes {
namespace {

// The shared centre of the halo, the craft portraits and the upgrade burst, which keeps the three
// aligned.
constexpr Vec2 kCraftAt{0, 122};

// Adds the rank tabs and, for each, the text of its skill. The texts all lie in the same place,
// and listContentRank runs parallel to listButtonTab, so a tab's index also finds its text.
void AddSkills(UpgradeRankController& screen, SceneObject& body) {
    screen.listButtonTab =
        skin::Tabs(body, "rankTab", {"RANK C", "RANK B", "RANK A", "RANK S"}, {0, -122}, 440);
    SceneObject& panel = skin::Panel(body, "skills", {0, -192}, {456, 100});
    for (std::size_t tab = 0; tab < screen.listButtonTab.size(); ++tab) {
        Text& skill = skin::Label(panel, "skill", "", {36, 0}, {.width = 340, .lines = 3});
        // The badge is a child of its text and is shown or hidden with it. Its offset counts from
        // the text's centre: 36 - 216 puts it at -180 in the panel. Tab 0 takes icons/rank_1.
        skin::Icon(skill.Object(), "badge", fmt::format("icons/rank_{}", tab + 1), {-216, 0}, 64);
        screen.listContentRank.emplace_back(skill);
    }
    // The screen picks the next rank's tab. At the highest rank there is none, and this choice stands.
    screen.ClickTabRank(static_cast<int>(screen.listButtonTab.size()) - 1);
}

}  // namespace

// Builds the page and fills the fields of its UpgradeRankController. Texts that depend on the
// craft start empty.
void AddRankScreen(MenuStage& stage) {
    auto page = skin::Page(stage.pages, "panelUpgradeRank", "RANK", skin::Close::Wired);
    stage.menu.panelUpgradeRank = page.object;
    auto& screen = page.object.Add<UpgradeRankController>();
    screen.btnClose = page.back;

    skin::Halo(page.body, kCraftAt, 380, skin::kBlue);
    screen.txtName = skin::Label(page.body, "txtName", "", {0, 260}, {.size = 32, .width = 400});
    screen.listPlane = AddCraftPortraits(page.body, kCraftAt, 0.85f);
    screen.listRank = AddRankBadges(page.body, {-168, 176}, 96);
    screen.fxUpgradeRank = skin::Burst(page.body, "fxUpgradeRank", "upgrade_burst", kCraftAt);
    // The cue sits on the burst's own object, which ties the sound to the effect.
    screen.fxUpgradeRank->Add<SoundCue>("rank_up");

    SceneObject& progress = skin::Panel(page.body, "progress", {0, -54}, {456, 64}, "ui/panel_dark");
    screen.txtUpgradeTier = skin::Label(progress, "txtUpgradeTier", "", {-208, 0},
                                        {.size = 24, .color = skin::kCyan, .align = Align::Left});
    screen.txtNumberCard = skin::Counter(progress, "txtNumberCard", "ui/card", {136, 0}, 156);
    AddSkills(screen, page.body);
    screen.txtGetInStage = skin::Label(page.body, "txtGetInStage", "", {0, -272},
                                       {.size = 17, .color = skin::kMuted, .width = 440, .lines = 2});

    constexpr Vec2 kSize{200, 62};
    SceneObject& actions = skin::Row(page.body, "actions", {0, -346}, 20);
    screen.btnBuyCard = skin::Button(actions, "btnBuyCard", "GET CARDS", {}, kSize);
    screen.btnUpgrade = skin::PrimaryButton(actions, "btnUpgradeRank", "", {}, kSize);
    screen.txtUpgrade = skin::Caption(*screen.btnUpgrade);
    // Two faces kept ready for the controller, so that it can change the look without knowing the
    // skin's file names.
    screen.spriteEnough = "ui/button_amber";
    screen.spriteNotEnough = "ui/button_grey";
    // Stands in the same row as the buttons. Two buttons of 200 with a gap of 20 take 420, and
    // this text would add another 420, so it is laid out to replace them, not to join them.
    screen.be =
        skin::Label(actions, "be", "TOP RANK REACHED", {}, {.size = 30, .color = skin::kGold, .width = 400})
            .Object();
}

}  // namespace morvane::scenes
