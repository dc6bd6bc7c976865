/// The SQLite file under the preference store: one table of named values.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace platform {

class Database {
public:
    using Value = std::variant<int, std::string>;
    using Entries = std::map<std::string, Value, std::less<>>;

    /// The file's content is at fault, as opposed to the disk or the permissions (a plain `runtime_error`).
    struct Damaged : std::runtime_error {
        using runtime_error::runtime_error;
    };

    /// Opens a file that exists.
    explicit Database(const std::filesystem::path& file);

    /// Makes `file` hold exactly `entries`. It appears whole or not at all.
    static void Create(const std::filesystem::path& file, const Entries& entries);

    /// Checks the whole file, then reads it.
    Entries Read();

    /// Lets go of the connection without closing it: a child of a fork leaves the parent's to the parent.
    void Abandon() noexcept { [[maybe_unused]] sqlite3* parents = connection.release(); }

    /// Keeps the journal file between transactions, its head wiped, where each would make it and delete it again: a
    /// connection that commits often saves making the file and removing it, and the disk's bookkeeping of both.
    void KeepJournal();

    /// Brings the `changed` keys in line with `entries`, in one transaction.
    void Write(const Entries& entries, const std::set<std::string>& changed);

private:
    Database(const std::filesystem::path& file, int flags);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

} // namespace platform
