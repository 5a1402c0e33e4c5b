// The page of the two card chests, and the show of opening one.

#include "platform/animation/Rig.h"
#include "rewards/cards/BoxController.h"
#include "rewards/cards/ChestReveal.h"
#include "scenes/menu/MenuStage.h"
#include "scenes/rewards/RewardLooks.h"
#include "scenes/rewards/RewardPanels.h"
#include "scenes/shared/Entrances.h"
#include "scenes/shared/FleetPictures.h"
#include "scenes/tutorial/Translated.h"
#include "ui/Modal.h"

namespace morvane::scenes {
namespace {

// Indexed by the box kind, so the order has to match TypeBox. The same string names the scene
// object and its rig.
constexpr std::array kRigs{"chest_common", "chest_rare"};

SceneObject& AddChestRig(SceneObject& parent, int kind, Vec2 at, float scale) {
    SceneObject& chest = parent.AddChild(kRigs[kind], at);
    chest.Add<Rig>(kRigs[kind], "idle");
    chest.SetScale(scale);
    return chest;
}

// Builds one chest's card and files its widgets in the controller under the chest's kind. The
// cards are 260 high and centred at 142 and -132, so the common one ends at 12, the rare one
// starts at -2, and 14 units stay free between them.
void AddChest(SceneObject& body, BoxController& box, int kind) {
    const bool rare = kind == TypeBox::RARE;
    SceneObject& card = skin::Panel(body, rare ? "rareChest" : "commonChest", {0, rare ? -132 : 142},
                                    {454, 260}, rare ? "ui/panel_gold" : "ui/panel");
    AddChestRig(card, kind, {-122, 16}, 1.1f);
    if (rare) skin::Ambience(card, "twinkle", {-122, 16});
    box.txtName[kind] = skin::Label(card, "txtName", "", {96, 92},
                                    {.size = 28, .color = rare ? skin::kGold : skin::kCyan, .width = 220});
    box.txtDescription[kind] =
        skin::Label(card, "txtDescription", "", {96, 18}, {.size = 18, .width = 216, .lines = 4});

    box.txtTime[kind] = skin::Label(card, "txtTime", "", {-122, -98}, {.size = 22, .color = skin::kGold});
    // The caption is a child of the time text, so it moves and hides along with it.
    skin::Label(box.txtTime[kind]->Object(), "caption", "FREE AGAIN IN", {0, 24},
                {.size = 15, .color = skin::kMuted});

    Button& open =
        skin::Button(card, rare ? "btnGetRare" : "btnGetCommon", "", {96, -82}, {196, 58}, "ui/button_green");
    // The button has two faces at nearly the same spot: a price with a crystal, or OPEN FREE. The
    // crystal is a child of the price, so hiding the price hides it too.
    box.txtCost[kind] = skin::Label(open.Object(), "txtCost", "", {18, 1}, {.size = 26});
    skin::Icon(box.txtCost[kind]->Object(), "icon", "ui/crystal", {-44, 0}, 36);
    SceneObject& free = skin::Label(open.Object(), "txtOpen", "OPEN FREE", {0, 1}, {.size = 26}).Object();
    Throbs(free);
    (rare ? box.btnGetRare : box.btnGetCommon) = open;
    (rare ? box.txtOpenRare : box.txtOpenCommon) = free;
}

// One overlay serves both chests. The controller gets the texts and the card's picture, while
// ChestReveal gets the parts of the show; the two meet through the opened signal.
void AddReveal(SceneObject& layer, BoxController& box) {
    constexpr Vec2 kChestAt{0, -170};
    const auto [overlay, content] = skin::Overlay(layer, "panelReward");
    overlay.Get<Image>().color.a = 0.94f;
    // Going back counts as accepting the reward, so the controller hears of it on this way out
    // too.
    overlay.Get<Modal>().back = {&box, &BoxController::ClickAccept};
    box.panelReward = overlay;
    box.txtTitleReward =
        skin::Label(content, "txtTitleReward", "", {0, 300}, {.size = 46, .color = skin::kGold});

    auto& reveal = overlay.Add<ChestReveal>();
    box.opened.Connect(&reveal, &ChestReveal::Play);
    // Both rigs stand on the same spot and are appended in the order of kRigs, so a kind can serve
    // as the index into this list as well.
    for (const int kind : {TypeBox::COMMON, TypeBox::RARE}) {
        reveal.chests.emplace_back(AddChestRig(content, kind, kChestAt, 1.3f));
    }
    reveal.burst = skin::Burst(content, "burst", "chest_burst", kChestAt);

    box.panelRewardSingle = skin::Group(content, "panelRewardSingle");
    // The card and its captions are separate groups, so that the one can move without the other.
    reveal.card = skin::Group(*box.panelRewardSingle, "card", {0, 130});
    skin::Halo(*reveal.card, {}, 420);
    box.imgCard = skin::Picture(*reveal.card, "imgCard", "fleet/card1", {}, {156, 208});
    reveal.captions = skin::Group(*box.panelRewardSingle, "captions", {0, -10});
    PopsIn(*reveal.captions);
    box.txtNameCard = skin::Label(*reveal.captions, "txtNameCard", "", {}, {.size = 32, .width = 400});
    SceneObject& count = skin::Picture(*reveal.captions, "count", "ui/round_amber", {78, 56}).Object();
    box.txtNumberCard = skin::Label(count, "txtNumberCard", "", {0, 1}, {.size = 30, .width = 52});
    box.btnAccept = skin::PrimaryButton(content, "btnAccept", "COLLECT", {0, -320}, {210, 62});
}

}  // namespace

void AddChests(MenuStage& stage) {
    auto page = skin::Page(stage.pages, "boxPanel", "CHESTS", skin::Close::Wired);
    stage.menu.boxPanel = page.object;
    auto& box = page.object.Add<BoxController>();
    box.btnClose = page.back;
    box.listSpriteCard = CraftCards();
    AddChest(page.body, box, TypeBox::COMMON);
    AddChest(page.body, box, TypeBox::RARE);
    skin::Panel(page.body, "blurbPlate", {0, -326}, {454, 104}, "ui/panel_dark");
    Translated(skin::Label(page.body, "blurb",
                           "Elite chests hold far more craft cards.\nOpen one when you need more power!",
                           {0, -326}, {.size = 19, .width = 440, .lines = 4}),
               TextId::EliteChests);
    // The reveal goes to the dialogs layer and not into the page, but reports to the same
    // controller.
    AddReveal(stage.dialogs, box);
}

}  // namespace morvane::scenes
