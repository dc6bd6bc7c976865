/// The real game, run without a window on a virtual clock, one frame at a time. The play-test runner and the
/// `GameTest` fixture both play through it.
///
/// A NAME is an object's name, a window's key or a scene's name. "shop/buy_btn" is a buy_btn somewhere under shop,
/// and "cell:3" is the third cell.
#pragma once

#include "engine/scene/object.h"
#include "platform/window.h"

#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>

namespace test {

/// The game did not do what was expected of it, or logged a fault.
struct PlayError : std::runtime_error {
    using runtime_error::runtime_error;
};

struct BootOptions {
    std::uint64_t seed = 1;
    platform::Window::Size size;
    /// A culture such as "th". Empty leaves the saved choice alone.
    std::string language;
    /// The wall clock, in Unix seconds: at first a Wednesday noon, far from every reset.
    std::int64_t clock = 1750248000;
    /// The chance that a battle's story character comes, on every level. By default it never does, so that a hero's
    /// ride does not end in the pick screen unless the case asks for it.
    float storyChance = 0;
};

namespace Game {

/// Seconds that an expected thing may take, unless the caller says otherwise.
inline constexpr float Patience = 30;

/// Every level's chance that its story character comes, from the next battle on.
void SetStoryChance(float chance);

/// Launches the game. No frame has run yet.
void Boot(const BootOptions& options = {});

/// Boots as a player who has skipped every tutorial, and steps until the home screen is the player's.
void BootToHome(const BootOptions& options = {});

/// Marks every tutorial step as passed and saved, as a player who skipped them all. Before the splash ends it also
/// spares a new player the first battle.
void SkipTutorials();

/// Closes the game as closing its window would.
void ShutDown();
/// What the end of the process would do before a restart replaces it: the cloud storage's queue goes out, within its
/// time-out, and the servers that the run started stop.
void EndProcess();

/// These throw as soon as a frame logs a fault. Seconds are of real time, whatever the game's speed.
void Step(int frames = 1);
void Wait(float seconds);
/// Answers whether the condition came true in time.
bool StepUntil(const std::function<bool()>& condition, float seconds = Patience);

/// The active objects of that name, in tree order.
std::vector<engine::Ref<engine::Object>> FindAll(std::string_view name);
bool IsPresent(std::string_view name);
/// The names of all the active objects, for asking after many names at one moment.
std::set<std::string> NamesPresent();
void Until(std::string_view name, float seconds = Patience);

} // namespace Game
} // namespace test
