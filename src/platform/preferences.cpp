#include "platform/preferences.h"

#include "platform/database.h"
#include "platform/paths.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <pthread.h>

#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <thread>
#include <utility>

#include <fmt/format.h>

namespace platform::Preferences {
namespace {

namespace fs = std::filesystem;

/// Keeps other processes out of a folder. The system drops the lock however this process ends.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder) : descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (descriptor < 0)
            throw std::runtime_error(fmt::format("Cannot open {}: {}.", folder.string(), std::strerror(errno)));
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            close(descriptor);
            throw std::runtime_error(fmt::format("Duskhold is already running with the data in {}.", folder.string()));
        }
    }
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() { close(descriptor); }

private:
    int descriptor;
};

/// Renames a damaged file, and its journal with it, to the first free name.
void MoveAside(const fs::path& file) {
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    if (const fs::path journal = fs::path(file) += "-journal"; fs::exists(journal))
        fs::rename(journal, fs::path(aside) += "-journal");
    fs::rename(file, aside);
}

/// Puts the store's changes on disk on a thread of its own, so that a frame never waits for the disk. Each batch it is
/// given becomes one transaction, in the order given; batches that arrive while it writes are joined into the next,
/// which still leaves the file as it stood at the end of some frame. It keeps its own copy of every entry, so that it
/// can make the file afresh when the file is lost or damaged during play.
class Writer {
public:
    /// A key's new value, or none where the key was deleted.
    using Batch = std::map<std::string, std::optional<Database::Value>, std::less<>>;

    Writer(fs::path file, Database::Entries onDisk) : file(std::move(file)), copy(std::move(onDisk)) {}
    Writer(const Writer&) = delete;

    ~Writer() {
        {
            const std::scoped_lock hold(sync->guard);
            stopping = true;
        }
        sync->wake.notify_one();
        if (thread)
            thread->join();
    }

    /// Hands over a batch, and with it a new try at whatever the last attempt failed to write.
    void Send(Batch batch) {
        std::unique_lock hold(sync->guard);
        for (auto& [key, value] : batch)
            incoming[key] = std::move(value);
        if (!thread) {
            try {
                thread = std::make_unique<std::thread>(&Writer::Run, this);
            } catch (const std::system_error&) {
                // With no thread to be had, the batch is written here and now.
                error = Write(std::exchange(incoming, {}));
                return;
            }
        }
        ++sent;
        hold.unlock();
        sync->wake.notify_one();
    }

    /// Waits until everything sent so far has been tried, and answers why it failed; empty when it is on disk.
    std::string Finish() {
        std::unique_lock hold(sync->guard);
        sync->done.wait(hold, [this] { return tried == sent; });
        return error;
    }

    /// Why the last attempt that has ended failed, without waiting for the ones under way.
    std::string LastError() {
        const std::scoped_lock hold(sync->guard);
        return error;
    }

    /// Around a fork: the writer finishes and holds still. A child has none of the parent's threads, so it gets a
    /// lock and signals of its own, in place of those that the parent's thread was waiting on, and a connection of
    /// its own, and starts a thread when it next writes.
    void BeforeFork() {
        std::unique_lock hold(sync->guard);
        sync->done.wait(hold, [this] { return tried == sent; });
        hold.release();
    }
    void AfterForkInParent() { sync->guard.unlock(); }
    void AfterForkInChild() {
        // What the parent's thread left in them is no use here; freeing them could be worse.
        [[maybe_unused]] std::thread* gone = thread.release();
        [[maybe_unused]] Sync* parents = sync.release();
        sync = std::make_unique<Sync>();
        if (database) {
            database->Abandon();
            database.reset();
        }
    }

private:
    void Run() {
        std::unique_lock hold(sync->guard);
        for (;;) {
            sync->wake.wait(hold, [this] { return stopping || tried != sent; });
            if (tried == sent)
                return;
            const std::uint64_t reached = sent;
            Batch batch = std::exchange(incoming, {});
            hold.unlock();
            std::string failure = Write(std::move(batch));
            hold.lock();
            error = std::move(failure);
            tried = reached;
            sync->done.notify_all();
        }
    }

    /// Runs on the writer's thread, the only one that touches `copy`, `unwritten` and `database`.
    std::string Write(Batch batch) {
        for (auto& [key, value] : batch) {
            if (value)
                copy.insert_or_assign(key, std::move(*value));
            else
                copy.erase(key);
            unwritten.insert(key);
        }
        if (unwritten.empty())
            return {};
        try {
            WriteUnwritten();
        } catch (const std::exception& failure) {
            return *failure.what() ? failure.what() : "the disk refused the write";
        }
        unwritten.clear();
        return {};
    }

    void WriteUnwritten() {
        try {
            if (!database) {
                database.emplace(file);
                database->KeepJournal();
            }
            database->Write(copy, unwritten);
        } catch (const Database::Damaged&) {
            // The copy holds everything, so damage during play costs nothing.
            database.reset();
            MoveAside(file);
            Database::Create(file, copy);
        } catch (const std::exception&) {
            database.reset();
            if (fs::exists(file))
                throw;
            Database::Create(file, copy);
        }
    }

