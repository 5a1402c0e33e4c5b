/*
 * Builds the messages that appear across the battle: the quest list, the "READY" banner and the
 * two endings. Each banner is returned hidden, and the QuestController or stage.endings receives
 * it to show later. The stage's root, banner layer and endings must exist beforehand.
 */
#include "scenes/gameplay/interface/BattleInterface.h"

#include <fmt/core.h>

#include "battle/BattleMode.h"
#include "battle/CameraControl.h"
#include "battle/effects/SoundCue.h"
#include "battle/results/QuestController.h"
#include "platform/animation/Rig.h"
#include "scenes/shared/Entrances.h"
#include "ui/skin/Skin.h"

namespace morvane::scenes {
namespace {

constexpr int kQuestSlots = 4;

SceneObject& Banner(SceneObject& layer, std::string name, std::string_view rig, std::string_view words,
                    std::string_view sound) {
    SceneObject& banner = skin::Group(layer, std::move(name), {0, 30});
    banner.Add<Rig>(rig).Play("enter", "loop");
    banner.Add<SoundCue>(sound);
    PopsIn(skin::Label(banner, "words", words, {}, {.size = 44, .width = 340}).Object(), 2.2f);
    return skin::Hidden(banner);
}

void AddQuestLines(QuestController& quests, SceneObject& layer) {
    // The tutorial has no header, and its first hint needs the room below.
    SceneObject& list = skin::Column(layer, "lineTextQuest", {0, IsTutorialLevel() ? 368 : 200}, 6);
    SlidesIn(list, {-480, 0});
    ShowsFor(list, 3.0f, 0.3f);
    quests.lineTextQuest = list;

    // The slots are named from 1 but stored from 0, so "line1" is line[0] and its text is
    // textQuest[0]. Both lists must grow together to stay matched. A line starts empty and hidden,
    // so unused slots don't show.
    for (int slot = 1; slot <= kQuestSlots; ++slot) {
        SceneObject& line =
            skin::Picture(list, fmt::format("line{}", slot), "ui/row", {}, {420, 42}).Object();
        skin::Icon(line, "icon", "ui/trophy", {-184, 0}, 28);
        quests.textQuest.emplace_back(
            skin::Label(line, "textQuest", "", {-162, 0}, {.size = 19, .align = Align::Left, .width = 360}));
        quests.line.emplace_back(skin::Hidden(line));
    }
}

}  // namespace

void AddBanners(BattleStage& stage) {
    SceneObject& layer = *stage.bannerLayer;
    auto& quests = stage.root->AddChild("quests").Add<QuestController>();
    AddQuestLines(quests, layer);

    quests.ready = Banner(layer, "ready", "banner_ready", "READY", "ready");
    // Only this banner is given a time to show; the two endings get none here.
    ShowsFor(*quests.ready, 2.0f, 0.3f);

    stage.endings->missionComplete =
        Banner(layer, "missionComplete", "banner_win", "MISSION COMPLETE", "win");
    stage.endings->missionLose = Banner(layer, "missionLose", "banner_lose", "MISSION FAILED", "lose");
}

}  // namespace morvane::scenes
