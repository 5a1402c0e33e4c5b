#pragma once

#include <string>
#include <string_view>

#include "platform/widgets/Button.h"
#include "platform/widgets/ScrollView.h"
#include "ui/skin/Basics.h"

namespace morvane::skin {

// A navy plate; "ui/panel_dark" is an inset well, "ui/panel_gold" an offer, "ui/slot" holds an item.
SceneObject& Panel(SceneObject& parent, std::string name, Vec2 at, Vec2 size, Sprite plate = "ui/panel");

// What the close button of a dialog or a page does. The back key presses it (see Modal).
enum class Close {
    Hides,  // Switches the dialog off.
    Wired,  // Only what you connect to it.
    None,   // There is none.
};

struct DialogStyle {
    Vec2 size{400.0f, 260.0f};  // At most 456 x 700.
    Close close = Close::Hides;
    bool footer = true;  // False gives the footer's room to the body.
};

struct DialogParts {
    SceneObject& object;  // Switch this on and off, and put the dialog's component on it.
    SceneObject& frame;
    // Both are children of the frame. The body is 40 narrower than it, and 124 lower (60 without a footer).
    SceneObject& body;
    SceneObject& footer;  // Lines its buttons up, so they need no position.
    Text& title;
    Ref<morvane::Button> close;  // Named after the dialog: "quitPanelClose".
};

// Starts hidden. It dims and blocks the screen, eases in even while the game is paused, and rises above
// its siblings when shown.
DialogParts Dialog(SceneObject& parent, std::string name, std::string_view title,
                   const DialogStyle& style = {});
// The same without the frame, for a reveal or a wheel. Put the content in `content`, which eases in.
struct OverlayParts {
    SceneObject& object;
    SceneObject& content;
};
OverlayParts Overlay(SceneObject& parent, std::string name);

struct PageParts {
    SceneObject& object;
    SceneObject& body;  // Centred on the screen; free from y 284 down.
    Text& title;
    Ref<morvane::Button> back;  // Named after the page: "boxPanelBack".
};

// A whole screen, hidden at first: a backdrop, and a title with a back button below the place of the
// currency bar.
PageParts Page(SceneObject& parent, std::string name, std::string_view title, Close close = Close::Hides,
               Sprite backdrop = "space/backdrop");

// A vertical list. Add rows to its `content`: they line up from the top, and the content grows to fit.
ScrollView& ScrollList(SceneObject& parent, std::string name, Vec2 at, Vec2 size, float gap = 8.0f);
// A plate as wide as the list's content, or any other parent with a size.
SceneObject& ListRow(SceneObject& list, std::string name, float height = 72.0f, Sprite plate = "ui/row");

}  // namespace morvane::skin
