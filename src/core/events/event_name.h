/// The names of the events on the application's bus and the battle's, by feature.
#pragma once

#include "engine/base/name.h"

/// An event whose text is its own name.
#define EVENT(name) inline constexpr engine::Name name = #name

namespace duskhold::EventName {

namespace GamePlay::Building {
// The constant's text is "CancelUpgradeBuilding", without the namespace. The same identifier in
// another namespace would compile as a second constant with equal text, so a new event needs a
// name that no other feature uses.
EVENT(CancelUpgradeBuilding);
EVENT(FarmBuildIncome);
EVENT(HouseBuildIncome);
EVENT(CastleIncome);
EVENT(TotalFarmBuildIncome);
EVENT(TotalHouseBuildIncome);
EVENT(TroopsBuildingUpgradeSuccess);
EVENT(HoldSuccess);
EVENT(BuildOrUpgradeSuccess);
EVENT(IsBuildSuccess);
EVENT(IsUpgradeSuccess);
EVENT(BuildOrUpgradeFail);
} // namespace GamePlay::Building

namespace GamePlay::Trait {
EVENT(StartCommanderTrait);
EVENT(StartTowerTrait);
EVENT(StartScareRowTrait);
EVENT(SpawnScareRow);
} // namespace GamePlay::Trait

namespace GamePlay {
EVENT(UpdateSourceType);
EVENT(AddCoinWinWave);
EVENT(IncomeChanged);
EVENT(IndicatorFinish);
EVENT(IndicatorShow);
EVENT(InitGamePlay);
// This, `InitGamePlay` and `AfterInitGamePlayDelaySecond` are three separate names, and their
// order here does not set the order in which they are sent.
EVENT(AfterInitGamePlay);
EVENT(AfterInitGamePlayDelaySecond);
EVENT(SetHeroPositionDone);
EVENT(StartDay);
EVENT(FinishDay);
EVENT(StartNight);
EVENT(FinishNight);
EVENT(Win);
EVENT(Lose);
EVENT(WinWave);
EVENT(StopFight);
EVENT(LoseInNight);
EVENT(AddUnit);
EVENT(RemoveUnit);
EVENT(HeroRevive);
EVENT(HeroDie);
EVENT(StopPlayer);
EVENT(FinishStopPlayer);
EVENT(TroopsDie);
EVENT(BuildingDie);
EVENT(BuildingMainDie);
EVENT(EnemyDie);
EVENT(SpawnUnitInBuilding);
EVENT(BuildingSeekHero);
EVENT(BuildingNotSeekHero);
EVENT(PickStraitShowInfo);
EVENT(BuildingPickStraitShowInfo);
EVENT(PickStraitSuccess);
EVENT(PickStraitFail);
EVENT(TroopsSpawn);
EVENT(EnemySpawn);
EVENT(OnLure);
EVENT(OnHideUpgrade);
EVENT(OnShowUpgrade);
EVENT(EndLure);
// `Paused` and `PausedGame` differ in text, as do `UnPaused` and `UnPausedGame`, so one cannot
// stand in for the other.
EVENT(Paused);
EVENT(UnPaused);
EVENT(PausedGame);
EVENT(UnPausedGame);
EVENT(RevertData);
} // namespace GamePlay

namespace Ui {
// The macro ends with this header, so further events must be declared before the `#undef`.
EVENT(PickDifficulty);
} // namespace Ui

} // namespace duskhold::EventName

#undef EVENT
