// The more-games panel with its strip of tiles, and the notice of an event. Both stay hidden until a
// remote source supplies something to promote.

#include "platform/widgets/ScrollView.h"
#include "scenes/menu/MenuStage.h"
#include "services/promotion/ItemOtherGameControl.h"
#include "services/promotion/MyEventControl.h"
#include "services/promotion/ScrMail.h"
#include "ui/skin/Skin.h"

namespace morvane::scenes {
namespace {

// The visible window of the tile strip. Its height is also the height of each tile.
constexpr Vec2 kStripSize{420, 140};
// The visible window of the notice's message, and the starting size of the text inside it.
constexpr Vec2 kNoticeSize{400, 290};

// The strip sets its width, and places it by its left edge.
SceneObject& Tile(SceneObject& strip) {
    // Makes one tile for ScrMail, which receives this function as its template. The tile's width
    // starts at 0 here.
    SceneObject& object = strip.AddChild("otherGame");
    object.Add<Rect>(Vec2(0, kStripSize.y), anchor::kLeft, anchor::kLeft);
    auto& tile = object.Add<ItemOtherGameControl>();
    // Set before the icon is made, because the icon starts with this picture.
    tile.avdefault = "logo/emblem";
    skin::Icon(object, "picture", tile.avdefault, {0, 20}, 96);
    skin::Label(object, "name", "", {0, -50}, {.size = 16, .width = 112, .lines = 2});
    object.Add<Button>().clicked.Connect(&tile, &ItemOtherGameControl::onclick);
    return object;
}

// Joins three parts: the dialog, a strip that scrolls sideways within it, and the ScrMail that
// holds references to both.
void AddMoreGames(SceneObject& dialogs) {
    auto dialog = skin::Dialog(dialogs, "moreGames", "MORE GAMES",
                               {.size = {456, 220}, .close = skin::Close::Wired, .footer = false});
    dialog.close->clicked.Connect(&dialog.object.Add<MoreGame>(), &MoreGame::CloseMore);

    auto& view = skin::Group(dialog.body, "strip", {}, kStripSize).Add<ScrollView>();
    view.horizontal = true;
    view.vertical = false;
    view.content = view.Object().AddChild("container");

    // ScrMail sits on an object beside the dialog, not on the dialog itself, so switching the
    // panel off does not switch off the component that fills it.
    auto& strip = dialogs.AddChild("ScrMail").Add<ScrMail>();
    strip.panel = dialog.object;
    // Anchored at its left edge, so a wider strip grows to the right and the first tile stays in
    // view.
    strip.container = view.content->Add<Rect>(kStripSize, anchor::kLeft, anchor::kLeft);
    strip.tileTemplate = Tile;
}

// Builds the notice with an empty title and message, and gives MyEventControl the labels to fill.
// As with the strip, the controller has an object of its own, apart from the dialog that it shows
// and hides.
void AddEventNotice(SceneObject& dialogs) {
    auto dialog = skin::Dialog(dialogs, "eventNotice", "", {.size = {440, 420}, .close = skin::Close::Wired});
    auto& notice = dialogs.AddChild("MyEventControl").Add<MyEventControl>();
    notice.dia = dialog.object;
    notice.txttitle = dialog.title;
    dialog.close->clicked.Connect(&notice, &MyEventControl::closeDia);
    skin::PrimaryButton(dialog.footer, "btnMoreDetail", "DETAILS")
        .clicked.Connect(&notice, &MyEventControl::moreDetail);

    // A long message keeps its size, and scrolls.
    auto& view = skin::Group(dialog.body, "messageView", {}, kNoticeSize).Add<ScrollView>();
    view.content = view.Object().AddChild("content");
    // Content and text both hang from the top edge, so a message taller than 290 extends downwards
    // and its first line stays where reading begins.
    view.content->Add<Rect>(kNoticeSize, anchor::kTop, anchor::kTop);
    SceneObject& message = view.content->AddChild("eventMessage");
    message.Add<Rect>(kNoticeSize, anchor::kTop, anchor::kTop);
    notice.txtmessage =
        message.Add<Text>("", TextStyle{.verticalAlign = VerticalAlign::Top, .shrinkLimit = 1.0f});
}

}  // namespace

void AddPromotions(MenuStage& stage) {
    AddMoreGames(stage.dialogs);
    AddEventNotice(stage.dialogs);
}

}  // namespace morvane::scenes
