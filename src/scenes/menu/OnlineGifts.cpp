/*
 * Builds the dialog of timed gifts and the cover that is shown while the social service loads.
 * AddOnlineGifts puts a ReceiveEvent on the menu's object and hands it the widgets it works with,
 * then adds a slot for each gift. The slots go into parallel lists, so a gift's index finds its
 * panel, claim button, received cover and wait label alike. The progress itself is static state in
 * ParaSocial, which WaitLabels reads at every update rather than being told of changes.
 */
#include <fmt/format.h>

#include "online/LoadingSocial.h"
#include "online/ParaSocial.h"
#include "online/SocialController.h"
#include "online/social/ReceiveEvent.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Tween.h"
#include "scenes/menu/MenuStage.h"
#include "ui/effects/RotateObj.h"
#include "ui/skin/Skin.h"

namespace morvane::scenes {
namespace {

constexpr Vec2 kSlotSize{128.0f, 176.0f};
constexpr int kColumns = 3;

// Shows the wait of the gift under way beneath that gift, as the menu's button does.
class WaitLabels final : public Component {
public:
    // In gift order: a label's position here is also its index into ParaSocial::TIME_GIFT.
    std::vector<Ref<Text>> labels;

    void OnUpdate() override {
        for (int index = 0; const auto& label : labels) {
            // With giftNumberOfTime at 2, labels 0 and 1 are hidden, label 2 counts down in cyan,
            // and the later ones show their full wait, since nothing has been counted for them
            // yet.
            const bool current = index == ParaSocial::giftNumberOfTime;
            const float counted = current ? ParaSocial::timeCountNow : 0.0f;
            label->SetText(SocialController::Countdown(ParaSocial::TIME_GIFT[index], counted));
            label->Object().SetActive(index >= ParaSocial::giftNumberOfTime);
            label->color = current ? skin::kCyan : skin::kMuted.WithAlpha(0.6f);
            ++index;
        }
    }
};

void AddContents(SceneObject& slot, const OnlineGift& gift) {
    struct Good {
        int amount;
        const char* picture;
    };
    SceneObject& goods = skin::Row(slot, "goods", {0, 32}, 0);
    const std::array kinds{Good{gift.gold, "icons/gold_1"}, Good{gift.energy, "icons/energy_1"},
                           Good{gift.crystals, "icons/crystal_1"}};
    // True when exactly one of the three kinds has an amount, as with gold 100, energy 0 and
    // crystals 0: two zeros out of three. That lone icon is drawn at 76 instead of 56.
    const bool single = std::ranges::count(kinds, 0, &Good::amount) == std::ssize(kinds) - 1;
    for (const Good& good : kinds) {
        if (good.amount == 0) continue;
        SceneObject& icon = skin::Icon(goods, "good", good.picture, {}, single ? 76 : 56).Object();
        skin::Label(icon, "amount", std::to_string(good.amount), {0, -48},
                    {.size = 22, .color = skin::kGold});
    }
}

void AddSlot(SceneObject& body, ReceiveEvent& gifts, WaitLabels& waits, int index) {
    // Places three slots to a row, in two rows. The step is 136 by 184, so index 0 lands at (-136,
    // 74) and index 4 at (0, -110). An index of 6 or more would fall on top of a slot in the lower
    // row.
    const Vec2 at =
        (kSlotSize + 8.0f) * Vec2(index % kColumns - 1, index < kColumns ? 0.5f : -0.5f) - Vec2(0, 18);
    SceneObject& slot = skin::Panel(body, "itemGift", at, kSlotSize, gifts.bgUnreceive);
    gifts.itemGift.emplace_back(slot.Get<Image>());
    AddContents(slot, ReceiveEvent::kGifts[index]);
    waits.labels.emplace_back(skin::Label(slot, "wait", "", {0, -57}, {.size = 22}));

    // Shares its place with the wait label, and starts hidden. The handler keeps its own copy of
    // the index, because the parameter is gone by the time of a click.
    auto& claim =
        skin::Button(slot, fmt::format("btGift{}", index), "CLAIM", {0, -57}, {110, 44}, "ui/button_green");
    claim.clicked.Connect(&gifts, [&gifts, index] { gifts.btRcveiveGift(index); });
    gifts.btGift.emplace_back(claim);
    skin::Hidden(claim);

    Image& received = skin::Picture(slot, "bgReceived", "ui/panel_dark", {}, kSlotSize);
    received.SetAlpha(0.7f);
    skin::Icon(received.Object(), "tick", "ui/tick", {0, -54}, 44);
    gifts.bgReceived.emplace_back(skin::Hidden(received));
}

// While a gift is due the button wears a badge, and its parcel shakes.
void Animate(Button& button) {
    SceneObject& parcel = skin::IconOf(button).Object();
    SceneObject& badge = skin::Hidden(skin::Badge(button.Object(), "giftBadge", "!"));
    // Stopping the tween leaves the parcel at whatever angle it had reached, so the rotation is
    // set back as well.
    const auto rest = [&](SceneObject&) {
        badge.SetActive(false);
        tween::Stop(parcel);
        parcel.SetLocalRotation(0);
    };
    const auto shake = [&](SceneObject&) {
        badge.SetActive(true);
        // Starting at -10 makes the swing to 10 and back even about the upright position.
        parcel.SetLocalRotation(-10);
        tween::RotateTo(parcel, 10, {.time = 0.25f, .ease = Ease::InOutSine, .loop = tween::Loop::PingPong});
    };
    button.Object()
        .Add<Animator>()
        .AddState("idle", rest)
        .AddState("due", shake)
        .AddTransition({.from = "idle", .to = "due", .ifSet = "isGift"})
        .AddTransition({.from = "due", .to = "idle", .ifClear = "isGift"});
}

}  // namespace

// Needs stage.btnGift to be filled already, as it is dereferenced here. BuildMenu calls this after
// the menu's other buttons and dialogs are built.
void AddOnlineGifts(MenuStage& stage) {
    auto dialog = skin::Dialog(stage.dialogs, "panelOnlineGift", "ONLINE GIFTS",
                               {.size = {448, 464}, .close = skin::Close::Wired, .footer = false});
    skin::Label(dialog.body, "hint", "Keep playing to unwrap the next gift.", {0, 184},
                {.color = skin::kMuted});

    auto& gifts = stage.menu.Object().Add<ReceiveEvent>();
    gifts.panelOnlineGift = stage.menu.panelOnlineGift = dialog.object;
    gifts.btnClose = dialog.close;
    gifts.gift = stage.btnGift;
    gifts.bgReceive = "ui/slot_highlight";
    // Must be set before the slots are added, because AddSlot reads it for their panels.
    gifts.bgUnreceive = "ui/slot";
    Animate(*stage.btnGift);

    auto& waits = dialog.object.Add<WaitLabels>();
    // NUMBER_GIFT is the last index, not the count, hence the <=. ReceiveEvent::kGifts and
    // TIME_GIFT need an entry for that index too.
    for (int index = 0; index <= ParaSocial::NUMBER_GIFT; ++index) AddSlot(dialog.body, gifts, waits, index);
}

void AddSocialLoading(MenuStage& stage) {
    SceneObject& overlay = skin::Group(stage.dialogs, "LoadingSocial", {}, kScreenSize);
    // It stays on until it has registered, and must not show meanwhile.
    overlay.Add<Image>(Sprite(), skin::kDim).SetEnabled(false);
    overlay.Add<LoadingSocial>();
    skin::Icon(overlay, "spinner", "ui/spinner", {}, 72).Object().Add<RotateObj>().speed = -5.0f;
}

}  // namespace morvane::scenes
