/*
 * Drives the widgets with fed input and checks what they report, where they stand and how they
 * look. Signals append letters to one shared string, so a single comparison covers which of them
 * fired, how often and in what order. Input is taken up only when a frame runs, which is why the
 * helpers step frames around everything they feed.
 */
#include "platform/input/Input.h"
#include "platform/render/Stage.h"
#include "platform/widgets/Group.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Pointer.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"

namespace morvane {
namespace {

using testing::ElementsAre;

class Widgets : public Stage {
protected:
    // A button that adds its letter to `events`.
    Button& AddButton(SceneObject& parent, Vec2 position, char letter) {
        auto& button = Place<Button>(parent, position, {100, 50});
        Record(button.clicked, letter);
        return button;
    }

    // Each call adds one letter per firing; the handler writes to the fixture through this.
    void Record(Signal<>& signal, char letter) {
        signal.Connect(&root, [this, letter] { events += letter; });
    }

    // A view 200 high onto a list 1000 high.
    ScrollView& AddList() {
        auto& view = Place<ScrollView>(canvas, {0, 0}, {200, 200});
        // The content hangs from the top of the view. Its y is 0 at the start of the list and 1000
        // - 200 = 800 at the end.
        view.content = view.Object().AddChild("content");
        view.content->Add<Rect>(Vec2(200, 1000), anchor::kTop, anchor::kTop);
        return view;
    }

