/// Play scripts: a command a line. A `#` at the start of a line, or with a space on both sides, begins a comment.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace test {

/// The words after a command's name.
struct Arguments {
    std::vector<std::string> words;

    bool Has(size_t index) const { return index < words.size(); }
    const std::string& operator[](size_t index) const { return words.at(index); }
    double Number(size_t index) const;
    /// The words from `first` on, with single spaces between them.
    std::string Rest(size_t first = 0) const;
};

struct Command {
    std::string_view name;
    /// Such as "NAME [SECONDS]" or "WORDS...". The number of arguments is checked against it.
    std::string_view arguments;
    std::string_view help;
    /// Throws when it fails.
    void (*run)(const Arguments&);
};

/// The table in commands.cpp.
std::span<const Command> Commands();

/// The first moment at or after `now` whose time of day, GMT, is `hhmm` such as "12:00"; none for another word.
std::optional<std::int64_t> NextTimeOfDay(std::int64_t now, std::string_view hhmm);
/// When the script's first command is `clock HH:MM`, the clock that the game should start with, and the line after it.
std::optional<std::pair<std::int64_t, int>> StartingTimeOfDay(std::string_view text, std::int64_t clock);

/// Thrown by `restart`. Services cannot be reset, so only the runner, which can become a new process, goes on from it.
struct Restart {
    int nextLine = 0;
    /// The new process runs the command that restarted once more, as a command that goes on over several runs.
    bool sameLine = false;
};

/// Checks every line, then runs those from `firstLine` on. Throws a `PlayError` that names the failing line.
void RunScript(std::string_view text, std::string_view fileName = "script", int firstLine = 1);

} // namespace test
