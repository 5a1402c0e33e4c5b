#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace morvane {

class SaveDatabase;

// The save in a data folder; while one is open, Settings reads and writes it.
//
//     save.db             the save
//     save.db.bak         its last good copy, renewed on opening and on closing
//     save.db.damaged-N   a save that failed its check; never deleted
//     save.lock           held by the running game
class SaveFile {
public:
    // Throws std::runtime_error, with a line for the player, if the folder is unwritable or in use.
    explicit SaveFile(const std::filesystem::path& dataDir);
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    // Writes everything that changed since the last commit as one transaction. What can't be written stays
    // in memory, and the next commit tries again.
    void Commit();

    // What the player should be told, each once: that the save was damaged, or can't be written.
    static std::vector<std::string> TakeNotices();
    // From a commit that fails until one succeeds: meanwhile, what has changed is only in memory.
    static bool Failing() { return failing_; }

private:
    class FolderLock;

    void Open();
    void Recover();
    bool OpenBackup();
    void BackUp();

    std::filesystem::path file_;
    std::filesystem::path backup_;
    std::unique_ptr<FolderLock> lock_;
    std::unique_ptr<SaveDatabase> database_;
    static inline bool failing_ = false;
};

}  // namespace morvane
