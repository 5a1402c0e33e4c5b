/*
 * Keeps the settings in one SQLite file through a single connection. Opening checks the file,
 * loads the whole table into the caller's map and prepares the two statements that later writes
 * reuse. Write stores a batch of keys as one transaction, Flush checkpoints the log, and Snapshot
 * returns the database as bytes. SQLite's result codes end in Check, which turns failures into
 * SaveError and decides whether the content is to blame.
 */
#include "platform/storage/SaveDatabase.h"

#include <sqlite3.h>

#include <cerrno>

#include "platform/storage/Files.h"

namespace morvane {
namespace {

constexpr int kOpeningPatienceMs = 1000;
// An extended result code keeps its primary code in its low byte.
constexpr int kPrimaryCode = 0xff;

// The length comes from SQLite, so zero bytes inside the text survive. An empty value may come as
// a null pointer, hence the test.
std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(row, column))) : "";
}

int Bind(sqlite3_stmt* statement, int index, std::int64_t value) {
    return sqlite3_bind_int64(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, double value) {
    return sqlite3_bind_double(statement, index, value);
}

// SQLITE_STATIC makes SQLite read the string in place, so it must stay alive and unchanged until
// the statement has been stepped.
int Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

// SQLite won't close a connection that still has statements. The members are destroyed in reverse
// order, which finalizes put_ and erase_ before connection_ is closed.
void SaveDatabase::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void SaveDatabase::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SaveDatabase::SaveDatabase(const std::filesystem::path& file, IfBlank ifBlank, SettingValues& values) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // Owned before the check, because a failed open usually still hands out a connection that must
    // be closed.
    connection_.reset(opened);
    Check(result);
    // SQLite falls back to reading only when it may not write the file, and reports success.
    if (sqlite3_db_readonly(opened, "main") != 0) Check(SQLITE_READONLY);
    sqlite3_busy_timeout(opened, kOpeningPatienceMs);

    // Until the file proves sound, closing it must leave it as it was found.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    CheckIntegrity();
    if (ifBlank == IfBlank::Create)
        Execute("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)");
    // Without the table, under IfBlank::Refuse, preparing the query fails with SQLITE_ERROR, which
    // Check counts as damage. The caller's map is replaced only once every row has been read.
    values = ReadAll();
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    // In this mode commits go to the log without waiting for the disk: a power cut may undo the
    // latest ones but doesn't corrupt the file.
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    put_ = Prepare("INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)");
    erase_ = Prepare("DELETE FROM settings WHERE key = ?");
    // From here on a frame would be the one waiting.
    sqlite3_busy_timeout(opened, 0);
}

void SaveDatabase::Write(const SettingKeys& keys, const SettingValues& values) {
    // Takes the write lock at once, so another program's lock shows before any entry is written.
    // It stands outside the try because there is nothing to roll back if it fails.
    Execute("BEGIN IMMEDIATE");
    try {
        for (const std::string& key : keys) WriteEntry(key, values);
        Execute("COMMIT");
    } catch (const SaveError&) {
        // The result is ignored: after some errors, such as a full disk, SQLite may have rolled
        // back by itself.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SaveDatabase::Flush() {
    Check(sqlite3_wal_checkpoint(connection_.get(), nullptr));
}

std::string SaveDatabase::Snapshot() {
    // Keeps a damaged database from being handed out as a good copy.
    CheckIntegrity();
    sqlite3_int64 size = 0;
    const std::unique_ptr<void, decltype(&sqlite3_free)> bytes(
        sqlite3_serialize(connection_.get(), "main", &size, 0), sqlite3_free);
    if (!bytes) throw SaveError("it could not be read back", false);
    return {static_cast<const char*>(bytes.get()), static_cast<std::size_t>(size)};
}

void SaveDatabase::CheckIntegrity() {
    const Statement verdict = Prepare("PRAGMA integrity_check(1)");
    if (!Step(verdict.get()) || ColumnText(verdict.get(), 0) != "ok") Check(SQLITE_CORRUPT);
}

// The value column has no declared type, so SQLite converts nothing and 5 and 5.0 come back as the
// integer and the real they were stored as.
SettingValues SaveDatabase::ReadAll() {
    SettingValues values;
    const Statement rows = Prepare("SELECT key, value FROM settings WHERE value IS NOT NULL");
    for (sqlite3_stmt* row = rows.get(); Step(row);) {
        SettingValue& value = values[ColumnText(row, 0)];
        switch (sqlite3_column_type(row, 1)) {
            case SQLITE_INTEGER: value = std::int64_t{sqlite3_column_int64(row, 1)}; break;
            case SQLITE_FLOAT: value = sqlite3_column_double(row, 1); break;
            default: value = ColumnText(row, 1); break;
        }
    }
    return values;
}

void SaveDatabase::WriteEntry(const std::string& key, const SettingValues& values) {
    const auto entry = values.find(key);
    sqlite3_stmt* statement = entry == values.end() ? erase_.get() : put_.get();
    // A statement that has run can't take new bindings until it is reset. The result only repeats
    // an error of the previous run, which Step has already thrown.
    sqlite3_reset(statement);
    Check(Bind(statement, 1, key));
    if (entry != values.end()) {
        Check(std::visit([&](const auto& value) { return Bind(statement, 2, value); }, entry->second));
    }
    Step(statement);
}

SaveDatabase::Statement SaveDatabase::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

void SaveDatabase::Execute(const char* sql) {
    Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

bool SaveDatabase::Step(sqlite3_stmt* statement) {
    const int result = sqlite3_step(statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE) Check(result);
    return result == SQLITE_ROW;
}

void SaveDatabase::Check(int result) const {
    if (result == SQLITE_OK) return;
    // A full disk is SQLITE_FULL where the file itself grows, but an I/O error where its log files do.
    const bool ioError = (result & kPrimaryCode) == SQLITE_IOERR;
    if (result == SQLITE_FULL || (ioError && sqlite3_system_errno(connection_.get()) == ENOSPC))
        throw SaveError(DescribeWriteError(ENOSPC), false);
    // With SQL that never changes, a plain error means that the table isn't what it should be.
    const bool isDamage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    // Codes that this class passes in itself, such as SQLITE_CORRUPT after a failed integrity
    // check, needn't be the connection's last error, so they get SQLite's general text.
    const bool hasDetail = sqlite3_errcode(connection_.get()) == result;
    throw SaveError(hasDetail ? sqlite3_errmsg(connection_.get()) : sqlite3_errstr(result), isDamage);
}

}  // namespace morvane