    void Press(Vec2 point) {
        // The frame before the press brings the scene up to date with what the test has just
        // changed, so the press meets the widgets where they now are.
        Frames();
        Input::FeedPress(point);
        Frames();
    }
    void Release(Vec2 point) {
        Input::FeedRelease(point);
        Frames();
    }
    void Drag(Vec2 from, Vec2 to, int frames = 10) {
        Press(from);
        // Moves in equal steps and ends exactly on the target. With frames = 0 the loop, and with
        // it the division, is skipped, which makes Tap a press and a release with no move between.
        for (int frame = 1; frame <= frames; ++frame) {
            Input::FeedMove(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
            Frames();
        }
        Release(to);
    }
    void Tap(Vec2 point) { Drag(point, point, 0); }

    std::string events;
};

TEST_F(Widgets, AnchorsFollowTheParentsSizeAndANewParent) {
    auto& panel =
        canvas.AddChild("panel", {10, -10}).Add<Rect>(Vec2(100, 60), anchor::kTopLeft, anchor::kTopLeft);
    auto& badge = panel.Object().AddChild("badge", {-5, 0}).Add<Rect>(Vec2(10, 10), anchor::kBottomRight);
    // The panel's top left corner is at (-240 + 10, 400 - 10) = (-230, 390), so its lower right
    // one is at (-130, 330), and the badge sits 5 to the left of that.
    EXPECT_EQ(badge.Object().Position(), Vec2(-135, 330));
    panel.SetSize({200, 100});
    // The larger panel has its lower right corner at (-30, 290). Under the canvas the same offset
    // counts from (240, -400).
    EXPECT_EQ(badge.Object().Position(), Vec2(-35, 290));
    badge.Object().SetParent(canvas);
    EXPECT_EQ(badge.Object().Position(), Vec2(235, -400));
}

TEST_F(Widgets, AClickNeedsPressAndReleaseOnTheSameUsableButton) {
    Button& a = AddButton(canvas, {0, 0}, 'a');
    Place<Image>(a.Object(), {60, 0}, {40, 40});
    AddButton(canvas, {0, 100}, 'b');
    Button::anyClicked.Connect(&root, [this](Button&) { events += '*'; });

    Tap({0, 0});
    // x = 70 is outside the button, which ends at 50, but on its child image, and a press on a
    // child counts for the button.
    Tap({70, 0});
    Drag({0, 0}, {0, 100});
    Drag({0, -100}, {0, 0});
    // Neither drag clicks, whether it leaves the button or only ends on it. The star comes first
    // because anyClicked fires before the button's own signal.
    EXPECT_EQ(events, "*a*a");

    Press({0, 0});
    EXPECT_TRUE(a.IsPressed() && Pointer::HasSelection());
    a.interactable = false;
    Release({0, 0});
    EXPECT_FALSE(a.IsPressed() || Pointer::HasSelection());

    // The pressed button is destroyed before the release, which must then find nothing to click.
    Press({0, 100});
    canvas.DestroyChildren();
    Frames();
    Release({0, 100});
    EXPECT_EQ(events, "*a*a");
}

TEST_F(Widgets, APressNeverReachesWhatLiesBehindAWidget) {
    Button& button = AddButton(canvas, {0, 0}, 'a');
    // Neither an empty sprite nor a clear colour lets a press through; only blocksPointer decides
    // that.
    auto& cover = Place<Image>(canvas, {0, 0}, {50, 50}, Sprite(), kClear);
    Tap({0, 0});
    EXPECT_TRUE(Pointer::IsOverInterface());
    EXPECT_FALSE(Pointer::Reaches(button.Object()));
    cover.blocksPointer = false;
    // A disabled button on top still swallows the tap, so the working one beneath it gets nothing
    // until the group stops blocking.
    Button& disabled = AddButton(canvas, {0, 0}, 'b');
    auto& group = disabled.Object().Add<Group>();
    group.interactable = false;
    Tap({0, 0});
    EXPECT_EQ(events, "");

    group.blocksPointer = false;
    // A scale of zero has no inverse, so a search for the widget under the pointer must cope with
    // such a button as well.
    AddButton(canvas, {0, 100}, 'c').Object().SetScale(0.0f);
    Tap({0, 0});
    EXPECT_EQ(events, "a");
    EXPECT_TRUE(Pointer::Reaches(button.Object()));
}

TEST_F(Widgets, OneButtonCanBeLiftedAboveADarkPanel) {
    Button& lifted = AddButton(canvas, {0, 0}, 'a');
    lifted.Object().Add<Image>(Sprite(), kGreen);
    auto& own = lifted.Object().Add<Canvas>();
    AddButton(canvas, {0, 100}, 'b');
    Place<Image>(canvas, {0, 0}, kScreenSize, Sprite(), kBlue);
    // A canvas of its own doesn't lift the button while its layer is unchanged: the panel comes
    // later in the tree, covers it and takes this tap.
    Tap({0, 0});
    EXPECT_EQ(ColorsAt({{0, 0}}), "0000ff");

    own.layer = SortingLayer::Tutorial;
    Tap({0, 0});
    Tap({0, 100});
    EXPECT_EQ(events, "a");
    EXPECT_EQ(ColorsAt({{0, 0}}), "00ff00");
    EXPECT_THAT(Pointer::PressableButtons(), ElementsAre(&lifted));
}

TEST_F(Widgets, ButtonsLookPressedAndDisabled) {
    Button& button = AddButton(canvas, {0, 0}, 'a');
    button.Object().Add<Image>("probe/white").disabledSprite = "probe/strip";
    Press({0, 0});
    // A pressed button is tinted to 0.8 (cc) and drawn smaller, so the point at x = 49, just
    // inside its edge at 50, goes black.
    EXPECT_EQ(ColorsAt({{0, 0}, {49, 0}}), "cccccc 000000");
    Release({0, 0});
    EXPECT_EQ(ColorsAt({{0, 0}, {49, 0}}), "ffffff ffffff");
    button.interactable = false;
    EXPECT_EQ(ColorsAt({{0, 0}}), "9a0000");
}

TEST_F(Widgets, ADragThatStartsOnAButtonScrollsAndCoasts) {
    ScrollView& view = AddList();
    AddButton(*view.content, {0, 450}, 'a');
    Record(view.dragBegan, '(');
    Record(view.dragged, '-');
    Record(view.dragEnded, ')');

    // Four pixels are too short for a drag and still click. The next one moves 10 across and 20 up
    // in each step, which is a drag from its first move and no click.
    Drag({0, 50}, {0, 54});
    Drag({0, 50}, {30, 110}, 3);
    EXPECT_EQ(events, "a(---)");
    // Coasting goes on at time scale 0. The finger moved up by only 60, so a y above 200 comes
    // from the speed left at the release, which has to settle at exactly zero.
    Time::SetScale(0);
    Frames(200);
    EXPECT_GT(view.content->LocalPosition().y, 200);
    EXPECT_EQ(view.content->LocalPosition().x, 0);
    EXPECT_EQ(view.velocity, Vec2(0));
}

TEST_F(Widgets, AListKeepsToItsEndsAndHidesWhatIsOutside) {
    ScrollView& view = AddList();
    Button& far = AddButton(*view.content, {0, 200}, 'a');
    auto& label = far.Object().Add<Text>("far");
    // The list is at its start, so pulling down takes it past its end; it gives way during the
    // drag and is back at exactly 0 within 90 frames.
    Drag({0, 90}, {0, -90});
    EXPECT_LT(view.content->LocalPosition().y, 0);
    Frames(90);
    EXPECT_EQ(view.content->LocalPosition().y, 0);
    EXPECT_EQ(view.Scroll().y, 1);
    EXPECT_FALSE(Pointer::Reaches(far.Object()));
    EXPECT_THAT(Pointer::VisibleTexts(), testing::IsEmpty());

    Input::FeedWheel(-99);
    Frames();
    EXPECT_EQ(view.content->LocalPosition().y, 800);
    // Scroll counts from 1 at the top to 0 at the bottom, so 0.75 is a quarter of the 800 pixels:
    // y = 200.
    view.SetScroll({0, 0.75f});
    EXPECT_EQ(view.content->LocalPosition().y, 200);
    view.Reveal(far.Object());
    EXPECT_EQ(far.Object().Position(), Vec2(0));
    EXPECT_THAT(Pointer::VisibleTexts(), ElementsAre(&label));
}

TEST_F(Widgets, TogglesAndSlidersReportChanges) {
    auto& toggle = Place<Toggle>(canvas, {0, 200}, {72, 36});
    SceneObject& tick = toggle.Object().AddChild("tick");
    toggle.SetLooks(tick);
    toggle.changed.Connect(&root, [this](bool on) { events += on ? '1' : '0'; });
    // Show sets the state without reporting it, and SetOn with the state it already has reports
    // nothing, so only the tap is heard.
    toggle.Show(true);
    toggle.SetOn(true);
    Tap({0, 200});
    EXPECT_EQ(events, "0");
    EXPECT_FALSE(tick.Active());

    ScrollView& view = AddList();
    auto& slider = Place<Slider>(*view.content, {0, 400}, {200, 30});
    SceneObject& knob = slider.Object().AddChild("knob");
    slider.SetParts(knob);
    // At 400 in the content the slider lies in the middle of the view. Ending at x = 50 on a width
    // of 200 gives (50 + 100) / 200 = 0.75, and the climb of 190 must not scroll the list.
    Drag({-90, 0}, {50, 190});
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
    EXPECT_EQ(knob.Position(), Vec2(50, 0)) << "the list must not have taken the drag";
}

TEST_F(Widgets, AnInputFieldTakesWholeLettersWhileItHasTheKeyboard) {
    auto& field = Place<InputField>(canvas, {0, 0}, {200, 44});
    auto& label = Place<Text>(field.Object(), {0, 0}, {180, 40});
    field.SetParts(label);
    field.maxLength = 3;
    const auto type = [&](std::string_view text) {
        Input::FeedText(text);
        Frames();
    };
    // Nothing has been tapped yet, so this letter goes nowhere.
    type("x");
    Tap({0, 0});
    type("ấ\n好ệz");
    // The line break is dropped and the limit of three counts letters, not bytes: these three take
    // nine bytes in UTF-8.
    EXPECT_EQ(label.GetText(), "ấ好ệ");
    Input::FeedKey(Key::Backspace);
    // Tap runs a frame before it presses, so the backspace is handled while the field still has
    // the keyboard. The tap elsewhere then takes it away, and the y is lost.
    Tap({0, 300});
    type("y");
    EXPECT_EQ(field.GetText(), "ấ好");
    EXPECT_FALSE(Pointer::HasSelection());
}

TEST_F(Widgets, AProgressBarEasesToItsPercentage) {
    auto& bar = Place<ProgressBar>(canvas, {0, 0}, {200, 10});
    bar.fill = bar.Object().Add<Image>();
    bar.JumpTo(100);
    // Percentages below 0 count as 0. JumpTo takes effect at once, while SetPercent eases there
    // and must end at exactly 0.
    bar.SetPercent(-20);
    Frames(3);
    EXPECT_THAT(bar.fill->fill, testing::AllOf(testing::Gt(0.3f), testing::Lt(0.9f)));
    Frames(90);
    EXPECT_EQ(bar.fill->fill, 0);
}

}  // namespace
}  // namespace morvane
