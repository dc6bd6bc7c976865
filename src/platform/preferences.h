/// The preference store: the player's progress as named texts and integers, in one SQLite file of the data folder.
///
/// Reads and writes go to memory. `Save` asks for the writes to be kept, and the application commits them as one
/// transaction when the frame ends, so a spend and its grant survive a crash together or not at all. The disk is
/// written on a thread of the store's own, so a frame never waits for it.
#pragma once

#include <string>
#include <string_view>

namespace platform::Preferences {

bool HasKey(std::string_view key);

/// The getters answer `fallback` when the key is absent or holds the other type.
std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);

void SetString(std::string_view key, std::string value);
void SetInt(std::string_view key, int value);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Everything set by the end of this frame is to reach the disk.
void Save();

// The rest is for the application and the tests.

enum class Opened {
    Intact,
    RestoredFromBackup, ///< The file was lost or damaged. A damaged one has been moved aside.
    StartedAfresh,      ///< The file was damaged and has been moved aside, and there was no good backup.
};

/// Takes the data folder for this process and reads the store; any call above does so when needed. Throws a message
/// for the player when another copy of the game has the folder, or the file cannot be reached.
Opened Open();

/// Writes what `Save` asked for, and waits until everything committed so far is on disk. After a failure the changes
/// stay pending, and the next call tries again.
bool Commit();

/// As `Commit`, but without waiting: the writer puts the changes on disk while the game goes on. Answers whether the
/// last write that has ended succeeded, so a failure shows a frame or two after the changes that met it.
bool CommitInBackground();

/// Waits until everything committed so far has been tried, and answers whether it is on disk.
bool WaitForDisk();

/// Why the last commit failed; empty once one has succeeded.
const std::string& WriteError();

/// Commits every change, saved or not, renews the backup and lets go of the folder. Answers whether all was written.
bool Close();

} // namespace platform::Preferences
