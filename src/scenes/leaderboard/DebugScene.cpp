/*
 * Assembles a developers' screen in code: one page with a column of controls, two dialogs on the
 * same canvas and a strip of diagnostics below. The helpers hand back the component or object that
 * a later click needs, and BuildLeaderboardDebug connects most of the page's buttons to them. The
 * text fields have to be stored in FileCall, as the buttons pass its handlers no arguments. A
 * click then runs a handler or switches a dialog on, and the back button loads the menu scene.
 */
#include "battle/scenery/FPSController.h"
#include "online/ParaSocial.h"
#include "online/leaderboard/FileCall.h"
#include "online/social/HandlePanelLeaderBoard.h"
#include "online/social/ItemLeaderboardFb.h"
#include "online/social/SharePanels.h"
#include "platform/scene/Scenes.h"
#include "scenes/leaderboard/LeaderboardScene.h"
#include "scenes/online/MatchRows.h"
#include "services/kit/SDKManager.h"
#include "services/kit/SupportManager.h"
#include "ui/StringManager.h"
#include "ui/effects/FPS.h"
#include "ui/effects/HeathBarControll.h"
#include "ui/effects/ToggleButton.h"

namespace morvane::scenes {
namespace {

namespace kit = com::zorv::sdkminigame;

constexpr Vec2 kFriendRow{400.0f, 56.0f};
constexpr Vec2 kWideButton{300.0f, 52.0f};
const Sprite kLit = "ui/button_green";

void AddFriendRow(SceneObject& content, int slot) {
    // Centres the rows on the panel: slot 0 is the topmost and the middle of the list falls on y
    // 0. The cast comes before the division, so an even count keeps its half; with ten slots, slot
    // 0 would lie at 56 * 4.5 = 252 and slot 9 at -252.
    const float y =
        kFriendRow.y * (static_cast<float>(ParaSocial::MAXI_ITEM - 1) / 2 - static_cast<float>(slot));
    // Four units less than the row pitch, which leaves a gap between neighbouring plates.
    const Vec2 size = kFriendRow - Vec2(0, 4);
    SceneObject& plate = skin::Panel(content, "friend", {0, y}, size, "ui/row");
    auto& row = plate.Add<ItemLeaderboardFb>();
    row.bgGlod = skin::Hidden(skin::Picture(plate, "bgGlod", "ui/row_highlight", {}, size));
    row.imgRank = skin::Icon(plate, "imgRank", "icons/medal_3", {-172, 0}, 40);
    row.imgAvatar = Portrait(plate, "imgAvatar", {-124, 0}, 40);
    row.txtName =
        skin::Label(plate, "txtName", "", {-94, 10}, {.size = 18, .align = Align::Left, .width = 180});
    row.txtScore = skin::Label(plate, "txtScore", "", {-94, -11},
                               {.size = 16, .color = skin::kGold, .align = Align::Left});
    row.txtLevel = skin::Label(plate, "txtLevel", "", {120, 0});
    row.imgPlane = skin::Icon(plate, "imgPlane", "fleet/craft1", {168, 0}, 46);
}

HandlePanelLeaderBoard& AddFriendsPanel(SceneObject& canvas) {
    auto dialog = skin::Dialog(canvas, "friendsPanel", "FRIENDS", {.size = {440, 624}, .footer = false});
    auto& panel = dialog.object.Add<HandlePanelLeaderBoard>();
    panel.content = dialog.body;
    for (int slot = 0; slot < ParaSocial::MAXI_ITEM; ++slot) AddFriendRow(dialog.body, slot);
    return panel;
}

SceneObject& AddInvitations(SceneObject& canvas) {
    auto dialog = skin::Dialog(canvas, "invitePanel", "INVITE", {.size = {440, 140}, .footer = false});
    SceneObject& row = skin::Panel(dialog.body, "friend", {}, kFriendRow, "ui/row");
    Portrait(row, "avatar", {-168, 0}, 40);
    skin::Label(row, "name", "Friend", {-136, 0}, {.align = Align::Left});
    skin::Toggle(row, "invite", {152, 0}).Object().Add<ItemInviteRandom>();
    return dialog.object;
}

Text& AddField(SceneObject& form, std::string name, std::string_view placeholder) {
    InputField& field = skin::Input(form, std::move(name), placeholder, {}, 400);
    field.maxLength = 36;
    // Looks up the input's child by name and dereferences it at once, so skin::Input has to have
    // made a "typed" child with a Text by now.
    return field.Object().Find("typed")->Get<Text>();
}

// The utility kit's screenshots, which no feature of the game takes.
void AddKit(SceneObject& root, SceneObject& form) {
    SceneObject& object = root.AddChild("SDKManager");
    // The right side of an assignment runs first, so the ConfigLoader is on the object before the
    // SDKManager is added and pointed at it.
    object.Add<kit::SDKManager>().configLoader = object.Add<kit::ConfigLoader>();
    skin::Button(form, "btnScreenshot", "SCREENSHOT", {}, kWideButton)
        .clicked.Connect(&root.AddChild("SupportManager").Add<kit::SupportManager>(),
                         &kit::SupportManager::Screenshot);
}

// The frame rate, shown while its switch is lit: by the switch, and as a frame time in the screen's corner.
void AddFrameRate(SceneObject& root, SceneObject& row) {
    Button& button = skin::Button(row, "btnFrameRate", "FRAME RATE", {}, {180, 52});
    auto& toggle = button.Object().Add<ToggleButton>();
    SceneObject& rate = skin::Hidden(skin::Group(row, "frameRate", {}, {100, 52}));
    rate.Add<FPS>().fpsCounter = skin::Label(rate, "fpsCounter", "", {}, {.size = 26});
    SceneObject& time = skin::Hidden(root.AddChild("frameTime"));
    time.Add<FPSController>();
    // The captured names are references to scene objects, so the handler keeps pointing at those
    // and not at locals that end with this function.
    button.clicked.Connect(&toggle, [&toggle, &rate, &time] {
        // Flipped first: the face and both readouts below follow the new state, so they can't
        // drift apart.
        toggle.state = !toggle.state;
        skin::Face(toggle.Object().Get<Button>()).sprite = toggle.state ? kLit : toggle.btnSprite;
        rate.SetActive(toggle.state);
        time.SetActive(toggle.state);
    });
}

// A bar to try the bars' art with: the space key drains it.
void AddTrialBar(SceneObject& body) {
    SceneObject& trial = skin::Group(body, "trialBar", {0, -340}, {400, 24});
    skin::Label(trial, "caption", "SPACE DRAINS", {-130, 0}, {.size = 18, .color = skin::kMuted});
    Image& fill = skin::Bar(trial, "healthBar", {70, 0}, {240, 18}, "ui/fill_green");
    trial.Add<HeathBarControll>().healthBar = fill.Object();
}

}  // namespace

void BuildLeaderboardDebug(SceneObject& root) {
    SceneObject& canvas = skin::Canvas(root, "debugCanvas");
    auto page = skin::Page(canvas, "debugPage", "LEADERBOARD DEBUG", skin::Close::Wired);
    // The page shows from the start; the two dialogs wait until a button of the form activates
    // them.
    page.object.SetActive(true);
    auto& debug = page.object.Add<FileCall>();
    page.back->clicked.Connect(&debug, [] { Scenes::Load(StringManager::SCENE_MENU); });

    SceneObject& form = skin::Column(page.body, "form", {0, 20}, 14);
    debug.mTextUserID = AddField(form, "mTextUserID", "User id");
    debug.mTextName = AddField(form, "mTextName", "Name");
    skin::Button(form, "btnIdentity", "USE THIS IDENTITY", {}, kWideButton)
        .clicked.Connect(&debug, &FileCall::mmmText);
    skin::PrimaryButton(form, "btnLeaderboard", "LEADERBOARD", {}, kWideButton)
        .clicked.Connect(&debug, &FileCall::mmmSendScenee);

    HandlePanelLeaderBoard& friends = AddFriendsPanel(canvas);
    skin::Button(form, "btnFriends", "FRIENDS' SCORES", {}, kWideButton)
        .clicked.Connect(&friends, [&friends] {
            // Activated before the scores are asked for, so ShowLeaderBoard works on a panel that
            // is already on.
            friends.Object().SetActive(true);
            friends.ShowLeaderBoard();
        });
    SceneObject& invitations = AddInvitations(canvas);
    skin::Button(form, "btnInvite", "INVITATIONS", {}, kWideButton)
        .clicked.Connect(&invitations, [&invitations] { invitations.SetActive(true); });
    AddKit(root, form);

    AddFrameRate(root, skin::Row(page.body, "diagnostics", {0, -284}, 16));
    AddTrialBar(page.body);
}

}  // namespace morvane::scenes
