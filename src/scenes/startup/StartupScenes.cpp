/*
 * Builds the logo, splash and title scenes. Each builder creates the scene's controller, then the
 * canvas and widgets, and gives the controller references to those it has to drive. Splash and
 * title share their key art and the places of logo and prompt, so these stay put from one to the
 * other. Dialogs are added last, to lie above the rest.
 */
#include "scenes/startup/StartupScenes.h"

#include "menus/startup/LobbyController.h"
#include "menus/startup/PopUpLobby.h"
#include "menus/startup/SplashScreen.h"
#include "menus/startup/ZorvStudioSplashScript.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Rig.h"
#include "platform/animation/Tween.h"
#include "scenes/persistent/PersistentObjects.h"
#include "ui/effects/EffLoops.h"
#include "ui/skin/Skin.h"

namespace morvane::scenes {
namespace {

constexpr Vec2 kLogoAt{0, 240};
// Used by the splash screen's progress bar and by the title's "TAP TO PLAY", which therefore
// appear in the same place.
constexpr Vec2 kPromptAt{0, -300};

// Lays the backdrop and the stars first, so whatever the caller adds to the returned canvas is
// drawn over them.
SceneObject& KeyArt(SceneObject& root) {
    SceneObject& canvas = skin::Canvas(root, "Canvas");
    skin::Backdrop(canvas, "title/backdrop");
    skin::Ambience(canvas, "star_stream");
    return canvas;
}

// Has no close button: the player answers with NO or YES, and each goes to its own SplashScreen
// method.
void AddRestoreOffer(SplashScreen& splash, SceneObject& canvas) {
    auto offer = skin::Dialog(canvas, "mGOUploadData", "CLOUD SAVE", {.close = skin::Close::None});
    splash.mGOUploadData = offer.object;
    skin::Icon(offer.body, "icon", "ui/cloud", {0, 42}, 48).color = skin::kCyan;
    skin::Label(offer.body, "question", "We found your progress in the cloud.\nRestore it on this device?",
                {0, -20}, {.size = 22, .width = 356, .lines = 2});
    skin::Button(offer.footer, "restoreNo", "NO").clicked.Connect(&splash, &SplashScreen::mmmBtnNo);
    skin::PrimaryButton(offer.footer, "restoreYes", "YES").clicked.Connect(&splash, &SplashScreen::mmmBtnYes);
}

// The logo starts hidden. Its "intro" state plays the rig's "enter" and then "loop"; setting
// "isStart" on the returned Animator moves it to "start", which shrinks the logo to nothing in
// 0.45 seconds. The names in AddTransition must match those of the states.
Animator& AddTitleLogo(SceneObject& canvas) {
    SceneObject& logo = skin::Hidden(canvas.AddChild("bgSpine", kLogoAt));
    logo.Add<Rig>("logo");
    return logo.Add<Animator>()
        .AddState("intro", [](SceneObject& object) { object.Get<Rig>().Play("enter", "loop"); })
        .AddState(
            "start",
            [](SceneObject& object) { tween::ScaleTo(object, 0.0f, {.time = 0.45f, .ease = Ease::InBack}); })
        .AddTransition({.from = "intro", .to = "start", .ifSet = "isStart"});
}

// The gift's close button is connected here, while the RECEIVE, NO and YES buttons are handed to
// the lobby unconnected. The quit dialog has no close button, so it is left through NO or YES.
void AddTitleDialogs(LobbyController& lobby, SceneObject& canvas) {
    auto gift = skin::Dialog(canvas, "happyVietNam", "NATIONAL DAY",
                             {.size = {400, 330}, .close = skin::Close::Wired});
    lobby.happyVietNam = gift.object;
    gift.close->clicked.Connect(&lobby, &LobbyController::CloseVietNam);
    skin::Halo(gift.body, {0, 30}, 190);
    skin::Icon(gift.body, "icon", "icons/crystal_3", {0, 30}, 100);
    skin::Label(gift.body, "offer", "A holiday gift: 200 crystals!", {0, -66},
                {.size = 24, .color = skin::kGold});
    lobby.btnReceiveVN = skin::PrimaryButton(gift.footer, "btnReceiveVN", "RECEIVE");

    auto quit =
        skin::Dialog(canvas, "quitPanel", "QUIT THE GAME?", {.size = {400, 140}, .close = skin::Close::None});
    lobby.quitPanel = quit.object;
    lobby.no = skin::Button(quit.footer, "no", "NO");
    lobby.yes = skin::PrimaryButton(quit.footer, "yes", "YES");
}

}  // namespace

void BuildLogo(SceneObject& root) {
    AddPersistentObjects(root);
    root.AddChild("ZorvStudioSplashScript").Add<ZorvStudioSplashScript>();
    skin::Picture(skin::Canvas(root, "Canvas"), "emblem", "logo/emblem");
}

void BuildSplashScreen(SceneObject& root) {
    auto& splash = root.AddChild("SplashScreen").Add<SplashScreen>();
    SceneObject& canvas = KeyArt(root);
    canvas.AddChild("logo", kLogoAt).Add<Rig>("logo", "loop");
    splash.progressBar = skin::Bar(canvas, "progressBar", kPromptAt, {320, 18});
    // Starts the bar empty, ahead of any progress.
    splash.progressBar->fill = 0.0f;
    AddRestoreOffer(splash, canvas);
}

void BuildTitle(SceneObject& root) {
    AddPersistentObjects(root);
    auto& lobby = root.AddChild("LobbyController").Add<LobbyController>();
    SceneObject& canvas = KeyArt(root);
    lobby.anim = AddTitleLogo(canvas);

    Text& prompt = skin::Label(canvas, "instructionText", "TAP TO PLAY", kPromptAt, {.size = 32});
    lobby.instructionText = skin::Hidden(prompt);
    // The blink sits on the prompt's own object, so it is switched on and off along with the
    // prompt.
    auto& blink = prompt.Object().Add<FadeImage>();
    blink.sprite = prompt;
    blink.duration = 0.7f;
    // Covers the whole screen, so a tap anywhere counts. The dialogs must be added after it, or it
    // would lie over them and take their presses.
    lobby.tapToPlay = skin::Group(canvas, "tapToPlay", {}, kScreenSize).Add<Button>();

    SceneObject& welcome = skin::Picture(canvas, "welcome", "ui/pill", {0, -360}, {260, 36}).Object();
    skin::Label(welcome, "greeting", "WELCOME, PILOT", {}, {.color = skin::kCyan});
    welcome.Add<PopUpLobby>();

    AddTitleDialogs(lobby, canvas);
}

}  // namespace morvane::scenes
