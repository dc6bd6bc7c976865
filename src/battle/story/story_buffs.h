/// The stories that only change stats of one family of units until the battle ends. A kind names its deliveries; the
/// bases below turn each into one modifier, whose source is the story, and give it to the units of their family that
/// are there at the pick and to those that come later.
///
/// The modifiers are made once and shared by every unit that gets them, and a unit never holds one twice, so giving
/// it again at a day or a night changes nothing. Nothing takes them back.
#pragma once

#include <optional>

#include "battle/core/stats/stat.h"
#include "battle/core/units/troop_buff.h"
#include "battle/core/units/unit_fwd.h"
#include "battle/story/story_base.h"

namespace duskhold {

class BuildingDataContainer;

/// One stat change.
struct BuffDelivery {
    RPGStatModType statModType = RPGStatModType::TotalPercent;
    RPGStatType rpgStatType = RPGStatType::None;
    float value = 0;
    /// The unit ids that qualify: none means no restriction, an empty list none at all.
    std::optional<std::vector<int>> unitList;

    bool Reaches(int unitId) const;
};

class StoryBuffBase : public StoryBase {
public:
    using StoryBase::StoryBase;

    /// Null past the last delivery.
    ModifierPtr Modifier(std::size_t index) const;

protected:
    /// Fills `buffs`. It runs once, at the pick, before the modifiers are made.
    virtual void InitBuff() = 0;
    /// Gives delivery `index` to the units already there.
    virtual void ApplyBuffFirst(std::size_t index) = 0;
    /// Gives the unit every delivery whose unit list holds it.
    virtual void ApplyBuffListener(const UnitPtr& unit);

    void OnInit() override;
    void OnExecute() override;
    void BonusStat(const UnitPtr& unit, std::size_t index);
    void RemoveStat(const UnitPtr& unit, std::size_t index);

    std::vector<BuffDelivery> buffs;
    std::vector<ModifierPtr> statModifiers;
};

/// The main hero, again at every nightfall, since the hero's stats are rebuilt at the end of each day and night.
class StoryBuffHero : public StoryBuffBase {
public:
    using StoryBuffBase::StoryBuffBase;

protected:
    void ApplyBuffFirst(std::size_t index) override;
    void OnStartNight() override;
};

/// The troops that `troopBuff` lets through: those present, each that spawns, and all again at nightfall.
class StoryBuffTroop : public StoryBuffBase {
public:
    using StoryBuffBase::StoryBuffBase;

protected:
    void ApplyBuffFirst(std::size_t index) override;
    void ApplyBuffListener(const UnitPtr& unit) override;
    void OnStartListening() override;
    void OnStopListening() override;
    void OnStartNight() override;

    TroopBuff troopBuff = TroopBuff::AllTroop;

private:
    void TroopsSpawn(const UnitPtr& troop);
};

/// Every registered building whose id a delivery names, built or not: at the pick, once the field is set, and at every
/// dawn, so that what is built meanwhile has it from the next day on.
class StoryBuffBuilding : public StoryBuffBase {
public:
    using StoryBuffBase::StoryBuffBase;

    /// From now on this story passes the building by; it keeps what it already has.
    void BuildingIgnoreAdd(const BuildingDataContainer& container);

protected:
    void ApplyBuffFirst(std::size_t index) override;
    void OnInit() override;
    void OnStartDay() override { OnExecute(); }
    void OnRemove() override;

    bool IsIgnored(const BuildingDataContainer& building) const;

    /// By battle id.
    std::vector<int> buildingContainerIgnoreAddList;
    /// The buildings that the latest application reached, in registry order.
    std::vector<std::shared_ptr<BuildingDataContainer>> cacheList;

private:
    void AfterInitGamePlayDelaySecond() { OnExecute(); }
};

/// Each enemy as it spawns, and every enemy again at nightfall; with `tagList`, only those whose object carries one of
/// its tags.
class StoryBuffForEnemy : public StoryBuffBase {
public:
    using StoryBuffBase::StoryBuffBase;

protected:
    void ApplyBuffFirst(std::size_t) override {}
    void ApplyBuffListener(const UnitPtr& unit) override;
    void OnStartListening() override;
    void OnStopListening() override;
    void OnStartNight() override;

    std::optional<std::vector<std::string>> tagList;

private:
    void EnemySpawn(const UnitPtr& enemy);
};

} // namespace duskhold
