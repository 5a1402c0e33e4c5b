/*
 * Ties the shared SettingsStore to the save on disk for as long as a SaveFile lives. The
 * constructor locks the data folder, opens the save, falling back to the backup or a blank save if
 * it is damaged, and then renews the backup. Commit writes what the store has marked as unsaved,
 * and the destructor commits and backs up once more. Problems the player should hear of collect as
 * notices until TakeNotices fetches them.
 */
#include "platform/storage/SaveFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/base/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/SaveDatabase.h"

namespace morvane {

namespace fs = std::filesystem;

namespace {

constexpr auto kRestoredNotice = "Your save was damaged. The last good copy has been restored.";
constexpr auto kStartedOverNotice =
    "Your save was damaged and there was no good copy. The damaged file has been kept in the data folder.";
constexpr auto kUnwritableNotice = "Your progress can't be saved right now. The game will keep trying.";

std::vector<std::string> notices;

fs::path Suffixed(fs::path file, std::string_view suffix) {
    return file += suffix;
}

// Counts up until a name is free, as in "save.db.damaged-1" and then "save.db.damaged-2", so files
// kept earlier aren't overwritten.
fs::path UnusedName(const fs::path& file, std::string_view label) {
    for (int number = 1;; ++number) {
        fs::path name = Suffixed(file, fmt::format(".{}-{}", label, number));
        if (!fs::exists(name)) return name;
    }
}

// A log left beside the file would be replayed into its replacement.
void MoveLogs(const fs::path& file, const fs::path& to) {
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        if (fs::exists(Suffixed(file, suffix))) fs::rename(Suffixed(file, suffix), Suffixed(to, suffix));
    }
}

}  // namespace

// The system releases the lock however the process ends.
class SaveFile::FolderLock {
public:
    explicit FolderLock(const fs::path& folder) {
        std::error_code error;
        fs::create_directories(folder, error);
        // O_CLOEXEC matters because a program started by the game would otherwise inherit the
        // descriptor and keep the lock after the game ends.
        descriptor_ = open((folder / "save.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, DEFFILEMODE);
        if (descriptor_ < 0) {
            // If the folder couldn't be created, that error is the cause and is preferred to the
            // one from open.
            throw std::runtime_error(fmt::format("cannot write to the data folder {}: {}", folder.string(),
                                                 DescribeWriteError(error ? error.value() : errno)));
        }
        // Only a lock held elsewhere stops the game; if flock fails for another reason, it goes on
        // without one.
        if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            // The destructor doesn't run when the constructor throws, so the descriptor is closed
            // here.
            close(descriptor_);
            throw std::runtime_error(
                fmt::format("another copy of the game is already using the data folder {}", folder.string()));
        }
    }
    ~FolderLock() { close(descriptor_); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_;
};

SaveFile::SaveFile(const fs::path& dataDir)
    : file_(dataDir / "save.db"),
      backup_(Suffixed(file_, ".bak")),
      lock_(std::make_unique<FolderLock>(dataDir)) {
    // The lock is already held here, since members are initialized before the body runs.
    SettingsStore::Shared() = {};
    notices.clear();
    failing_ = false;
    try {
        Open();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("cannot open the save {}: {}", file_.string(), error.what()));
    }
    BackUp();
}

// Commits first so that the backup holds the last changes. The folder lock is a member, so it is
// released only after this body is done.
SaveFile::~SaveFile() {
    Commit();
    BackUp();
    SettingsStore::Shared() = {};
}

void SaveFile::Commit() {
    SettingsStore& store = SettingsStore::Shared();
    try {
        if (!store.unsaved.empty()) database_->Write(store.unsaved, store.values);
        // Reached only if Write succeeded. After a failure the keys stay marked, and since the
        // transaction was rolled back, the next Commit repeats the whole batch.
        store.unsaved.clear();
        if (store.flushWanted) database_->Flush();
        store.flushWanted = false;
        if (std::exchange(failing_, false)) Log::Info("The save can be written again");
    } catch (const SaveError& error) {
        // Only the first of a run of failures is logged and noticed. Fail, fail, succeed, fail
        // gives two notices.
        if (std::exchange(failing_, true)) return;
        Log::Error("Cannot write the save {}: {}", file_.string(), error.what());
        notices.emplace_back(kUnwritableNotice);
    }
}

std::vector<std::string> SaveFile::TakeNotices() {
    return std::exchange(notices, {});
}

void SaveFile::Open() {
    // Removing the save starts a new game, whose backups mustn't overwrite the old game's.
    if (!fs::exists(file_) && fs::exists(backup_)) fs::rename(backup_, UnusedName(backup_, "old"));
    // A backup shows that the save once had its table.
    const auto ifBlank = fs::exists(backup_) ? SaveDatabase::IfBlank::Refuse : SaveDatabase::IfBlank::Create;
    try {
        database_ = std::make_unique<SaveDatabase>(file_, ifBlank, SettingsStore::Shared().values);
    } catch (const SaveError& error) {
        // A full disk or another program's lock says nothing against the content, so the save is
        // left in place and the error goes up to the constructor.
        if (!error.isDamage) throw;
        Log::Error("The save {} is damaged: {}", file_.string(), error.what());
        Recover();
    }
}

void SaveFile::Recover() {
    // Copied rather than moved: were the game killed here, a missing save would look like a new game.
    const fs::path aside = UnusedName(file_, "damaged");
    fs::copy_file(file_, aside);
    // The logs take the copy's name, as in "save.db.damaged-1-wal", so they stay paired with the
    // content they belong to.
    MoveLogs(file_, aside);
    if (OpenBackup()) {
        notices.emplace_back(kRestoredNotice);
        return;
    }
    // The file holds damaged content at this point, either its own or the backup's, and has to go
    // before a blank save can be created.
    fs::remove(file_);
    database_ =
        std::make_unique<SaveDatabase>(file_, SaveDatabase::IfBlank::Create, SettingsStore::Shared().values);
    notices.emplace_back(kStartedOverNotice);
}

// False means that there is no backup or that it is damaged too. Any other failure throws, so that
// Recover doesn't start a blank save while a good backup may exist.
bool SaveFile::OpenBackup() {
    if (!fs::exists(backup_)) return false;
    const std::optional<std::string> bytes = ReadWholeFile(backup_);
    if (!bytes || !WriteWholeFile(file_, *bytes)) throw SaveError("its backup could not be put back", false);
    try {
        database_ = std::make_unique<SaveDatabase>(file_, SaveDatabase::IfBlank::Refuse,
                                                   SettingsStore::Shared().values);
        return true;
    } catch (const SaveError& error) {
        if (!error.isDamage) throw;
        const fs::path aside = UnusedName(backup_, "damaged");
        fs::rename(backup_, aside);
        // Opening the restored file may have left logs of its own, which mustn't meet the blank
        // save that follows.
        MoveLogs(file_, aside);
        return false;
    }
}

// Snapshot checks the database before anything is written, so a damaged one doesn't replace the
// good backup. A SaveError is only logged, as the game can go on without a new backup.
void SaveFile::BackUp() {
    try {
        if (!WriteWholeFile(backup_, database_->Snapshot()))
            throw SaveError("it could not be written", false);
    } catch (const SaveError& error) {
        Log::Error("Cannot renew the backup {}: {}", backup_.string(), error.what());
    }
}

}  // namespace morvane
