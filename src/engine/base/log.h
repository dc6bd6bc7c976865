/// The log, and the record of faults: things that should never happen, which the game survives and the tests do not.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::Log {

enum class Level { Info, Warning, Error, Fault };

void Info(std::string_view message);
void Warning(std::string_view message);
/// A failure that the rules expect and handle.
void Error(std::string_view message);
/// An escaped exception, a missing required resource, a missing text.
void Fault(std::string_view message);

/// The game's own switch. It silences the console, except for faults and in verbose mode.
void SetEnabled(bool enabled);
bool IsEnabled();
void SetVerbose(bool verbose);

/// Sees every line, whatever the switch says. There is one tap; an empty one removes it.
void SetTap(std::function<void(Level, std::string_view)> tap);
/// The latest lines, oldest first, whatever the switch says: what a console on the screen shows.
struct Line {
    Level level = Level::Info;
    std::string text;
};
inline constexpr std::size_t RecentKept = 100;
std::vector<Line> RecentLines();
/// Counts every line ever written, so that a reader sees when there are new ones.
std::size_t LinesWritten();

/// The faults since the last call, up to the first hundred.
std::vector<std::string> TakeFaults();

/// Records the exception being handled as a fault of `where`.
void CurrentException(std::string_view where);

/// Runs `action`, and lets no exception out of it.
template <class Action>
void Guarded(std::string_view where, Action&& action) {
    try {
        action();
    } catch (...) {
        CurrentException(where);
    }
}

} // namespace engine::Log
