// The craft upgrade screen.

#include "core/Constants.h"
#include "menus/hangar/IndexPlaneUpdate.h"
#include "menus/hangar/UIUpgradeBannerControl.h"
#include "menus/hangar/UIUpgradeControl.h"
#include "menus/hangar/UpgradeAnimDisplay.h"
#include "scenes/menu/HangarParts.h"
#include "scenes/menu/MenuStage.h"
#include "ui/Modal.h"

namespace morvane::scenes {
namespace {

// The models and the upgrade burst share this point, so the burst goes off over whichever craft is
// showing.
constexpr Vec2 kCraftAt{0, 66};

// Builds a model for each craft up front and fills three parallel lists. Craft numbers start at 1
// and list places at 0, so craft 3 is entry 2 of `main`, `sp1` and `sp2`. Adding to one list but
// not the others would shift every later craft.
void AddCraft(UIUpgradeControl& screen, SceneObject& body) {
    AddHangarPad(body, kCraftAt - Vec2(0, 130));
    for (int craft = 1; craft <= Constants::kPlaneCount; ++craft) {
        const CraftModel model(body, craft, kCraftAt);
        // The models stand on the same spot, so each main object starts hidden and waits to be
        // switched on.
        SceneObject& main = skin::Hidden(*model.rigs[0]);
        // Only a model with four stages gets this component. Code that looks it up on an entry of
        // `main` has to allow for its absence.
        if (model.HasFourStages()) main.Add<UpgradeAnimDisplay>().animations = model.Animate();
        screen.main.emplace_back(main);
        screen.sp1.emplace_back(model.rigs[1]->Object());
        screen.sp2.emplace_back(model.rigs[2]->Object());
    }
    screen.level1Anim = "1-1";
    screen.level2Anim = "2-2";
    screen.updateAnim = "flash2";
    screen.upgradeExplosion = skin::Burst(body, "upgradeExplosion", "craft_upgrade", kCraftAt);
}

// Lays out one row per stat and stores its parts under the same index in each of the panel's
// arrays. Rows go down in steps of 38 from y 38: stat 0 is at 38, stat 1 at 0 and stat 2 at -38.
void AddStats(UIUpgradeControl& screen, SceneObject& body) {
    SceneObject& panel = skin::Panel(body, "IndexPlaneUpdate", {0, -192}, {456, 136});
    auto& stats = panel.Add<IndexPlaneUpdate>();
    stats.styles = kStatBarStyles;
    for (std::size_t stat = 0; stat < kStatCount; ++stat) {
        const Vec2 barAt{-20, 38 - 38 * static_cast<float>(stat)};
        constexpr Vec2 kBarSize{230, 18};
        AddStatName(panel, stat, {-198, barAt.y});
        stats.indexAdd[stat] = skin::Bar(panel, "indexAdd", barAt, kBarSize, "ui/fill_green");
        // Both bars have the same centre, and this one is 4 smaller each way, 226 by 14, which
        // leaves a rim of 2 around it.
        stats.indexCurrent[stat] =
            skin::Picture(panel, "indexCurrent", "ui/fill_white", barAt, kBarSize - 4.0f);
        stats.indexText[stat] =
            skin::Label(panel, "indexText", "", {152, barAt.y}, {.size = 22, .align = Align::Right});
        // The value ends at x 152 and the gain begins at 160, so the gap of 8 stays the same
        // however many digits either has.
        stats.indexTextAdd[stat] = skin::Label(panel, "indexTextAdd", "", {160, barAt.y},
                                               {.color = skin::kGreen, .align = Align::Left});
    }

    // The icon, caption and number are children of this pill, so switching `bgSpeedAtt` on or off
    // takes all of them along.
    screen.bgSpeedAtt = skin::Picture(body, "bgSpeedAtt", "ui/pill", {128, -106}, {200, 32}).Object();
    skin::Icon(*screen.bgSpeedAtt, "icon", "ui/speed", {-80, 0}, 26);
    skin::Label(*screen.bgSpeedAtt, "caption", "ATK SPEED", {-62, 0},
                {.size = 18, .color = skin::kMuted, .align = Align::Left});
    screen.txtSpeedAtt = skin::Label(*screen.bgSpeedAtt, "txtSpeedAtt", "", {86, 0},
                                     {.color = skin::kGreen, .align = Align::Right});
}

// Makes the strip for an upgrade in progress and the dialog for paying to end the wait. The strip
// belongs to the page, while the dialog goes among the stage's dialogs.
void AddPendingUpgrade(MenuStage& stage, UIUpgradeControl& screen, SceneObject& body) {
    screen.groupWaitUpgrade = skin::Panel(body, "groupWaitUpgrade", {0, -40}, {380, 76}, "ui/panel_gold");
    skin::Icon(*screen.groupWaitUpgrade, "icon", "ui/clock", {-156, 0});
    skin::Label(*screen.groupWaitUpgrade, "caption", "UPGRADING...", {-128, 0},
                {.size = 24, .align = Align::Left});
    skin::PrimaryButton(*screen.groupWaitUpgrade, "btnSkipUpgrade", "SKIP", {116, 0}, {116, 48})
        .clicked.Connect(&screen, &UIUpgradeControl::ClickSkipUpgrade);

    auto skip = skin::Dialog(stage.dialogs, "panelSkipTime", "SKIP THE WAIT",
                             {.size = {400, 220}, .close = skin::Close::Wired});
    // The menu and the screen both refer to this one panel, so either can show or hide it.
    stage.menu.panelSkipTime = screen.panelSkipTime = skip.object;
    skip.close->clicked.Connect(&screen, &UIUpgradeControl::ClickCloseSkip);
    skin::Label(skip.body, "question", "Finish the upgrade now?", {}, {.size = 22});
    Button& pay = skin::PriceButton(skip.footer, "btnCrystalSkip", "ui/crystal", "");
    pay.clicked.Connect(&screen, &UIUpgradeControl::ClickCrystalSkip);
    // The button is built with an empty price; its caption is kept so that the screen can fill in
    // the cost.
    screen.txtCrystalSkip = skin::Caption(pay);
}

// Points from a craft at its best to the boosters.
void AddBoosterBanner(MenuStage& stage, UIUpgradeControl& screen) {
    auto dialog = skin::Dialog(stage.dialogs, "upgradeBanner", "BOOSTERS",
                               {.size = {400, 220}, .close = skin::Close::None});
    screen.upgradeBanner = dialog.object;
    skin::Label(dialog.body, "question", "This craft is at its best.\nUpgrade your boosters?", {},
                {.size = 22, .width = 360, .lines = 2});
    auto& banner = dialog.object.Add<UIUpgradeBannerControl>();
    Button& no = skin::Button(dialog.footer, "bannerNo", "NO");
    // Neither button is connected here. They are handed to the banner component, which has them to
    // work with.
    banner.no = no;
    banner.yes = skin::PrimaryButton(dialog.footer, "bannerYes", "YES");
    // The dialog has no close button, so going back clicks NO and runs whatever is connected to
    // it.
    dialog.object.Get<Modal>().back = {&no, &Button::Click};
    // `panelInfo` is read while the screen is being built, so it has to be set in the menu before
    // AddUpgradeScreen runs.
    banner.showItemPanel = stage.menu.panelInfo;
}

}  // namespace

// Builds the page first, since the other helpers need its body or the component on it. The page
// and its back button are passed to the menu, which this function leaves to handle them.
void AddUpgradeScreen(MenuStage& stage) {
    auto page =
        skin::Page(stage.pages, "LastUpgradeCanvas", "UPGRADE", skin::Close::Wired, "hangar/backdrop");
    stage.menu.LastUpgradeCanvas = page.object;
    stage.menu.back = page.back;
    auto& screen = page.object.Add<UIUpgradeControl>();

    // `btnYes` is the cart button at the top of the page. The YES of the booster dialog is a
    // different one, held by the banner.
    screen.btnYes = skin::IconButton(page.body, "btnUpgradeShop", "ui/cart", {206, 314});
    skin::Ambience(page.body, "hangar_motes");
    screen.txtName = skin::Label(page.body, "txtName", "", {0, 256}, {.size = 32, .width = 400});
    screen.txtLevel = skin::Label(page.body, "txtLevel", "", {0, 220}, {.size = 24, .color = skin::kCyan});
    AddCraft(screen, page.body);
    AddStats(screen, page.body);

    constexpr Vec2 kPriceSize{190, 62};
    screen.level = skin::Label(page.body, "level", "", {0, -287}, {.size = 24, .color = skin::kGold});
    // The two price buttons mirror each other about the middle. At x 122 and 190 wide, their inner
    // edges are at 27 and -27, which leaves 54 for the word between them.
    screen.upgradeGold = skin::PriceButton(page.body, "upgradeGold", "ui/gold", "", {-122, -346}, kPriceSize);
    screen.upgradeCrystal = skin::PriceButton(page.body, "upgradeCrystal", "ui/crystal", "", {122, -346},
                                              kPriceSize, "ui/button_blue");
    screen.costGold = skin::Caption(*screen.upgradeGold);
    screen.costCrystal = skin::Caption(*screen.upgradeCrystal);
    skin::Label(page.body, "or", "OR", {0, -346}, {.color = skin::kMuted});
    AddPendingUpgrade(stage, screen, page.body);
    AddBoosterBanner(stage, screen);
}

}  // namespace morvane::scenes
