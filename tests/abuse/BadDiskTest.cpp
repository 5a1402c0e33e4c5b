/*
 * Runs the real game on damaged save files and on a disk that takes no more bytes, and checks both
 * what the player is told and what is still there after a relaunch. The full disk is a file size
 * limit on this whole process, held by a scoped object, so the end of a block is the moment there
 * is room again.
 */
#include <sys/resource.h>

#include <csignal>

#include <gmock/gmock.h>

#include "Abuse.h"
#include "core/Constants.h"
#include "driver/Driver.h"
#include "driver/Monkey.h"
#include "platform/storage/Files.h"
#include "platform/widgets/Text.h"

namespace morvane {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// While it lives, no file of this process takes another byte.
class FullDisk {
public:
    FullDisk() {
        // A write past the limit raises SIGXFSZ, which by default ends the process; ignored, it
        // lets the write fail with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &usual_);
        // Only the soft limit drops to 0. The hard one stays, since a process without privileges
        // could not raise it again.
        const rlimit full{0, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual_);
        // A stderr that goes to a file fails under the limit too, and its error flag would outlast
        // it.
        std::clearerr(stderr);
    }

private:
    rlimit usual_{};
};

TEST(BadDiskTest, ASaveCutShortOrOverwrittenOpensAndWhatIsSetAsideIsKept) {
    // The block ends this game before its save is read as the sound copy.
    const TemporaryFolder original;
    {
        Driver game({.dataFolder = original.Path()});
        game.Until("Menu");
        Constants::SetLevelCompleted(12);
    }
    const std::string sound = ReadWholeFile(original.Path() / "save.db").value();
    for (int seed = 0; seed < AbuseRounds(6); ++seed) {
        SCOPED_TRACE(seed);
        const TemporaryFolder folder;
        const std::string spoilt = Mutator(seed).Bytes(sound);
        WriteWholeFile(folder.Path() / "save.db", spoilt);
        WriteWholeFile(folder.Path() / "save.db.bak", sound);

        Driver game({.dataFolder = folder.Path()});
        game.Until("Menu");
        // Bytes changed within a value leave a sound database.
        if (const auto aside = ReadWholeFile(folder.Path() / "save.db.damaged-1")) {
            // Compared inside EXPECT_TRUE so that a failure doesn't print two whole databases.
            EXPECT_TRUE(aside == spoilt);
            EXPECT_EQ(Constants::GetLevelCompleted(), 12);
            EXPECT_TRUE(Driver::Shows("damaged"));
        } else {
            // With nothing set aside, the save must not have been cut short: a cut always leaves
            // fewer bytes than the sound one.
            EXPECT_GE(spoilt.size(), sound.size());
        }
        Monkey(game, seed).FindWayHome();
    }
}

TEST(BadDiskTest, OnAFullDiskThePlayerIsToldPlaysOnAndLosesNothingOnceThereIsRoom) {
    const TemporaryFolder folder;
    Driver game({.dataFolder = folder.Path()});
    Monkey monkey(game, 1);
    monkey.MakeUpProgress();
    monkey.FindWayHome();
    {
        const FullDisk full;
        Constants::SetCoin(4242);
        game.WaitUntil([] { return Driver::Shows("can't be saved"); }, "the notice");
        monkey.FindWayHome();
        game.TapWhenReady("btnLeaderbroad");
        game.Wait(5.0f);
        monkey.FindWayHome();
        // The disk is still full here, but the notice must not be on show any more.
        EXPECT_FALSE(Driver::Shows("can't be saved"));
    }
    // There is room again before the relaunch, so the 4242 that couldn't be saved at first must
    // have reached the disk by the time the game is back.
    game.Relaunch();
    EXPECT_EQ(Constants::GetCoin(), 4242);
}

TEST(BadDiskTest, TheQuitDialogSaysThatQuittingLosesWhatCantBeSaved) {
    Driver game;
    game.Until("Menu");
    const auto note = [] { return Driver::Object("quitPanel/note").Get<Text>().GetText(); };
    const std::string saved = "Your progress is saved.";
    game.Back();
    EXPECT_EQ(note(), saved);
    game.Tap("noQuit");
    {
        const FullDisk full;
        Constants::SetCoin(4830);
        game.TapWhenReady("mBtnOk");
        game.Back();
        EXPECT_THAT(note(), AllOf(HasSubstr("can't be saved"), HasSubstr("If you quit")));
    }
    // The dialog has stayed open since the disk was full, so its note must change back by itself.
    game.Wait(0.1f);
    EXPECT_EQ(note(), saved);
    game.Tap("yesQuit");
    game.Relaunch();
    EXPECT_EQ(Constants::GetCoin(), 4830);
}

}  // namespace
}  // namespace morvane