    const fs::path file;
    Database::Entries copy;
    std::set<std::string> unwritten; ///< Keys that a failed attempt left out of the file.
    std::optional<Database> database;

    struct Sync {
        std::mutex guard;
        std::condition_variable wake, done;
    };
    std::unique_ptr<Sync> sync = std::make_unique<Sync>();
    Batch incoming;
    std::uint64_t sent = 0, tried = 0; ///< Batches handed over, and how many of them have been tried.
    bool stopping = false;
    std::string error;
    std::unique_ptr<std::thread> thread; ///< Started with the first batch.
};

struct Store {
    explicit Store(const fs::path& folder) : lock(folder), file(folder / "progress.db"), backup(folder / "backup.db") {
        try {
            Load();
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("Cannot open the progress in {}: {}.", file.string(), error.what()));
        }
        RenewBackup();
        writer.emplace(file, entries);
    }

    void Load() {
        if (!ReadIfSound(file)) {
            if (ReadIfSound(backup))
                opened = Opened::RestoredFromBackup;
            Database::Create(file, entries);
        }
    }

    bool ReadIfSound(const fs::path& source) {
        if (!fs::exists(source))
            return false;
        try {
            entries = Database(source).Read();
            return true;
        } catch (const Database::Damaged&) {
            MoveAside(source);
            opened = Opened::StartedAfresh;
            return false;
        }
    }

    void RenewBackup() {
        try {
            if (!entries.empty() || fs::exists(backup))
                Database::Create(backup, entries);
        } catch (const std::exception&) {
            // The older backup stays, and a disk in trouble shows at the next commit.
        }
    }

    /// Hands the changes to the writer, and with them a new try at what it could not write before.
    void Send() {
        Writer::Batch batch;
        for (const std::string& key : changed) {
            const auto entry = entries.find(key);
            batch.emplace(key, entry == entries.end() ? std::nullopt : std::optional(entry->second));
        }
        writer->Send(std::move(batch));
        changed.clear();
        saveRequested = false;
    }

    FolderLock lock;
    fs::path file;
    fs::path backup;
    Opened opened = Opened::Intact;
    Database::Entries entries;
    std::set<std::string> changed; ///< Keys set or deleted since the last commit.
    bool saveRequested = false;
    std::optional<Writer> writer;
};

std::unique_ptr<Store> store;
std::string writeError;

Store& OpenStore() {
    if (!store)
        store = std::make_unique<Store>(Paths::DataFolder());
    return *store;
}

/// A child of a fork gets the store as it stood, with nothing half written.
[[maybe_unused]] const int forkSafety = pthread_atfork(
    [] {
        if (store)
            store->writer->BeforeFork();
    },
    [] {
        if (store)
            store->writer->AfterForkInParent();
    },
    [] {
        if (store)
            store->writer->AfterForkInChild();
    });

template <class T>
const T* Find(std::string_view key) {
    const auto& entries = OpenStore().entries;
    const auto entry = entries.find(key);
    return entry == entries.end() ? nullptr : std::get_if<T>(&entry->second);
}

template <class T>
void Set(std::string_view key, T value) {
    if (const T* old = Find<T>(key); old && *old == value)
        return;
    store->entries[std::string(key)] = std::move(value);
    store->changed.emplace(key);
}

} // namespace

bool HasKey(std::string_view key) {
    return OpenStore().entries.contains(key);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const auto* text = Find<std::string>(key);
    return text ? *text : std::string(fallback);
}

int GetInt(std::string_view key, int fallback) {
    const int* number = Find<int>(key);
    return number ? *number : fallback;
}

void SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void DeleteKey(std::string_view key) {
    if (OpenStore().entries.erase(std::string(key)))
        store->changed.emplace(key);
}

void DeleteAll() {
    for (const auto& [key, value] : OpenStore().entries)
        store->changed.insert(key);
    store->entries.clear();
}

void Save() {
    OpenStore().saveRequested = true;
}

Opened Open() {
    return OpenStore().opened;
}

bool Commit() {
    if (!store)
        return true;
    if (store->saveRequested || !writeError.empty())
        store->Send();
    return WaitForDisk();
}

bool CommitInBackground() {
    if (!store)
        return true;
    // The answer to what was sent before, as far as the writer has got; a failure is tried again with these changes.
    writeError = store->writer->LastError();
    if (store->saveRequested || !writeError.empty()) {
        store->Send();
        // Where the writer has no thread, the batch was written on this one, and its answer is in.
        writeError = store->writer->LastError();
    }
    return writeError.empty();
}

bool WaitForDisk() {
    if (!store)
        return true;
    writeError = store->writer->Finish();
    return writeError.empty();
}

const std::string& WriteError() {
    return writeError;
}

bool Close() {
    if (!store)
        return true;
    Save();
    const bool written = Commit();
    store->RenewBackup();
    store.reset();
    return written;
}

} // namespace platform::Preferences
