/*
 * Reads a script of one command a line and runs it from a given line on. `RunScript` parses the
 * text, checks the lines against `Commands()` and then runs them in order, both passes inside
 * `Blame`, which adds the place to an error and gives a `Restart` the line to resume at.
 * `StartingTimeOfDay` uses the same parser to read a leading `clock` line without running
 * anything.
 */
#include "driver/script.h"

#include "driver/game.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <sstream>

#include <fmt/ranges.h>

namespace test {
namespace {

struct Line {
    // Counted from 1 over the lines of the text, blank ones and comments included, since messages
    // and restarts refer to it.
    int number;
    std::string name;
    Arguments arguments;
};

// Splits at white space without regard to quotes; `Arguments::Rest` joins words again with single
// spaces.
std::vector<std::string> Words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

std::vector<Line> Parse(std::string_view text) {
    std::vector<Line> lines;
    std::istringstream stream{std::string(text)};
    int number = 1;
    for (std::string line; std::getline(stream, line); ++number) {
        const auto words = Words(line);
        // A first word that starts with `#` drops the line. Further on only a `#` standing alone
        // begins a comment: "tap shop # open" keeps "shop", and "tap #3" keeps "#3".
        if (!words.empty() && !words.front().starts_with('#'))
            lines.push_back({number, words.front(), {{words.begin() + 1, std::ranges::find(words, "#")}}});
    }
    return lines;
}

const Command& CommandOf(const Line& line) {
    const auto command = std::ranges::find(Commands(), line.name, &Command::name);
    if (command == Commands().end())
        throw PlayError("there is no such command; --help lists them");

    const auto expected = Words(command->arguments);
    // Words in brackets are optional: "name [x]" takes one or two arguments, and a closing "..."
    // lifts the upper limit.
    const size_t required = std::ranges::count_if(expected, [](const auto& word) { return word.front() != '['; });
    const size_t given = line.arguments.words.size();
    if (given < required || (given > expected.size() && !command->arguments.ends_with("...")))
        throw PlayError(fmt::format("write it as: {} {}", command->name, command->arguments));
    return *command;
}

template <class Action>
void Blame(std::string_view fileName, const Line& line, Action action) {
    try {
        action();
    } catch (const Restart& restart) {
        throw Restart{restart.sameLine ? line.number : line.number + 1};
    } catch (const std::exception& error) {
        throw PlayError(fmt::format("{}:{}: error: {} {}: {}", fileName, line.number, line.name, line.arguments.Rest(),
                                    error.what()));
    }
}

} // namespace

double Arguments::Number(size_t index) const {
    const std::string& word = words.at(index);
    double number = 0;
    // The number must use up the whole word, so "12px" is refused as "abc" is.
    if (std::from_chars(word.data(), word.data() + word.size(), number).ptr != word.data() + word.size())
        throw PlayError(word + " is not a number");
    return number;
}

std::string Arguments::Rest(size_t first) const {
    // The bound makes a start beyond the last word give an empty text.
    return fmt::format("{}", fmt::join(words.begin() + std::min(first, words.size()), words.end(), " "));
}

std::optional<std::int64_t> NextTimeOfDay(std::int64_t now, std::string_view hhmm) {
    int hours = 0, minutes = 0;
    const char* end = hhmm.data() + hhmm.size();
    const auto [afterHours, hoursFault] = std::from_chars(hhmm.data(), end, hours);
    if (hoursFault != std::errc{} || afterHours == end || *afterHours != ':')
        return std::nullopt;
    const auto [afterMinutes, minutesFault] = std::from_chars(afterHours + 1, end, minutes);
    // Minutes need exactly two characters, hours do not: "7:05" passes and "7:5" does not.
    if (minutesFault != std::errc{} || afterMinutes != end || afterHours + 3 != end || hours < 0 || hours > 23 ||
        minutes < 0 || minutes > 59)
        return std::nullopt;
    constexpr std::int64_t Day = 86400;
    // The second remainder keeps times before zero right: -1 belongs to the day that starts at
    // -86400. For a `now` of 100000 midnight is 86400, so "04:00" gives 100800, while "03:00"
    // would be 97200, already past, and gives 183600. A time equal to `now` is due at once.
    const std::int64_t midnight = now - ((now % Day) + Day) % Day;
    const std::int64_t due = midnight + hours * 3600 + minutes * 60;
    return due >= now ? due : due + Day;
}

std::optional<std::pair<std::int64_t, int>> StartingTimeOfDay(std::string_view text, std::int64_t clock) {
    const std::vector<Line> lines = Parse(text);
    if (lines.empty() || lines.front().name != "clock" || lines.front().arguments.words.size() != 1)
        return std::nullopt;
    const std::optional<std::int64_t> due = NextTimeOfDay(clock, lines.front().arguments[0]);
    if (!due)
        return std::nullopt;
    // The number of the line after `clock`, in the form that `RunScript` takes as `firstLine`.
    return std::pair{*due, lines.front().number + 1};
}

void RunScript(std::string_view text, std::string_view fileName, int firstLine) {
    const auto lines = Parse(text);
    // Checks the whole script first, so a misspelt command on the last line is reported before the
    // first has run.
    for (const Line& line : lines)
        Blame(fileName, line, [&] { CommandOf(line); });
    for (const Line& line : lines)
        if (line.number >= firstLine)
            Blame(fileName, line, [&] { CommandOf(line).run(line.arguments); });
}

} // namespace test
