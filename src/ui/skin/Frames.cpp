/*
 * Puts together the large frames of the interface: panels, dialogs, overlays, pages and scrolling
 * lists. HiddenModal is the common base, a hidden object of screen size with a Modal on it;
 * Overlay and Page build on it, and Dialog builds on Overlay. Their close and back buttons go
 * through CloseWith, which fetches the Modal from the object, so the Modal has to be there first.
 */
#include "ui/skin/Frames.h"

#include "platform/audio/Audio.h"
#include "platform/widgets/Group.h"
#include "ui/Modal.h"
#include "ui/skin/Controls.h"
#include "ui/skin/Stack.h"

namespace morvane::skin {
namespace {

// From a dialog's edges to its body.
constexpr float kSideMargin = 20.0f;
constexpr float kTopMargin = 40.0f;
constexpr float kBottomMargin = 20.0f;
constexpr float kFooterHeight = 64.0f;

constexpr float kPageTitleY = 314.0f;

Modal& HiddenModal(SceneObject& parent, std::string name) {
    SceneObject& object = Hidden(Group(parent, std::move(name), {}, kScreenSize));
    object.Add<morvane::Group>();
    return object.Add<Modal>();
}

void CloseWith(morvane::Button& button, SceneObject& object, Close close) {
    object.Get<Modal>().back = {&button, &morvane::Button::Click};
    button.clicked.Connect(&object, [] { Audio::Play("back"); });
    // With Close::Wired the sound still plays, but the object stays on unless the caller's own
    // connection switches it off.
    if (close == Close::Hides) button.clicked.Connect(&object, [&object] { object.SetActive(false); });
}

}  // namespace

SceneObject& Panel(SceneObject& parent, std::string name, Vec2 at, Vec2 size, Sprite plate) {
    return Group(parent, std::move(name), at, size).Add<Image>(plate).Object();
}

OverlayParts Overlay(SceneObject& parent, std::string name) {
    Modal& modal = HiddenModal(parent, std::move(name));
    modal.Object().Add<Image>(Sprite(), kDim);
    modal.content = Group(modal.Object(), "content");
    return {modal.Object(), *modal.content};
}

DialogParts Dialog(SceneObject& parent, std::string name, std::string_view title, const DialogStyle& style) {
    // The name is copied, not moved, because the close button's name is made from it below.
    const auto [object, content] = Overlay(parent, name);
    SceneObject& frame = Panel(content, "frame", {}, style.size, "ui/dialog");
    const Vec2 corner = style.size / 2.0f;

    const float bottom = kBottomMargin + (style.footer ? kFooterHeight : 0.0f);
    // The body is shifted by half the difference of the margins. At the default 400 x 260 with a
    // footer, bottom is 84, so the body is 360 x 136 and centred at y 22: it covers -46 to 90,
    // which is 84 above the frame's lower edge and 40 below its upper one.
    SceneObject& body = Group(frame, "body", {0, (bottom - kTopMargin) / 2},
                              style.size - Vec2(2 * kSideMargin, kTopMargin + bottom));
    // Made even when style.footer is false, since DialogParts holds a reference to it. In the
    // default dialog its centre is at y -82, so buttons of the usual height cover -108 to -56,
    // below the body.
    SceneObject& footer = Row(frame, "footer", {0, kBottomMargin + kButtonSize.y / 2 + 2 - corner.y}, 16);

    // A dialog 400 wide gets a bar of 300; from 420 up the bar stays at 320.
    const float barWidth = std::min(style.size.x - 100, 320.0f);
    SceneObject& bar = Picture(frame, "titleBar", "ui/title_bar", {0, corner.y - 2}, {barWidth, 48}).Object();
    DialogParts parts{object, frame, body, footer,
                      Label(bar, "title", title, {0, 1}, {.size = 24, .width = barWidth - 60})};
    if (style.close != Close::None) {
        parts.close = IconButton(frame, name + "Close", "ui/close", corner - Vec2(16, 8), 46, "ui/round_red");
        CloseWith(*parts.close, object, style.close);
    }
    return parts;
}

PageParts Page(SceneObject& parent, std::string name, std::string_view title, Close close, Sprite backdrop) {
    SceneObject& object = HiddenModal(parent, name).Object();
    object.Add<Image>(backdrop);
    SceneObject& body = Group(object, "body", {}, kScreenSize);
    SceneObject& bar = Picture(object, "titleBar", "ui/title_bar", {0, kPageTitleY}, {300, 48}).Object();
    PageParts parts{object, body, Label(bar, "title", title, {0, 1}, {.size = 24, .width = 240})};
    if (close != Close::None) {
        parts.back = IconButton(object, name + "Back", "ui/back", {-206, kPageTitleY});
        CloseWith(*parts.back, object, close);
    }
    return parts;
}

ScrollView& ScrollList(SceneObject& parent, std::string name, Vec2 at, Vec2 size, float gap) {
    auto& view = Group(parent, std::move(name), at, size).Add<ScrollView>();
    view.content = view.Object().AddChild("content");
    // With anchor and pivot both at the top, the upper edge stays put while the height grows
    // downwards from 0.
    view.content->Add<Rect>(Vec2(size.x, 0), anchor::kTop, anchor::kTop);
    view.content->Add<Stack>(Stack::Axis::TopToBottom, gap);
    return view;
}

SceneObject& ListRow(SceneObject& list, std::string name, float height, Sprite plate) {
    // The width is read once, as the row is built, so the list needs its Rect and its size by
    // then.
    return Panel(list, std::move(name), {}, {list.Get<Rect>().Size().x, height}, plate);
}

}  // namespace morvane::skin
