/*
 * Every message goes through one function, which records it, hands it to the tap and then decides
 * whether the console shows it. Faults are also collected until they are taken. All of this shares
 * one state, which has no lock.
 */
#include "engine/base/log.h"

#include <deque>
#include <utility>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace engine::Log {
namespace {

constexpr std::size_t MostFaultsKept = 100;

struct State {
    spdlog::logger console{"duskhold", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    bool enabled = true;
    bool verbose = false;
    std::function<void(Level, std::string_view)> tap;
    std::vector<std::string> faults;
    std::deque<Line> recent;
    std::size_t written = 0;
};

State& TheState() {
    // Never destroyed, so destructors that run at exit can still log.
    static auto& state = *new State;
    return state;
}

void Write(Level level, spdlog::level::level_enum consoleLevel, std::string_view message) {
    State& state = TheState();
    state.recent.push_back({level, std::string(message)});
    if (state.recent.size() > RecentKept)
        state.recent.pop_front();
    ++state.written;
    // The tap also hears lines that the console leaves out. One that logs re-enters this function.
    if (state.tap)
        state.tap(level, message);
    // Verbose shows everything, even when disabled, and a fault always shows. Otherwise warnings
    // and errors need `enabled`, and infos stay hidden.
    if (state.verbose || level == Level::Fault || (state.enabled && level != Level::Info))
        state.console.log(consoleLevel, spdlog::string_view_t(message.data(), message.size()));
}

} // namespace

void Info(std::string_view message) {
    Write(Level::Info, spdlog::level::info, message);
}

void Warning(std::string_view message) {
    Write(Level::Warning, spdlog::level::warn, message);
}

void Error(std::string_view message) {
    Write(Level::Error, spdlog::level::err, message);
}

void Fault(std::string_view message) {
    // The first faults are kept: with 100 waiting, the next is still written but not collected.
    if (TheState().faults.size() < MostFaultsKept)
        TheState().faults.emplace_back(message);
    Write(Level::Fault, spdlog::level::critical, message);
}

void SetEnabled(bool enabled) {
    TheState().enabled = enabled;
}

bool IsEnabled() {
    return TheState().enabled;
}

void SetVerbose(bool verbose) {
    TheState().verbose = verbose;
}

void SetTap(std::function<void(Level, std::string_view)> tap) {
    TheState().tap = std::move(tap);
}

std::vector<Line> RecentLines() {
    const auto& recent = TheState().recent;
    return {recent.begin(), recent.end()};
}

std::size_t LinesWritten() {
    return TheState().written;
}

std::vector<std::string> TakeFaults() {
    // Leaves the list empty, which makes room for new faults.
    return std::exchange(TheState().faults, {});
}

void CurrentException(std::string_view where) {
    try {
        // Rethrows the exception being handled to learn its type, so call this only inside a catch
        // block: with none, the program terminates.
        throw;
    } catch (const std::exception& error) {
        Fault(std::string(where) + ": " + error.what());
    } catch (...) {
        Fault(std::string(where) + ": unknown exception");
    }
}

} // namespace engine::Log
