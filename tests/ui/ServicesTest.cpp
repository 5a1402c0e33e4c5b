/*
 * Tests the dialog, popups, toast, scene fader and sounds without the game's own scenes. The
 * fixture registers two empty scenes, builds each service by hand from the parts it needs, and
 * collects in one list both the callbacks that ran and the clips that started. Tests then press,
 * load and step time, and compare that list in order.
 */
#include <gmock/gmock.h>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/storage/Settings.h"
#include "support/EngineTest.h"
#include "ui/DialogSocial.h"
#include "ui/KESHNotify.h"
#include "ui/PopupManager.h"
#include "ui/SceneFading.h"
#include "ui/SoundController.h"
#include "ui/skin/Skin.h"

namespace morvane {
namespace {

using ::testing::ElementsAre;

class InterfaceServicesTest : public EngineTest {
protected:
    InterfaceServicesTest() {
        for (const char* scene : {"Menu", "Other"}) Scenes::Register(scene, {[](SceneObject&) {}});
    }

    // Whatever hangs on this canvas outlives a change of scene, which the dialog and the fader
    // need because their tests load scenes under them.
    static SceneObject& KeptCanvas() {
        SceneObject& canvas = skin::Canvas(Scenes::Root(), "canvas");
        canvas.KeepAcrossScenes();
        return canvas;
    }

    static KESHNotify& MakeDialog() {
        SceneObject& object = skin::Group(KeptCanvas(), "dialog");
        auto& dialog = object.Add<KESHNotify>();
        dialog.mTextTitle = skin::Label(object, "title", "");
        dialog.mTextDes = skin::Label(object, "text", "");
        dialog.mBtnYes = skin::Button(object, "yes", "");
        dialog.mBtnNo = skin::Button(object, "no", "");
        dialog.mBtnOk = skin::Button(object, "ok", "");
        Wake();
        return dialog;
    }

    static SceneFading& MakeFader() {
        auto& fader = KeptCanvas().Add<SceneFading>();
        fader.blackScene = skin::Picture(fader.Object(), "black", {});
        // Begins fully transparent, so that any black seen later was put there by the fader.
        fader.blackScene->color = kClear;
        Wake();
        return fader;
    }

    SoundController& MakeSound() {
        auto& sound = Make<SoundController>();
        // Runs up to and including kBossMusic, since the tracks are indexes into listSound. Each
        // begins hidden, and a track that plays is one whose object is active.
        for (int track = 0; track <= SoundController::kBossMusic; ++track) {
            sound.listSound.emplace_back(skin::Hidden(sound.Object().AddChild("music")));
        }
        sound.soundhit = sound.Object().Add<AudioSource>("hit");
        sound.mShoot = sound.mSourceEff = sound.Object().Add<AudioSource>();
        sound.arrClipShoot = {"shot_light"};
        sound.mClipButtonSound = "click";
        // Connected before Wake, so a clip started while waking would be recorded as well.
        Audio::Started().Connect(&sound, [this](std::string_view clip) { heard.emplace_back(clip); });
        Wake();
        Frames();
        return sound;
    }

    // The text is kept inside the callback, so a temporary will do. Entries land in the order of
    // the calls.
    Callback<> Noting(std::string what) {
        return Callback<>::Unowned([this, what] { heard.push_back(what); });
    }

