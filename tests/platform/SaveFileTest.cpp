/*
 * Checks that saved settings survive restarts, kills, damaged files and failed writes, and that
 * data files stay inside their folder. A SaveFile loads a folder's save into the static Settings
 * when built, writes changes on Commit and again when destroyed, and leaves Settings empty. Tests
 * therefore open one in a scope, close it, and open another to see what reached the disk. Problems
 * met on the way are collected as notices, which TakeNotices hands over and clears.
 */
#include "platform/storage/SaveFile.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"
#include "platform/storage/TemporaryFolder.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class SaveFileTest : public testing::Test {
protected:
    // No Commit is needed, as the destructor of the SaveFile writes the value at the end of the
    // function.
    void SaveGold(int gold) {
        const SaveFile save(folder.Path());
        Settings::SetInt("coin", gold);
    }

    // Plays in a process of its own, which says when it has begun and is killed a moment later.
    void KillWhile(const std::function<void(SaveFile&)>& frame, std::chrono::microseconds after) {
        // The pipe carries no data. The child closes its writing end after one whole frame, and
        // the parent's read then returns 0 for end of file, so at least one commit is complete
        // before the kill.
        std::array<int, 2> pipeEnds{};
        ASSERT_EQ(pipe(pipeEnds.data()), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SaveFile save(folder.Path());
            frame(save);
            close(pipeEnds[1]);
            while (true) frame(save);
        }
        // The parent's own copy of the writing end must go first, or the read would never see the
        // end of the file.
        close(pipeEnds[1]);
        char nothing = 0;
        EXPECT_EQ(read(pipeEnds[0], &nothing, 1), 0);
        close(pipeEnds[0]);
        std::this_thread::sleep_for(after);
        // SIGKILL can't be caught, so the child's SaveFile gets no chance to finish or tidy up.
        // Waiting for the child then makes sure it is gone before the folder is opened again.
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }

    TemporaryFolder folder;
    // Built from the folder, so it must stay declared after it.
    fs::path file = folder.Path() / "save.db";
};

TEST_F(SaveFileTest, KeepsValuesAndDeletionsAcrossLaunches) {
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    // The count is in bytes: the accented letter takes three, which makes 15.
    const std::string awkward("it's \0 \"Việt\"", 15);
    {
        SaveFile save(folder.Path());
        Settings::SetInt("wiped", 1);
        // Puts the value on disk first, so that DeleteAll has to remove it there and not just from
        // memory.
        save.Commit();
        Settings::DeleteAll();
        Settings::SetInt("lowest", INT_MIN);
        Settings::SetFloat("quitTime", 1.7e12f);
        Settings::SetString("'; DROP TABLE settings; --", awkward);
        Settings::SetString("digits", "007");
        Settings::SetString("empty", "");
        Settings::SetInt("gone", 1);
        save.Commit();
        // Deleted after the last explicit Commit, so this deletion reaches the disk through the
        // destructor.
        Settings::DeleteKey("gone");
    }
    // Closing the save empties Settings, which proves that the values below were read back from
    // disk.
    EXPECT_FALSE(Settings::HasKey("lowest"));

    const SaveFile save(folder.Path());
    EXPECT_EQ(Settings::GetInt("lowest"), INT_MIN);
    EXPECT_EQ(Settings::GetFloat("quitTime"), 1.7e12f);
    // A number too large for an int is clamped to INT_MAX.
    EXPECT_EQ(Settings::GetInt("quitTime"), INT_MAX);
    EXPECT_EQ(Settings::GetString("'; DROP TABLE settings; --"), awkward);
    EXPECT_EQ(Settings::GetString("digits"), "007");
    // Text isn't converted to a number, even when it is all digits, so the fallback comes back.
    EXPECT_EQ(Settings::GetInt("digits", 5), 5);
    // A stored empty string counts as a value, so the fallback isn't used.
    EXPECT_EQ(Settings::GetString("empty", "fallback"), "");
    EXPECT_FALSE(Settings::HasKey("gone"));
    EXPECT_FALSE(Settings::HasKey("wiped"));
    EXPECT_THAT(SaveFile::TakeNotices(), IsEmpty());
}

