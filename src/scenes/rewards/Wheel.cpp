// The lucky wheel's page.

#include "platform/animation/Animator.h"
#include "platform/animation/Rig.h"
#include "platform/animation/Tween.h"
#include "rewards/SpinWheel.h"
#include "rewards/WheelPrizes.h"
#include "scenes/menu/MenuStage.h"
#include "scenes/rewards/RewardLooks.h"
#include "scenes/rewards/RewardPanels.h"

namespace morvane::scenes {
namespace {

// Repeats the countdown of the menu's wheel button, which the page covers.
class NextTurn final : public Component {
public:
    // Belongs to the menu, which writes the time; here it is only read, so the two displays cannot
    // disagree for longer than an update.
    Ref<Text> countdown;

    void OnUpdate() override {
        const std::string& time = countdown->GetText();
        // An empty countdown stands for a turn that is ready. A text of "01:30" becomes "Next free
        // turn in 01:30".
        Object().Get<Text>().SetText(time.empty() ? "Press SPIN to try your luck!"
                                                  : "Next free turn in " + time);
    }
};

// Lays the prizes around the face in the order of kWheelPrizes, the first at the top and each next
// one a sector further. groupItem keeps that order, so an index means the same prize in both.
void AddPrizes(SpinWheel& wheel) {
    for (float angle = 0; const WheelPrize& prize : kWheelPrizes) {
        const Goods& goods = prize.goods;
        // The place is turned about the wheel's centre and the slot then turned by the same angle,
        // so each icon stands with its top outwards. The name is made before the slot joins the
        // list, hence the + 1.
        SceneObject& slot = skin::Group(
            *wheel.spinControl, fmt::format("prize{}", wheel.groupItem.size() + 1), Rotated({0, 146}, angle));
        slot.SetLocalRotation(angle);
        // Cards get a general picture here, where PictureOf would show the card of one craft.
        skin::Icon(slot, "icon", goods.kind == Good::Cards ? "icons/cards" : PictureOf(goods), {}, 54);
        if (goods.kind != Good::Nothing) {
            // Double gold reads "1H" whatever its amount.
            skin::Label(slot, "amount", goods.kind == Good::DoubleGold ? "1H" : std::to_string(goods.amount),
                        {0, -42}, {.size = 21, .width = 50});
        }
        wheel.groupItem.emplace_back(slot);
        angle += kWheelSectorDegrees;
    }
}

void AddCentreButton(SceneObject& stand, SpinWheel& wheel) {
    wheel.btnSpinCenter = skin::Pressable(skin::Picture(stand, "btnSpinCenter", "wheel/hub"));
    SceneObject& hub = wheel.btnSpinCenter->Object();
    skin::Label(hub, "caption", "SPIN", {0, 1}, {.size = 30});
    hub.Add<Animator>()
        .AddState("idle",
                  [](SceneObject& object) {
                      // Spinning leaves the hub at 0.9. Without this reset the throb would swing
                      // between 0.9 and 1.07 after a turn.
                      object.SetScale(1.0f);
                      Throbs(object);
                  })
        .AddState("spinning", [](SceneObject& object) { tween::ScaleTo(object, 0.9f, {.time = 0.3f}); })
        .AddTransition({.from = "idle", .to = "spinning", .ifSet = "isSpinning"})
        .AddTransition({.from = "spinning", .to = "idle", .ifClear = "isSpinning"});
}

void AddStand(SceneObject& stand, SpinWheel& wheel) {
    skin::Halo(stand, {}, 720);
    // Only the face carries the prizes and turns with them; rim, lights and pointer are its
    // siblings and stay still. It must be set before AddPrizes and the pointer use it.
    wheel.spinControl = skin::Picture(stand, "spinControl", "wheel/face").Object();
    AddPrizes(wheel);
    skin::Picture(stand, "rim", "wheel/rim");
    Image& lights = skin::Picture(stand, "lights", "wheel/lights");
    lights.additive = true;
    tween::FadeTo(lights, 0.25f, {.time = 0.45f, .ease = Ease::InOutSine, .loop = tween::Loop::PingPong});

    // The needle hangs 16 below this object, so turning the object swings the needle about a point
    // above its middle.
    SceneObject& hinge = stand.AddChild("pointer", {0, 220});
    hinge.Add<NodeSpinWheel>().wheel = wheel.spinControl;
    skin::Picture(hinge, "needle", "wheel/pointer", {0, -16});

    wheel.bgHand = skin::Hidden(AddGlow(stand, {}, 260, kWhite));
    AddCentreButton(stand, wheel);
    wheel.hand = skin::Hidden(stand.AddChild("hand", {14, -22}).Add<Rig>("tutorial_hand", "tap"));
}

}  // namespace

void AddWheel(MenuStage& stage) {
    MenuEventListener& menu = stage.menu;
    auto page = skin::Page(stage.pages, "spinWheelObject", "LUCKY WHEEL", skin::Close::Wired);
    menu.spinWheelObject = page.object;
    menu.mSpinClose = page.back;
    auto& wheel = page.object.Add<SpinWheel>();

    // Made before the wheel, so that the shade falls on what is behind and not on the wheel
    // itself.
    wheel.blackSpin = skin::Hidden(
        skin::Group(page.body, "blackSpin", {}, kScreenSize).Add<Image>(Sprite(), kBlack.WithAlpha(0.45f)));
    menu.luckyWheel = skin::Group(page.body, "luckyWheel", {0, 16});
    AddStand(*menu.luckyWheel, wheel);

    menu.panelTurn = skin::Panel(page.body, "panelTurn", {0, -300}, {340, 112});
    skin::Icon(*menu.panelTurn, "icon", "icons/wheel", {-76, 17}, 52);
    menu.txtTurn = skin::Label(*menu.panelTurn, "txtTurn", "", {26, 17},
                               {.size = 36, .color = skin::kGold, .width = 150});
    Text& next =
        skin::Label(*menu.panelTurn, "nextTurn", "", {0, -28}, {.color = skin::kMuted, .width = 300});
    // The menu's countdown text must exist by now, as NextTurn reads it without a check.
    next.Object().Add<NextTurn>().countdown = menu.txtTimeSpin;

    wheel.successEff = skin::Burst(page.object, "successEff", "confetti");
    // Clear, so it changes nothing on screen when shown; it is added last to cover the whole page.
    wheel.disableButton =
        skin::Hidden(skin::Group(page.object, "disableButton", {}, kScreenSize).Add<Image>(Sprite(), kClear));
}

}  // namespace morvane::scenes
