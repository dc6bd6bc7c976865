/// The battle bus's account of a battle: its start, its days and nights, its waves, its end, and the hero's fate.
#pragma once

#include "core/sources/source.h"
#include "ui/windows/battle_pause.h"

namespace duskhold::Battle {

inline constexpr engine::Event<> InitGamePlay = "InitGamePlay";
inline constexpr engine::Event<> AfterInitGamePlay = "AfterInitGamePlay";
inline constexpr engine::Event<> StartDay = "StartDay";
inline constexpr engine::Event<> FinishDay = "FinishDay";
inline constexpr engine::Event<> FinishNight = "FinishNight";
inline constexpr engine::Event<> Win = "Win";
inline constexpr engine::Event<> Lose = "Lose";
inline constexpr engine::Event<> StopFight = "StopFight";
inline constexpr engine::Event<> LoseInNight = "LoseInNight";

} // namespace duskhold::Battle
