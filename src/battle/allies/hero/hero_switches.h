/// The two orders that the player gives the hero with a switch: to run, and to lure the troops along. The battle keeps
/// them, whatever the switches show: a switch shows what these answer and asks them to change.
#pragma once

#include "engine/base/bus.h"
#include "engine/base/event.h"

namespace duskhold {

namespace Battle {
/// The run or the lure was switched, by the player or by the turn of the day.
inline constexpr engine::Event<> HeroSwitchesChanged = "HeroSwitchesChanged";
} // namespace Battle

/// While the hero runs he is faster by `Bonus` move speed. The run lasts through the dusk, when his stats are built
/// anew, and ends with the night: every dawn finds him walking.
namespace HeroRunService {

inline constexpr float Bonus = 10;

/// As a battle begins and ends.
void Init();
void Destroy();

bool IsRunning();
/// Whether the order can be given now: there is a hero to run.
bool CanRun();
/// Starts or stops the run when it can; answers whether it runs now.
bool SetRunning(bool running);

} // namespace HeroRunService

/// While the lure is on, the troops that the hero rides past follow him. The night's end calls it off, and it cannot be
/// called again until `RestSeconds` of real time into the next day, while the fresh troops find their places.
namespace HeroLureService {

inline constexpr float RestSeconds = 2;

void Init();
void Destroy();

bool IsLuring();
/// Whether it may be switched now.
bool CanLure();
/// Switches it when it may; answers whether it is on now.
bool SetLuring(bool luring);

} // namespace HeroLureService
} // namespace duskhold

namespace duskhold::Battle {

inline constexpr engine::Event<> EndLure = "EndLure";
/// The player's lure switch. A troop's own bus has its own `OnLure`, which carries the hero that it follows.
inline constexpr engine::Event<> StartLure = "StartLure";

} // namespace duskhold::Battle
