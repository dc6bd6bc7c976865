/*
 * Keeps named values in an SQLite table, reading them all at once and writing only the keys that
 * changed. SQLite's result codes pass through one check, which turns failures into exceptions and
 * tells damaged content from other trouble. Creating a file uses the same transactional write, on
 * a scratch file that is then renamed into place.
 */
#include "platform/database.h"

#include <sqlite3.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Hands the good codes back, so that `Step` can tell a row from the end. A busy or full disk falls
// to the plain `runtime_error`, not to `Damaged`.
int Check(sqlite3* connection, int result) {
    switch (result) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE: return result;
    // Our statements are fixed, so a plain error means that the table is gone.
    case SQLITE_ERROR:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: throw Database::Damaged(sqlite3_errmsg(connection));
    default: throw std::runtime_error(sqlite3_errmsg(connection));
    }
}

void Execute(sqlite3* connection, const char* sql) {
    Check(connection, sqlite3_exec(connection, sql, nullptr, nullptr, nullptr));
}

class Statement {
public:
    Statement(sqlite3* connection, const char* sql) : connection(connection) {
        Check(connection, sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr));
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement); }

    void Bind(int index, int number) { Check(connection, sqlite3_bind_int(statement, index, number)); }
    // `SQLITE_STATIC` makes no copy: the text must stay alive and unchanged until the statement is
    // done. In `Write` it belongs to `entries` or `changed`, which outlast the statement.
    void Bind(int index, const std::string& text) {
        Check(connection, sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    /// Answers whether it produced a row.
    bool Step() { return Check(connection, sqlite3_step(statement)) == SQLITE_ROW; }

    // The text is fetched before its length, since fetching may convert the value and change its
    // size.
    std::string Text(int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
    }

    Database::Value Value(int column) {
        if (sqlite3_column_type(statement, column) == SQLITE_INTEGER)
            return sqlite3_column_int(statement, column);
        return Text(column);
    }

private:
    sqlite3* connection;
    sqlite3_stmt* statement = nullptr;
};

} // namespace

Database::Database(const fs::path& file, int flags) : connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, flags, nullptr);
    // SQLite can hand back a handle even when opening failed. Owning it before the check gets it
    // closed when the check throws.
    connection.reset(opened);
    Check(opened, result);
    // Another reader of the file, such as a tool or a test, holds it only for a moment.
    sqlite3_busy_timeout(opened, 2000);
    Execute(opened, "PRAGMA synchronous = FULL");
}

Database::Database(const fs::path& file) : Database(file, SQLITE_OPEN_READWRITE) {}

void Database::Create(const fs::path& file, const Entries& entries) {
    const fs::path scratch = fs::path(file) += ".new";
    // A scratch file left by an interrupted attempt would make `CREATE TABLE` fail.
    fs::remove(scratch);
    {
        Database fresh(scratch, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        // `value` has no declared type, so SQLite stores a number as a number and the text "5" as
        // text, which `Statement::Value` relies on to tell them apart.
        Execute(fresh.connection.get(), "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)");
        std::set<std::string> keys;
        for (const auto& [key, value] : entries)
            keys.insert(key);
        fresh.Write(entries, keys);
    }
    fs::rename(scratch, file);
}

Database::Entries Database::Read() {
    Statement verdict(connection.get(), "PRAGMA integrity_check(1)");
    if (!verdict.Step() || verdict.Text(0) != "ok")
        throw Damaged(verdict.Text(0));

    Entries entries;
    for (Statement rows(connection.get(), "SELECT key, value FROM preferences"); rows.Step();)
        entries.emplace(rows.Text(0), rows.Value(1));
    return entries;
}

void Database::KeepJournal() {
    Execute(connection.get(), "PRAGMA journal_mode = PERSIST");
}

// With `changed` holding "a" and "b" and `entries` only "a", the row of "a" is replaced and that
// of "b" deleted. Other rows stay as they are.
void Database::Write(const Entries& entries, const std::set<std::string>& changed) {
    try {
        // Takes the write lock at once, so a competing writer is met here and not halfway through.
        Execute(connection.get(), "BEGIN IMMEDIATE");
        for (const std::string& key : changed) {
            const auto entry = entries.find(key);
            Statement change(connection.get(), entry == entries.end() ? "DELETE FROM preferences WHERE key = ?"
                                                                      : "REPLACE INTO preferences VALUES (?, ?)");
            change.Bind(1, key);
            if (entry != entries.end())
                std::visit([&](const auto& value) { change.Bind(2, value); }, entry->second);
            change.Step();
        }
        Execute(connection.get(), "COMMIT");
    } catch (...) {
        // Called without a check: a failed rollback, as when `BEGIN` itself failed, must not hide
        // the first exception.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace platform
