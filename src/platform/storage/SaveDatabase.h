#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/storage/SettingsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace morvane {

class SaveError : public std::runtime_error {
public:
    SaveError(const std::string& reason, bool isDamage) : std::runtime_error(reason), isDamage(isDamage) {}

    // The file's content is at fault, as opposed to the disk or another program's lock.
    bool isDamage;
};

// One SQLite file with the table settings(key, value). Every operation throws SaveError when it fails.
class SaveDatabase {
public:
    // Whether a file without the table is a new save, or a damaged one.
    enum class IfBlank { Create, Refuse };

    // Opens the file, checks that it is sound and reads it into `values`.
    SaveDatabase(const std::filesystem::path& file, IfBlank ifBlank, SettingValues& values);

    // One transaction: each key takes its entry in `values`, or is deleted if it has none.
    void Write(const SettingKeys& keys, const SettingValues& values);
    // Moves the write-ahead log into the file and waits for the disk.
    void Flush();
    // The bytes of a self-contained copy.
    std::string Snapshot();

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    void CheckIntegrity();
    SettingValues ReadAll();
    void WriteEntry(const std::string& key, const SettingValues& values);

    Statement Prepare(const char* sql);
    void Execute(const char* sql);
    // True while the statement has rows to give.
    bool Step(sqlite3_stmt* statement);
    void Check(int result) const;

    std::unique_ptr<sqlite3, Closer> connection_;
    Statement put_;
    Statement erase_;
};

}  // namespace morvane
