/// What this computer remembers of its syncing with the cloud copy, apart from the progress and never in the cloud
/// copy itself: the progress that both sides last agreed on, the cloud copy it last dealt with, and when it last
/// synced. From these a pull tells whether this computer, the cloud or both have moved on since.
///
/// And the copies set aside: the progress that the player chose not to keep, when both had moved on, stays here
/// until the settings bring it back.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace duskhold {

/// What a player recognises of a copy of the progress.
struct CopySummary {
    /// The highest normal stage won, or below the first stage when none is.
    int stageMax = 0;
    float gold = 0;
    float gems = 0;
    /// Unix seconds of the latest time the game saw with this progress; 0 when unknown.
    std::int64_t lastPlayed = 0;
    /// The name of the computer that last played it, empty when unknown, and whether it is this one.
    std::string computer;
    bool thisComputer = false;
};

namespace CloudSync {

/// A digest of the progress in a whole-progress text, which leaves out what changes by itself: the times online,
/// what fills with the clock, and the records that the cloud save stamps. Empty when the text does not read.
std::string Digest(const std::string& allData);
/// `here` for the progress being played on this computer, whoever stamped it last.
std::optional<CopySummary> Summarize(const std::string& allData, bool here = false);

/// For the account of that user id; nothing is known of another account's.
struct Memory {
    /// The progress that this computer and the cloud last agreed on.
    std::string agreed;
    /// The cloud copy that this computer last saw and dealt with.
    std::string cloudSeen;
    /// Unix seconds of the last sync that reached the cloud; 0 for none.
    std::int64_t syncedAt = 0;
};
Memory Recall(const std::string& userId);
/// Both sides hold that progress now, as after an upload or a copy taken.
void Agreed(const std::string& userId, const std::string& digest, std::int64_t now);
/// The cloud copy was seen and answered, but this computer's progress is still to go up.
void SeenCloud(const std::string& userId, const std::string& digest);
void Forget();

/// Keeps a whole-progress text, newest first; the oldest go past a handful. Answers whether it is on disk: whatever
/// replaces the progress set aside must wait for that.
bool SetAside(const std::string& allData, std::int64_t now);
/// The newest copy set aside, when, and the file that keeps it.
struct SetAsideCopy {
    std::string allData;
    std::int64_t setAt = 0;
    std::filesystem::path file;
};
std::optional<SetAsideCopy> NewestSetAside();
void DropSetAside(const SetAsideCopy& copy);

} // namespace CloudSync
} // namespace duskhold
