/*
 * Builds the sound and the interface pieces that are shared between scenes: two dialogs, a toast
 * and the black fade. Each helper creates the objects and then hands them to a controller
 * component, which runs them later. The dialogs share one canvas, while the toast and the fade
 * each have their own, and all three canvases are kept when the scene changes.
 */
#include "scenes/persistent/InterfaceServices.h"

#include <fmt/format.h>

#include "platform/audio/AudioSource.h"
#include "ui/DialogNoticeControl.h"
#include "ui/DialogSocial.h"
#include "ui/KESHNotify.h"
#include "ui/Modal.h"
#include "ui/PopupManager.h"
#include "ui/SceneFading.h"
#include "ui/SoundController.h"
#include "ui/skin/Skin.h"

namespace morvane::scenes {
namespace {

// Tracks are numbered from 0, so the files `music/0` to `music/9` are used, and `listSound` has
// the same numbering.
constexpr int kTrackCount = 10;
// Above the panels that scenes put in the same layers.
constexpr int kDialogOrder = 100;
constexpr int kToastOrder = 100;
// Higher than the toast's order in the same layer, so the fade covers a toast that is still
// showing.
constexpr int kFadeOrder = 200;

constexpr skin::LabelStyle kMessageStyle{.size = 22, .width = 356, .lines = 5};

void AddSound(SceneObject& root) {
    SceneObject& object = root.AddChild("SoundController");
    auto& sound = object.Add<SoundController>();
    for (int track = 0; track < kTrackCount; ++track) {
        // Hidden before the source is added, because the source plays when enabled; otherwise
        // every track would start while the scene is built. Switching one of these objects on is
        // what starts its music.
        SceneObject& music = skin::Hidden(object.AddChild(fmt::format("music{}", track)));
        music.Add<AudioSource>(fmt::format("music/{}", track)).playOnEnable = true;
        sound.listSound.emplace_back(music);
    }
    sound.soundhit = object.Add<AudioSource>("hit");
    // This source and the next are made without a clip, unlike the one for hits. Having separate
    // sources keeps shots, effects and hits apart.
    sound.mShoot = object.Add<AudioSource>();
    sound.mSourceEff = object.Add<AudioSource>();
    // Chosen by position, so a new clip goes at the end to keep the existing indexes.
    sound.arrClipShoot = {"shot_light", "shot_heavy", "shot_plasma", "shot_wave", "shot_laser", "shot_drone"};
    sound.mClipButtonSound = "click";
    sound.mClipUpgradeSound = "upgrade";
}

// Makes one dialog with NO, YES and OK together in the footer; which of them show for a given
// message is left to KESHNotify.
void AddMessageDialog(SceneObject& canvas) {
    auto dialog = skin::Dialog(canvas, "KESHNotify", "", {.close = skin::Close::None});
    auto& notify = dialog.object.Add<KESHNotify>();
    notify.mTextTitle = dialog.title;
    notify.mTextDes = skin::Label(dialog.body, "mTextDes", "", {}, kMessageStyle);
    notify.mBtnNo = skin::Button(dialog.footer, "mBtnNo", "NO");
    notify.mBtnYes = skin::PrimaryButton(dialog.footer, "mBtnYes", "YES");
    notify.mBtnOk = skin::PrimaryButton(dialog.footer, "mBtnOk", "OK");
    notify.mBtnYes->clicked.Connect(&notify, &KESHNotify::runBtnYes);
    notify.mBtnNo->clicked.Connect(&notify, &KESHNotify::runBtnMo);
    notify.mBtnOk->clicked.Connect(&notify, &KESHNotify::runBtnOk);
    // There is no close button, so going back calls `mmmHide` directly and runs none of the three
    // button handlers.
    dialog.object.Get<Modal>().back = {&notify, &KESHNotify::mmmHide};
    // It registers itself when it is first on, and then hides.
    dialog.object.SetActive(true);
}

// One component serves two boxes, a message and a sign-in choice. The number given to `closeDia`
// tells them apart: 0 is the message, 1 the choice.
void AddNoticeDialog(SceneObject& canvas) {
    SceneObject& object = skin::Group(canvas, "DialogNoticeControl");
    auto& notice = object.Add<DialogNoticeControl>();

    auto box = skin::Dialog(object, "dia", "", {.close = skin::Close::Wired});
    notice.dia = box.object;
    notice.txttitle = box.title;
    notice.txtmessage = skin::Label(box.body, "txtmessage", "", {}, kMessageStyle);
    // The corner button and OK do the same thing. The loop holds plain pointers, which is enough
    // because the buttons belong to the dialog.
    for (Button* button : {box.close.Get(), &skin::PrimaryButton(box.footer, "noticeOk", "OK")}) {
        button->clicked.Connect(&notice, [&notice] { notice.closeDia(0); });
    }

    auto choice = skin::Dialog(object, "diachoose", "SIGN IN",
                               {.size = {400, 180}, .close = skin::Close::Wired, .footer = false});
    notice.diachoose = choice.object;
    choice.close->clicked.Connect(&notice, [&notice] { notice.closeDia(1); });
    skin::Button(choice.body, "chooseGames", "GAMES ACCOUNT", {}, {260, 56})
        .clicked.Connect(&notice, [&notice] { notice.onChooselogin(0); });
}

void AddToast(SceneObject& canvas) {
    auto& toast = canvas.Add<DialogSocial>();
    toast.target = canvas.AddChild("target", {0, 306});
    // Starts hidden at y 450, above the target at 306, so it has 144 to travel down into place.
    toast.bgDialog = skin::Hidden(skin::Picture(canvas, "bgDialog", "ui/panel_gold", {0, 450}, {452, 68}));
    toast.txtDialog = skin::Label(*toast.bgDialog, "txtDialog", "", {}, {.width = 416, .lines = 2});
}

void AddFader(SceneObject& canvas) {
    Image& black = skin::Picture(canvas, "blackScene", {}, {}, kScreenSize);
    // Clear as well as hidden, so switching the picture on does not flash black before the fade
    // begins.
    black.color = kClear;
    skin::Hidden(black);
    canvas.Add<SceneFading>().blackScene = black;
}

// Every canvas made through here outlives the scene that built it, so its contents must not depend
// on objects of that scene.
SceneObject& KeptCanvas(SceneObject& root, std::string name, SortingLayer layer, int order) {
    SceneObject& canvas = skin::Canvas(root, std::move(name), layer, order);
    canvas.KeepAcrossScenes();
    return canvas;
}

}  // namespace

void AddInterfaceServices(SceneObject& root) {
    AddSound(root);
    root.AddChild("PopupManager").Add<PopupManager>();
    SceneObject& dialogs = KeptCanvas(root, "SharedDialogs", SortingLayer::Popup, kDialogOrder);
    AddNoticeDialog(dialogs);
    AddMessageDialog(dialogs);
    AddToast(KeptCanvas(root, "DialogSocial", SortingLayer::Overlay, kToastOrder));
    AddFader(KeptCanvas(root, "SceneFading", SortingLayer::Overlay, kFadeOrder));
}

}  // namespace morvane::scenes
