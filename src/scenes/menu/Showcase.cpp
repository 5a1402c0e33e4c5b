// The craft view: the carousel, the current craft's name, rank and stats, and its lock.

#include "battle/effects/SoundCue.h"
#include "core/Constants.h"
#include "core/Fleet.h"
#include "menus/hangar/IndexPlane.h"
#include "menus/hangar/NewPlanePromotion.h"
#include "menus/hangar/PlaneDetailControl.h"
#include "menus/hangar/ScrollSnapRect.h"
#include "menus/hangar/ShowCanvas.h"
#include "menus/hangar/ShowPlaneAnim.h"
#include "scenes/menu/HangarParts.h"
#include "scenes/menu/MenuStage.h"
#include "scenes/shared/FleetPictures.h"
#include "ui/effects/EffEntrances.h"

namespace morvane::scenes {
namespace {

// The craft's centre on the canvas. The carousel, lock and unlocking burst are placed by it, and
// the hangar pad lies 130 below.
constexpr Vec2 kCraftAt{0, 66};
// Hints at the finest craft only once the player has found their feet.
constexpr int kPromotionFromLevel = 8;

// Eases the object's scale from `fromScale` over 0.3 seconds. A value below 1 makes it grow into
// place, as the craft's name does from 0.7; one above 1 makes it drop down to size, as the lock
// does from 1.8.
void Bounces(SceneObject& object, float fromScale) {
    auto& pop = object.Add<EffImgScale>();
    pop.mScaleFrom = fromScale;
    pop.mTimeAni = 0.3f;
    pop.mType = Ease::OutBack;
}

// The button belongs to the 56 by 76 group, so the area to press does not depend on the size of
// the arrow's picture.
Button& Arrow(SceneObject& parent, std::string name, Sprite sprite, float x) {
    SceneObject& object = skin::Group(parent, std::move(name), {x, -8}, {56, 76});
    skin::Picture(object, "arrow", sprite);
    return object.Add<Button>();
}

// Builds a page for each craft, then the snapping and its arrows. Crafts count from 1 but the
// menu's lists from 0: craft 3 has page3 and id 3, and its rigs are at index 2 if the lists were
// empty before. The three lists get an entry for every craft, which keeps their indices in step.
void AddCarousel(MenuEventListener& menu, SceneObject& canvas) {
    AddHangarPad(canvas, kCraftAt - Vec2(0, 130));
    auto& view = skin::Group(canvas, "planeScroller", kCraftAt, {kScreenSize.x, 380}).Add<ScrollView>();
    view.horizontal = true;
    view.vertical = false;
    view.content = skin::Group(view.Object(), "content");
    for (int craft = 1; craft <= Constants::kPlaneCount; ++craft) {
        // Pages start hidden; each carries its own ShowPlaneAnim, set up with the craft's number
        // and skeletons.
        SceneObject& page = skin::Hidden(view.content->AddChild(fmt::format("page{}", craft)));
        const CraftModel model(page, craft, {});
        ShowPlaneAnim& show = model.HasFourStages() ? page.Add<ShowPlane4Anim>() : page.Add<ShowPlaneAnim>();
        show.id = craft;
        show.skeletons = model.Animate();
        menu.skeletonMain.push_back(model.rigs[0]);
        menu.skeletonSP1.push_back(model.rigs[1]);
        menu.skeletonSP2.push_back(model.rigs[2]);
    }
    menu.planeScroller = view.Object().Add<ScrollSnapRect>();
    menu.planeScroller->prevButton = Arrow(canvas, "prevButton", "ui/arrow_left", -210);
    menu.planeScroller->nextButton = Arrow(canvas, "nextButton", "ui/arrow_right", 210);
}

// Fills the name plate and the rank button below it. Pressing anywhere on that button calls the
// menu's ClickUpRank; the badges, card count and arrow are its children.
void AddNameAndRank(MenuEventListener& menu, SceneObject& canvas) {
    SceneObject& plate = skin::Picture(canvas, "namePlate", "ui/title_bar", {0, 312}, {324, 48}).Object();
    menu.txtNamePlane = skin::Label(plate, "NamePlane", "", {0, 1}, {.size = 27, .width = 264});
    Bounces(menu.txtNamePlane->Object(), 0.7f);

    Button& button = skin::Pressable(skin::Picture(canvas, "btnRank", "ui/row", {0, 258}, {220, 52}));
    button.clicked.Connect(&menu, &MenuEventListener::ClickUpRank);
    menu.listRank = AddRankBadges(button.Object(), {-104, 0}, 62);
    // The highest rank has no card count; these words take its place.
    skin::Label(*menu.listRank.back(), "topRank", "TOP RANK", {108, 0}, {.color = skin::kGold});

    // Groups the card's icon, tier and count so that one switch hides them all.
    menu.cardRequire = skin::Group(button.Object(), "cardRequire");
    menu.imgCard = skin::Icon(*menu.cardRequire, "imgCard", {}, {-44, 0}, 42);
    menu.listSpriteCard = CraftCards();
    menu.txtTier =
        skin::Label(*menu.cardRequire, "txtTier", "", {24, 11}, {.size = 15, .color = skin::kMuted});
    menu.txtCardRequire = skin::Label(*menu.cardRequire, "txtCardRequire", "", {24, -9}, {.size = 20});
    skin::Icon(button.Object(), "more", "ui/next", {94, 0}, 20).color = skin::kCyan;
}

// Builds the lock, the burst for unlocking, and the ways to pay. Here menu.unlockgems and
// menu.buyBtn hold glows, while the buttons themselves are menu.unlockgems_f and menu.buyPlane. Of
// the three buttons, the gold one alone is connected in this function.
void AddLock(MenuEventListener& menu, SceneObject& canvas) {
    menu.lockPlane = skin::Icon(canvas, "lockPlane", "ui/lock", kCraftAt + Vec2(0, 14), 72).Object();
    Bounces(*menu.lockPlane, 1.8f);
    menu.fxUnlock = skin::Burst(canvas, "fxUnlock", "reward_burst", kCraftAt);
    menu.fxUnlock->Add<SoundCue>("unlock");

    // The hub places the card button itself, 209 below this group's centre.
    SceneObject& offers = skin::Group(canvas, "unlockOffers", {0, 135});
    constexpr Vec2 kSize{160, 50};
    // The return type is spelled out because a plain lambda would deduce a SceneObject by value
    // instead of a reference. The glows are made before the buttons so that they lie behind them.
    const auto glow = [&offers](std::string name, Vec2 at, Color color) -> SceneObject& {
        Image& image = skin::Picture(offers, std::move(name), "ui/glow", at, {240, 120});
        image.color = color.WithAlpha(0.5f);
        return image.Object();
    };
    menu.unlockgems = glow("unlockgems", {-105, -209}, skin::kCyan);
    menu.buyBtn = glow("buyBtn", {}, skin::kAmber);
    // The gem button stands at the glow's own offset. Within the group at 135, -209 comes to -74
    // on the canvas.
    menu.unlockgems_f = skin::PriceButton(offers, "unlockgems_f", "ui/crystal", "", {-105, -209}, kSize);
    menu.txtCostGems = skin::Caption(*menu.unlockgems_f);
    // Starts at the group's centre, as its glow does, until the hub places it.
    menu.buyPlane = skin::PriceButton(offers, "buyPlane", "ui/card", "", {}, kSize);
    menu.costPlane = skin::Caption(*menu.buyPlane);
    menu.btnUnlockGold = skin::PriceButton(offers, "btnUnlockGold", "ui/gold", "", {0, -153}, kSize);
    menu.btnUnlockGold->clicked.Connect(&menu, &MenuEventListener::ShowConfirmPlane);
    menu.txtCostGold = skin::Caption(*menu.btnUnlockGold);
}

// Builds the dialog of a craft's portrait, stats and story, and returns its controller so that the
// caller can connect the button that opens it. The title, values and story start empty.
PlaneDetailControl& AddDetailDialog(SceneObject& dialogs) {
    auto dialog = skin::Dialog(dialogs, "planeDetail", "",
                               {.size = {440, 400}, .close = skin::Close::Wired, .footer = false});
    auto& detail = dialog.object.Add<PlaneDetailControl>();
    dialog.close->clicked.Connect(&detail, &PlaneDetailControl::clickClose);
    detail.nametitle = dialog.title;
    skin::Icon(dialog.body, "glow", "ui/glow", {-112, 70}, 220).color = skin::kBlue.WithAlpha(0.5f);
    detail.planes = AddCraftPortraits(dialog.body, {-112, 76}, 0.68f);
    for (std::size_t stat = 0; stat < kStatCount; ++stat) {
        // Each stat takes 62: the first name stands at 144 and the second at 82, with the value 27
        // below its name.
        const float y = 144 - 62 * static_cast<float>(stat);
        AddStatName(dialog.body, stat, {12, y});
        detail.indexText[stat] = skin::Label(dialog.body, "indexText", "", {0, y - 27},
                                             {.size = 22, .align = Align::Left, .width = 196});
    }
    SceneObject& well = skin::Panel(dialog.body, "story", {0, -110}, {400, 116}, "ui/panel_dark");
    detail.txtdes = skin::Label(well, "txtdes", "", {}, {.size = 19, .width = 372, .lines = 4});
    return detail;
}

// The panel goes on the hub's layer, not on the canvas that holds the craft, and its detail dialog
// goes on the dialogs' layer.
void AddStats(MenuStage& stage) {
    MenuEventListener& menu = stage.menu;
    SceneObject& panel = skin::Panel(stage.hub, "IndexPlane", {0, -168}, {456, 116});
    auto& stats = panel.Add<IndexPlane>();
    stats.styles = kStatBarStyles;
    for (std::size_t stat = 0; stat < kStatCount; ++stat) {
        // Lines stand 32 apart, from 32 downwards. Name, bar and value of a stat share the same
        // height and the same index.
        const float y = 32 - 32 * static_cast<float>(stat);
        AddStatName(panel, stat, {-198, y});
        stats.indexCurrent[stat] = skin::Bar(panel, "indexCurrent", {-62, y}, {150, 16}, "ui/fill_white");
        stats.indexText[stat] = skin::Label(panel, "indexText", "", {62, y}, {.align = Align::Right});
    }
    // No handler is connected here: the menu receives the button and its face. The details button
    // below it is connected at once, to the dialog built for it.
    menu.upgrade = skin::Button(panel, "upgrade", "UPGRADE", {143, 24}, {136, 46}, "ui/button_green");
    menu.imgUpgrade = skin::Face(*menu.upgrade);
    skin::Button(panel, "btnDetail", "DETAILS", {143, -25}, {136, 44})
        .clicked.Connect(&AddDetailDialog(stage.dialogs), &PlaneDetailControl::clickDetail);
}

void AddPromotion(SceneObject& canvas) {
    // Craft numbers start at 1 and the lock's index at 0, hence the subtraction. A stored 0 counts
    // as not owned.
    const auto lacks = [](int craft) { return Constants::GetLockPlane(craft - 1) == 0; };
    Button& banner =
        skin::Pressable(skin::Picture(canvas, "promotion", "ui/panel_gold", {0, 202}, {220, 52}));
    auto& promotion = banner.Object().Add<NewPlanePromotion>();
    banner.clicked.Connect(&promotion, &NewPlanePromotion::GotoPlane);
    promotion.renderer = skin::Icon(banner.Object(), "renderer", {}, {-80, 0}, 60);
    promotion.phoenixPlaneBanner = "fleet/craft11_4";
    promotion.DarkBusterPlaneBanner = "fleet/craft12_4";
    skin::Label(banner.Object(), "caption", "NEW CRAFT!", {8, 0}, {.color = skin::kGold});
    // A button within the banner's own button, with a different handler. At 86 and 48 wide it
    // spans 62 to 110, flush with the right edge of the 220 wide banner.
    SceneObject& close = skin::Group(banner.Object(), "promotionClose", {86, 0}, {48, 52});
    skin::Icon(close, "glyph", "ui/close", {}, 20);
    close.Add<Button>().clicked.Connect(&promotion, &NewPlanePromotion::ClickClose);
    // Decided once, as the menu is built. At level 7 the banner is off whatever the player owns;
    // from level 8 it shows if at least one of the two crafts is lacking.
    banner.Object().SetActive(Constants::GetLevelCompleted() >= kPromotionFromLevel &&
                              (lacks(kPhoenixCraft) || lacks(kDarkBusterCraft)));
}

}  // namespace

// Needs the menu's showCanvas to exist. The carousel is added first, so that the name, lock,
// offers and banner lie in front of the craft.
void AddShowcase(MenuStage& stage) {
    SceneObject& canvas = *stage.menu.showCanvas;
    canvas.Add<ShowCanvas>();
    AddCarousel(stage.menu, canvas);
    AddNameAndRank(stage.menu, canvas);
    AddLock(stage.menu, canvas);
    AddPromotion(canvas);
    AddStats(stage);
}

}  // namespace morvane::scenes