TEST_F(SaveFileTest, AProcessKilledWhileSavingLeavesWholePurchasesOnly) {
    const auto buy = [](SaveFile& save) {
        Settings::SetInt("coin", Settings::GetInt("coin") - 10);
        // The coins are already spent here but the rocket isn't yet added. If Save wrote to disk
        // at this point, a kill before Commit would leave half a purchase.
        Settings::Save();
        Settings::SetString("ledger", std::string(20'000, 'x') + Settings::GetString("coin"));
        Settings::SetInt("rockets", Settings::GetInt("rockets") + 1);
        save.Commit();
    };
    int rockets = 0;
    for (int round = 0; round < 12; ++round) {
        // The delay grows from 0 to 4070 microseconds over the rounds, so the kills land at
        // different points of a save.
        KillWhile(buy, std::chrono::microseconds(370 * round));
        const SaveFile save(folder.Path());
        // Must grow each round, since KillWhile waits for one complete purchase.
        EXPECT_GT(Settings::GetInt("rockets"), rockets);
        rockets = Settings::GetInt("rockets");
        // Each purchase takes 10 coins and adds one rocket, so 3 rockets must go with -30 coins.
        // Any other pair would mean that a commit was split.
        EXPECT_EQ(Settings::GetInt("coin"), -10 * rockets);
        EXPECT_THAT(SaveFile::TakeNotices(), IsEmpty());
    }
}

TEST_F(SaveFileTest, ADamagedSaveIsSetAsideAndTheBackupTakesOver) {
    SaveGold(700);
    const std::string sound = ReadWholeFile(file).value();
    const std::size_t half = sound.size() / 2;
    // Four kinds of damage: foreign text, an empty file, a file cut in half, and one whose second
    // half is overwritten.
    const std::vector<std::string> damages{"not a database at all, only some words", "",
                                           sound.substr(0, half),
                                           sound.substr(0, half) + std::string(half, '\xff')};
    int count = 0;
    for (const std::string& damaged : damages) {
        SCOPED_TRACE(++count);
        WriteWholeFile(file, damaged);
        // Opening the save does the repair. The backup has to stay good through it, because the
        // next round relies on it again.
        const SaveFile save(folder.Path());
        EXPECT_EQ(Settings::GetInt("coin"), 700);
        EXPECT_THAT(SaveFile::TakeNotices(), ElementsAre(HasSubstr("restored")));
        // The damaged file is kept byte for byte under the next number, so earlier ones are not
        // overwritten.
        EXPECT_EQ(ReadWholeFile(folder.Path() / ("save.db.damaged-" + std::to_string(count))), damaged);
    }
}

TEST_F(SaveFileTest, WithTheBackupDamagedTooBothAreKeptAndTheGameStartsOver) {
    SaveGold(700);
    WriteWholeFile(file, "a ruined save");
    WriteWholeFile(folder.Path() / "save.db.bak", "a ruined backup");
    // This opening finds both copies ruined, sets them aside and begins empty. It gives one notice
    // for the two files, and the 5 is then saved as usual.
    SaveGold(5);
    EXPECT_THAT(SaveFile::TakeNotices(), ElementsAre(HasSubstr("no good copy")));
    EXPECT_EQ(ReadWholeFile(folder.Path() / "save.db.damaged-1"), "a ruined save");
    EXPECT_EQ(ReadWholeFile(folder.Path() / "save.db.bak.damaged-1"), "a ruined backup");

    const SaveFile save(folder.Path());
    EXPECT_EQ(Settings::GetInt("coin"), 5);
}

TEST_F(SaveFileTest, RemovingTheSaveStartsANewGameButKeepsTheOldBackup) {
    SaveGold(700);
    const auto backup = ReadWholeFile(folder.Path() / "save.db.bak");
    // A missing save is taken as a wish to start over, unlike a damaged one: the backup is not
    // restored but renamed out of the way.
    fs::remove(file);
    const SaveFile save(folder.Path());
    EXPECT_FALSE(Settings::HasKey("coin"));
    EXPECT_EQ(ReadWholeFile(folder.Path() / "save.db.bak.old-1"), backup);
}

TEST_F(SaveFileTest, AFolderInUseOrUnwritableIsRefusedWithoutHarm) {
    const SaveFile first(folder.Path());
    Settings::SetInt("coin", 9);
    EXPECT_THAT([&] { SaveFile second(folder.Path()); },
                ThrowsMessage<std::runtime_error>(HasSubstr("already using")));
    // The path runs through save.db, which is a regular file, so no folder can be made there.
    EXPECT_THAT([&] { SaveFile below(file / "below"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot write")));
    // The two refused openings must not have cleared or reloaded the Settings that the first save
    // is using.
    EXPECT_EQ(Settings::GetInt("coin"), 9);
}

TEST_F(SaveFileTest, AFailedWriteIsReportedOnceAndRetried) {
    {
        SaveFile save(folder.Path());
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        // A file size limit of zero makes writes to files fail as if the disk had no room. Only
        // the soft limit is lowered, because an ordinary process can't raise its hard limit again.
        const rlimit diskFull{0, usual.rlim_max};
        // Going over the limit also raises SIGXFSZ, which would end the process by default. When
        // it is ignored, the write returns an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &diskFull);
        Settings::SetInt("coin", 42);
        for (int frame = 0; frame < 3; ++frame) save.Commit();
        setrlimit(RLIMIT_FSIZE, &usual);
        // If stderr goes to a file, its writes failed under the limit too and left its error flag
        // set.
        std::clearerr(stderr);

        // Three commits failed but gave a single notice, so a full disk doesn't repeat the message
        // every frame.
        EXPECT_THAT(SaveFile::TakeNotices(), ElementsAre(HasSubstr("can't be saved")));
        EXPECT_EQ(Settings::GetInt("coin"), 42);
    }
    // The 42 got here through the destructor above, which tried again once the limit was lifted.
    const SaveFile save(folder.Path());
    EXPECT_EQ(Settings::GetInt("coin"), 42);
}

TEST(WriteErrorTest, AFullDiskIsNamedAsOne) {
    EXPECT_EQ(DescribeWriteError(ENOSPC), "the disk is full");
    EXPECT_EQ(DescribeWriteError(EROFS), "Read-only file system");
}

TEST(DataFolderTest, ReadsAndWritesInsideTheFolderOnly) {
    const TemporaryFolder folder;
    DataFolder::SetRoot(folder.Path() / "data");
    EXPECT_EQ(DataFolder::Read("plays.txt"), std::nullopt);
    EXPECT_TRUE(DataFolder::Write("plays.txt", "one"));
    EXPECT_EQ(DataFolder::Read("plays.txt"), "one");
    // This path and the absolute one below both lead to the same place beside the root, so one
    // check for a stray file covers them.
    EXPECT_FALSE(DataFolder::Write("../escaped", "x"));
    EXPECT_FALSE(DataFolder::Write((folder.Path() / "escaped").string(), "x"));
    EXPECT_FALSE(fs::exists(folder.Path() / "escaped"));
    // The root is static and would otherwise go on pointing into a folder that is about to be
    // removed.
    DataFolder::SetRoot({});
}

}  // namespace
}  // namespace morvane
