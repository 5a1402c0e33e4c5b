/*
 * Builds what the tutorial battle shows over the game: praise, hint popups and pointing hands. The
 * pieces start hidden and are stored in TutorialManager's lists at the indices that class names,
 * so the script can show them by number. The hints must be built before the hands, because the
 * drag hand is attached to the steering hint's popup.
 */
#include "scenes/tutorial/BattleHints.h"

#include <fmt/core.h>

#include "battle/GamePlayEventListener.h"
#include "battle/effects/SoundCue.h"
#include "scenes/shared/Entrances.h"
#include "scenes/tutorial/Guide.h"
#include "scenes/tutorial/Translated.h"
#include "tutorial/HintHand.h"
#include "tutorial/PopupTutorial.h"
#include "tutorial/TutorialManager.h"
#include "ui/skin/Skin.h"

namespace morvane::scenes {
namespace {

using Script = TutorialManager;

constexpr float kShade = 0.5f;
// Room for the OK button, which is 48 high. AddGuide adds it to the box and lifts the words by
// half of it.
constexpr float kOkRoom = 54.0f;

// The box's height comes from `lines` and not from the text, so a longer text, or a longer
// translation, needs a higher count.
struct HintText {
    TextId id;
    std::string_view english;
    int lines;
    bool hasOk;
};

// AddHint looks hints up by position, so the order has to follow the hint constants of
// TutorialManager. If an entry were missing, the array would still compile, with an empty hint at
// its end.
constexpr std::array<HintText, Script::kHints> kHints{{
    {TextId::Steering,
     "Welcome aboard, Captain!\n<color=#7ff3ff>Drag anywhere</color> to steer. Your guns fire by themselves. "
     "Shoot the marked targets, then collect the gold.",
     4, true},
    {TextId::Meteors,
     "<color=#ff4d6a>DANGER!</color> A meteor field lies ahead.\nYour guns are boosted, and a "
     "<color=#7ff3ff>wingman</color> is here to help. Blast your way through!",
     3, true},
    {TextId::Missiles,
     "Very good!\nNow for something heavier. Tap the <color=#7ff3ff>missile button</color> to fire a "
     "barrage.",
     3, false},
    {TextId::Crew,
     "Your support crew can fight beside you.\nTap the <color=#7ff3ff>crew button</color> to call it.", 3,
     true},
    {TextId::Boss,
     "<color=#ff4d6a>DANGER!</color> A heavily armed boss!\nUse everything you have: "
     "<color=#7ff3ff>missiles, crew and shield</color>. Take its wings first.",
     3, true},
    {TextId::Farewell,
     "Training complete, Captain!\n<color=#7ff3ff>Upgrade your craft</color> for more power, destroy every "
     "enemy and save the galaxy!",
     3, false},
}};

// Index must be below kHints, or `at` throws. PopupTutorial is added just to hints with an OK
// button, so code that asks a popup for it relies on hasOk.
SceneObject& AddHint(SceneObject& parent, int index) {
    const HintText& hint = kHints.at(static_cast<std::size_t>(index));
    SceneObject& popup = skin::Group(parent, fmt::format("hint{}", index), {}, kScreenSize);
    // The player flies on during the farewell.
    if (index != Script::kFarewell) popup.Add<Image>(Sprite(), skin::kDim.WithAlpha(kShade));

    const GuideParts guide = AddGuide(popup, -50, hint.english, hint.lines, hint.hasOk ? kOkRoom : 0.0f);
    Translated(guide.words, hint.id);
    if (hint.hasOk) {
        // Puts the button's centre 42 above the foot of the box. Four lines with an OK make a box
        // 4 * 27 + 44 + 54 = 206 high, so y is 42 - 103 = -61.
        const float y = 42 - guide.box.Get<Rect>().Size().y / 2;
        skin::PrimaryButton(guide.box, "hintOk", "OK", {0, y}, {150, 48})
            .clicked.Connect(&popup.Add<PopupTutorial>(), &PopupTutorial::ClickOK);
    }
    return skin::Hidden(popup);
}

// The words pop in by themselves, while ShowsFor fades the whole praise with its halo. They are
// separate objects, so each has its own Animator. The praise is gone after 1.8 seconds, the last
// 0.4 of them fading.
SceneObject& AddPraise(SceneObject& parent, std::string_view words) {
    SceneObject& praise = skin::Group(parent, "praise", {0, 250});
    skin::Halo(praise, {}, 240);
    skin::Ambience(praise, "star_burst");
    PopsIn(skin::Label(praise, "words", words, {}, {.size = 46, .color = skin::kGold}).Object());
    praise.Add<SoundCue>("streak");
    ShowsFor(praise, 1.8f, 0.4f);
    return praise;
}

void AddHands(const BattleStage& stage, Script& script) {
    // Added to the HUD after the hint layer has been moved to the bottom, so the hands are drawn
    // over the buttons they point at.
    script.groupHand = skin::Group(*stage.hudLayer, "groupHand");
    script.hand.resize(Script::kHands);

    SceneObject& drag = AddHand(*script.groupHand, "dragHand", "drag");
    drag.SetLocalPosition({0, -305});
    script.hand[Script::kDragHand] = skin::Hidden(drag);
    // Works because the steering hint has an OK button and so a PopupTutorial.
    script.bgBlack[Script::kSteering]->Get<PopupTutorial>().hand = drag;

    auto& tap = AddHand(*script.groupHand, "tapHand", "tap").Add<HintHand>();
    tap.target = stage.controller->rocket->Object();
    tap.offset = {10, -10};
    script.hand[Script::kMissileHand] = skin::Hidden(tap);
}

}  // namespace

void AddBattleHints(BattleStage& stage, TutorialManager& script) {
    // Under the item buttons and the skip button, which stay lit and can be pressed during a hint.
    SceneObject& layer = skin::Group(*stage.hudLayer, "tutorialHints");
    // The first sibling is drawn beneath the others.
    layer.SetSiblingIndex(0);

    script.effGood.resize(Script::kPraises);
    script.effGood[Script::kFlyingPraise] = AddPraise(layer, "GOOD!");
    script.effGood[Script::kMeteorPraise] = AddPraise(layer, "GREAT!");
    script.effGood[Script::kSwarmPraise] = AddPraise(layer, "EXCELLENT!");

    script.groupPopup = skin::Group(layer, "groupPopup");
    // One popup is appended for each hint in order, which keeps bgBlack's index equal to the
    // hint's.
    for (int hint = 0; hint < Script::kHints; ++hint) {
        // The farewell comes after that group has been hidden.
        script.bgBlack.emplace_back(AddHint(hint == Script::kFarewell ? layer : *script.groupPopup, hint));
    }
    AddHands(stage, script);
}

}  // namespace morvane::scenes