    std::vector<std::string> heard;
};

TEST_F(InterfaceServicesTest, ADismissedQuestionIsNeverAnswered) {
    KESHNotify& dialog = MakeDialog();
    EXPECT_FALSE(KESHNotify::IsShowing());
    dialog.runNotifyShow("", "", Noting("yes"), Noting("no"));
    // Hiding has to drop both answers: the press on Yes that follows must add nothing, and only
    // the later message may be heard.
    dialog.mmmHide();
    dialog.runBtnYes();
    dialog.runNotifyShow("", "", Noting("ok"));
    dialog.runBtnOk();
    EXPECT_THAT(heard, ElementsAre("ok"));
    EXPECT_FALSE(KESHNotify::IsShowing());
}

TEST_F(InterfaceServicesTest, AMessageRaisedByAnAnswerStaysUpAndOutlivesTheSceneUnlikeAQuestion) {
    KESHNotify& dialog = MakeDialog();
    // The answer opens a message from within the dialog's own press. A dialog that hid itself
    // after running the answer would take the new message down with it.
    dialog.runNotifyShow("", "", {&dialog, [&] { dialog.runNotifyShow("", "failed", nullptr); }}, nullptr);
    dialog.runBtnYes();
    Scenes::Load("Other");
    Frames(2);
    EXPECT_TRUE(KESHNotify::IsShowing());

    // Two callbacks make this a question even though both are null. The message above had a single
    // one, and that is what lets it survive a load.
    dialog.runNotifyShow("", "", nullptr, nullptr);
    Scenes::Load("Menu");
    Frames(2);
    EXPECT_FALSE(KESHNotify::IsShowing());
}

TEST_F(InterfaceServicesTest, YesActsOnTheLatestPopupAndTheItemShopWaitsForTheMenu) {
    KESHNotify& dialog = MakeDialog();
    auto& popups = Make<PopupManager>();
    Wake();
    PopupManager::goldShopWanted.Connect(Noting("gold"));
    PopupManager::itemShopWanted.Connect(Noting("items"));
    popups.ShowPopup("", "", TYPE_POPUP::NOT_ENOUGH_GOLD);
    // Replaces the popup for gold before it was answered, so Yes must ask for items and never for
    // gold.
    popups.ShowPopup("", "", TYPE_POPUP::NOT_ENOUGH_ITEM);
    dialog.runBtnYes();
    // The menu is already there at 0.9 seconds, but the shop is asked for only later, by 1.1
    // seconds.
    Wait(0.9f);
    EXPECT_EQ(Scenes::CurrentName(), "Menu");
    EXPECT_TRUE(heard.empty());
    Wait(0.2f);
    EXPECT_THAT(heard, ElementsAre("items"));
}

TEST_F(InterfaceServicesTest, YesForGoldOrCrystalsAskedOutsideTheMenuLeadsToTheMenuFirst) {
    KESHNotify& dialog = MakeDialog();
    auto& popups = Make<PopupManager>();
    Wake();
    PopupManager::goldShopWanted.Connect(Noting("gold"));
    PopupManager::crystalShopWanted.Connect(Noting("crystals"));
    Scenes::Load("Other");
    Frames(2);
    popups.ShowPopup("", "", TYPE_POPUP::NOT_ENOUGH_GOLD);
    dialog.runBtnYes();
    Wait(0.9f);
    EXPECT_EQ(Scenes::CurrentName(), "Menu");
    EXPECT_TRUE(heard.empty());
    Wait(0.2f);
    popups.ShowPopup("", "", TYPE_POPUP::NOT_ENOUGH_CRYSTAL);
    // Now the menu is the current scene, so the request comes within the press, with no wait
    // before the check.
    dialog.runBtnYes();
    EXPECT_THAT(heard, ElementsAre("gold", "crystals"));
}

TEST_F(InterfaceServicesTest, ASecondToastStartsTheSlideAndTheThreeSecondsOver) {
    auto& toast = KeptCanvas().Add<DialogSocial>();
    toast.target = toast.Object().AddChild("target", {0, 300});
    toast.bgDialog = toast.Object().AddChild("banner", {0, 450});
    toast.txtDialog = skin::Label(*toast.bgDialog, "text", "");
    Wake();
    toast.ShowDialog("first");
    Wait(1.1f);
    EXPECT_EQ(toast.bgDialog->LocalPosition().y, 300);
    // The banner has to jump back to 450 at once. Its time starts over as well: 2.9 seconds from
    // here is 4.0 after the first toast, when a clock left running would have hidden it.
    toast.ShowDialog("second");
    EXPECT_EQ(toast.bgDialog->LocalPosition().y, 450);
    Wait(2.9f);
    EXPECT_TRUE(toast.bgDialog->Active());
    Wait(0.2f);
    EXPECT_FALSE(toast.bgDialog->Active());
}

TEST_F(InterfaceServicesTest, TheSceneChangesBehindBlackAfter23Frames) {
    SceneFading& fader = MakeFader();
    fader.LoadLevel("Menu");
    Frames(22);
    EXPECT_FALSE(Scenes::Loading());
    // The 23rd frame begins the load, and by then the black must be fully opaque, so that the
    // change is not seen.
    Frames();
    EXPECT_TRUE(Scenes::Loading());
    EXPECT_EQ(fader.blackScene->color.a, 1.0f);
    // Enough for the load and the fade-out together, after which the fader switches itself off.
    Frames(24);
    EXPECT_EQ(Scenes::CurrentName(), "Menu");
    EXPECT_FALSE(fader.blackScene->Object().Active());
    EXPECT_FALSE(fader.Enabled());
}

// Two interruptions are tried: a second request while the black is lifting, and a load from
// elsewhere that replaces the fader's own. After both, the black picture has to end up inactive.
TEST_F(InterfaceServicesTest, TheScreenNeverStaysDark) {
    SceneFading& fader = MakeFader();
    fader.LoadLevel("Menu");
    Frames(28);
    fader.LoadLevelAsync("Other");  // during the fade-out
    Wait(1.0f);
    EXPECT_EQ(Scenes::CurrentName(), "Other");
    EXPECT_FALSE(fader.blackScene->Object().Active());

    fader.LoadLevel("Menu");
    Frames(23);
    Scenes::Load("Other");  // takes the place of the fader's own load
    Wait(1.0f);
    EXPECT_FALSE(fader.blackScene->Object().Active());
}

TEST_F(InterfaceServicesTest, ShotsHitsAndClicksAreThrottled) {
    SoundController& sound = MakeSound();
    // One call a frame is far more than may sound: 20 calls give two shots, and 26 give three
    // hits. Taking the list with std::exchange empties it for the next count.
    for (int frame = 0; frame < 20; ++frame, Frames()) sound.mmmShootFx(0);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("shot_light", "shot_light"));
    for (int frame = 0; frame < 26; ++frame, Frames()) sound.PlaySoundEff();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("hit", "hit", "hit"));

    Button& button = skin::Button(KeptCanvas(), "button", "");
    Wake();
    // This click sounds without a handler. The second, a frame later, also reaches mmmButtonClick,
    // and the two requests must merge into one sound, giving two in all.
    button.Click();
    Frames();
    button.clicked.Connect(&sound, &SoundController::mmmButtonClick);
    button.Click();
    EXPECT_THAT(heard, ElementsAre("click", "click"));
}

TEST_F(InterfaceServicesTest, WithSoundOffNothingStartsAndTheSwitchIsStored) {
    // Stored before the controller is made, because it has to start up paused.
    Settings::SetInt("sound", 0);
    SoundController& sound = MakeSound();
    const SceneObject& music = *sound.listSound[SoundController::kMenuMusic];
    EXPECT_TRUE(Audio::Paused());
    // The switch lifts the pause and stores 1, but starts no music; that takes a call to
    // PlaySound.
    sound.mmmBtnSound();
    EXPECT_FALSE(Audio::Paused());
    EXPECT_FALSE(music.Active());
    EXPECT_EQ(Settings::GetInt("sound"), 1);
    sound.PlaySound(SoundController::kMenuMusic);
    EXPECT_TRUE(music.Active());
}

}  // namespace
}  // namespace morvane
