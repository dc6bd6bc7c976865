#include "platform/preferences.h"

#include "platform/database.h"
#include "platform/paths.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <optional>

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

struct Store {
    explicit Store(const fs::path& folder) : lock(folder), file(folder / "progress.db"), backup(folder / "backup.db") {
        try {
            Load();
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("Cannot open the progress in {}: {}.", file.string(), error.what()));
        }
        RenewBackup();
    }

    void Load() {
        if (!ReadIfSound(file)) {
            if (ReadIfSound(backup))
                opened = Opened::RestoredFromBackup;
            Database::Create(file, entries);
        }
        database.emplace(file);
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

    void Write() {
        try {
            if (!database)
                database.emplace(file);
            database->Write(entries, changed);
        } catch (const Database::Damaged&) {
            // Memory holds everything, so damage during play costs nothing.
            database.reset();
            MoveAside(file);
            Database::Create(file, entries);
        } catch (const std::exception&) {
            database.reset();
            if (fs::exists(file))
                throw;
            Database::Create(file, entries);
        }
    }

    FolderLock lock;
    fs::path file;
    fs::path backup;
    std::optional<Database> database;
    Opened opened = Opened::Intact;
    Database::Entries entries;
    std::set<std::string> changed; ///< Keys set or deleted since the last commit.
    bool saveRequested = false;
};

std::unique_ptr<Store> store;
std::string writeError;

Store& OpenStore() {
    if (!store)
        store = std::make_unique<Store>(Paths::DataFolder());
    return *store;
}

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
    if (!store || !store->saveRequested)
        return true;
    try {
        if (!store->changed.empty())
            store->Write();
    } catch (const std::exception& error) {
        writeError = error.what();
        return false;
    }
    store->changed.clear();
    store->saveRequested = false;
    writeError.clear();
    return true;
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
