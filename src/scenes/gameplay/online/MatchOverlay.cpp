/*
 * Fits an online match over the ordinary battle screen. AddMatchOverlay creates the
 * PlayonlineControl and its HUD group first, since the scoreboard and the clock hang on that
 * group; the other steps fill in the control's references. Some of these point at new objects,
 * others at texts and buttons that the header already owns. No scoreboard row is made here: the
 * control gets Entry as the template for them.
 */
#include "scenes/gameplay/online/MatchOverlay.h"

#include "battle/GamePlayEventListener.h"
#include "battle/UITextControl.h"
#include "battle/effects/SoundCue.h"
#include "online/OnlineManager.h"
#include "online/PlayonlineControl.h"
#include "platform/animation/Rig.h"
#include "scenes/online/MatchRows.h"

namespace morvane::scenes {
namespace {

constexpr Vec2 kEntrySize{118.0f, 44.0f};
constexpr int kEntriesInView = 4;

SceneObject& Entry(SceneObject& container) {
    SceneObject& slot = container.AddChild("entry");
    slot.Add<Rect>(kEntrySize, anchor::kLeft);
    auto& entry = slot.Add<ItemOnlineControl>();

    // The plate is 3 narrower than its slot, which leaves a gap between neighbours while wItem
    // still counts the full 118.
    const Vec2 plateSize = kEntrySize - Vec2(3, 0);
    skin::Picture(slot, "plate", "ui/row", {}, plateSize).SetAlpha(0.7f);
    AddPortrait(entry, slot, plateSize, {-36, 0}, 32);
    // AddPortrait has to run before this, as entry.avatar is read here. The veil covers the
    // avatar's 32 by 32 and carries the skull as its child, so imgdie switches both.
    entry.imgdie = skin::Picture(entry.avatar->Object(), "imgdie", "ui/white", {}, Vec2(32)).Object();
    entry.imgdie->Get<Image>().color = skin::kDim;
    skin::Icon(*entry.imgdie, "mark", "ui/skull", {}, 26);
    entry.place = AddPlaceBadge(slot, {-48, -11}, 22);
    entry.place.txtidx->color = skin::kText;
    entry.name = skin::Label(slot, "name", "", {-15, 9}, {.size = 15, .align = Align::Left, .width = 69});
    entry.score = skin::Label(slot, "score", "", {-15, -9},
                              {.size = 16, .color = skin::kGold, .align = Align::Left, .width = 69});
    return slot;
}

void AddScoreboard(PlayonlineControl& online) {
    // Two players give a view 236 wide; ten give 472, room for four entries, and the rest are
    // reached by scrolling sideways.
    const int inView = std::min(OnlineManager::getInstance().NumPlayer, kEntriesInView);
    const Vec2 size(kEntrySize.x * static_cast<float>(inView), kEntrySize.y);
    auto& view = skin::Group(*online.ponline, "scoreboard", {0, 298}, size).Add<ScrollView>();
    view.horizontal = true;
    view.vertical = false;
    view.content = online.container = view.Object().AddChild("container");
    // Anchor and pivot are both on the left, so a container that is made wider grows to the right.
    online.container->Add<Rect>(size, anchor::kLeft, anchor::kLeft);
    online.rowTemplate = Entry;
    online.wItem = kEntrySize.x;
}

// The clock takes the score's place, and the score that of the level's number.
void RearrangeHeader(PlayonlineControl& online, const BattleStage& stage) {
    SceneObject& top = *stage.controller->TopCanvas;
    online.tTime = skin::Label(*online.ponline, "tTime", "", {0, 375}, {.size = 32, .color = skin::kCyan});
    // These are the header's own texts, not copies, so whatever is written through either control
    // lands on the same labels.
    online.tscores = stage.header->scoreTxt;
    online.hit2 = stage.header->mGoldGetInGame;
    online.hit1 = stage.header->hitTxt;
    // Found by name and read again for the last place below, so the button has to keep this name.
    online.btpause = top.Find("btpause");

    online.pos4online = top.AddChild("pos4online");
    // The places are empty rectangles that all bear the same name, so only their order tells them
    // apart. The last one records where the pause button stands at this moment.
    const auto place = [&](Vec2 at, Vec2 size, Vec2 pivot) {
        online.pos4online->AddChild("place", at).Add<Rect>(size, anchor::kCentre, pivot);
    };
    place({-227, 21}, {136, 32}, anchor::kLeft);
    place({128, 16}, {56, 29}, anchor::kLeft);
    place({-78, -12}, {60, 29}, anchor::kLeft);
    place(online.btpause->LocalPosition(), online.btpause->Get<Rect>().Size(), anchor::kCentre);
}

// It lies beneath the header, whose pause button remains the way out.
void AddOutPanel(PlayonlineControl& online, SceneObject& layer) {
    Image& dark = skin::Picture(layer, "pndark", {}, {}, kScreenSize);
    dark.color = skin::kDim.WithAlpha(0.6f);
    // The banner, avatar and hint all hang below pndark, so this one object shows or hides the
    // whole panel.
    online.pndark = skin::Hidden(dark);

    SceneObject& banner = skin::Group(*online.pndark, "skeletonAnim", {0, 30});
    online.skeletonAnim = banner.Add<Rig>("banner_lose");
    online.Anim1 = "enter";
    online.Anim2 = "loop";
    banner.Add<SoundCue>("lose");
    skin::Label(banner, "words", "SHOT DOWN", {}, {.size = 44});
    online.mImgAvatar = Portrait(banner, "mImgAvatar", {0, -186}, 72);
    skin::Label(banner, "hint", "Your score stands until the match ends.", {0, -104}, {.size = 22});
}

}  // namespace

void AddMatchOverlay(BattleStage& stage) {
    // The control sits on an object of its own under the root, so hiding ponline doesn't hide it
    // as well.
    auto& online = stage.root->AddChild("onlineMatch").Add<PlayonlineControl>();
    online.ponline = skin::Group(*stage.hudLayer, "ponline");
    AddScoreboard(online);
    RearrangeHeader(online, stage);
    AddOutPanel(online, *stage.bannerLayer);
    online.itemButtons = stage.controller->RightCanvas;
    online.result = AddMatchResult(*stage.popupLayer);
}

}  // namespace morvane::scenes
