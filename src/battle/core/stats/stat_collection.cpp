/*
 * Keeps a unit's stats in one flat array, with health apart as a vital, and finds each through a
 * table built at compile time from the enumeration. Changes to one stat go through `GetOrLog`,
 * which turns an unknown type into a log line, and those to the whole collection loop over the
 * enumeration and call the single ones. New collections are filled from a list of values, which is
 * also how `Clone` works.
 */
#include "battle/core/stats/stat_collection.h"

#include <fmt/format.h>

#include "engine/base/enum.h"
#include "engine/base/log.h"

namespace duskhold {
namespace {

constexpr const auto& AllTypes = engine::Enumerators<RPGStatType>;
// `RPGStatTypeCount` is written by hand and sizes `attributes`, so a type added to the enumeration
// without raising it stops the build here.
static_assert(AllTypes.size() == RPGStatTypeCount);

// Taking the ends of the list as the extremes needs the enumerators to run in ascending order: now
// -2 to 118.
constexpr int Lowest = static_cast<int>(AllTypes.front().value);
constexpr int Highest = static_cast<int>(AllTypes.back().value);

/// By a type's number less the lowest: its place among the attributes, or -1.
constexpr auto Places = [] {
    // One slot for each number from -2 to 118, so 121 in all. `None` (-2) has slot 0 and place 0,
    // `Attack` (0) slot 2 and place 1, `MoreEnemy` (100) slot 102 and place 16.
    std::array<int, Highest - Lowest + 1> places{};
    // Health keeps the -1, as do the numbers that no type uses, such as -1, 16 to 99, 101 and 116.
    places.fill(-1);
    for (int next = 0; const auto& type : AllTypes)
        if (type.value != RPGStatType::Health)
            places[static_cast<int>(type.value) - Lowest] = next++;
    return places;
}();

} // namespace

RPGStatCollection::RPGStatCollection() {
    // Every enumerator has either a place or `health`, so the lookup is never null here.
    for (const auto& type : AllTypes)
        GetStat(type.value)->statType = type.value;
}

const RPGAttribute* RPGStatCollection::GetStat(RPGStatType type) const {
    if (type == RPGStatType::Health)
        return &health;
    const int number = static_cast<int>(type);
    // The bounds come first because a type cast from an arbitrary number could lie outside the
    // table.
    const int place = number < Lowest || number > Highest ? -1 : Places[number - Lowest];
    return place < 0 ? nullptr : &attributes[place];
}

RPGAttribute* RPGStatCollection::GetStat(RPGStatType type) {
    // Casting const away is allowed because this overload runs on a collection that is not const.
    return const_cast<RPGAttribute*>(std::as_const(*this).GetStat(type));
}

// `attempt` is a verb phrase that ends just before the quoted stat name, as in "remove Stat
// Modifier from".
RPGAttribute* RPGStatCollection::GetOrLog(RPGStatType type, const char* attempt, const char* collection) {
    RPGAttribute* stat = GetStat(type);
    if (!stat)
        engine::Log::Fault(fmt::format("[RPGStats] Trying to {} \"{}\", but {} does not contain that stat", attempt,
                                       engine::EnumName(type), collection));
    return stat;
}

float RPGStatCollection::Value(RPGStatType type) const {
    const RPGAttribute* stat = GetStat(type);
    // Unlike the operations that change a stat, reading an unknown one leaves no log line.
    return stat ? stat->StatValue() : 0;
}

void RPGStatCollection::AddStatModifier(RPGStatType type, const ModifierPtr& modifier, bool update) {
    if (RPGAttribute* stat = GetOrLog(type, "add Stat Modifier to", "RPGStats")) {
        stat->AddModifier(modifier);
        if (update)
            stat->UpdateModifiers();
    }
}

void RPGStatCollection::AddStatModifier(RPGStatType type, const std::vector<ModifierPtr>& modifiers, bool update) {
    // With `update` the stat is recomputed after each modifier, so three modifiers cost three
    // passes. An empty list does nothing, not even the update.
    for (const ModifierPtr& modifier : modifiers)
        AddStatModifier(type, modifier, update);
}

void RPGStatCollection::RemoveStatModifier(RPGStatType type, const ModifierPtr& modifier, bool update) {
    if (RPGAttribute* stat = GetOrLog(type, "remove Stat Modifier from")) {
        stat->RemoveModifier(modifier);
        if (update)
            stat->UpdateModifiers();
    }
}

const std::vector<ModifierPtr>& RPGStatCollection::GetStatModifiers(RPGStatType type) const {
    // A returned reference has no null to stand for a missing stat, hence the exception.
    if (!ContainStat(type))
        throw std::out_of_range("there is no stat " + engine::EnumName(type));
    return GetStat(type)->GetStatModifiers();
}

void RPGStatCollection::ClearStatModifier(RPGStatType type, bool update) {
    if (RPGAttribute* stat = GetOrLog(type, "clear Stat Modifiers from")) {
        stat->ClearModifiers();
        if (update)
            stat->UpdateModifiers();
    }
}

void RPGStatCollection::ClearStatModifiers(bool update) {
    // The enumeration includes `Health`, so the vital is cleared along with the attributes.
    for (const auto& type : AllTypes)
        ClearStatModifier(type.value, update);
}

void RPGStatCollection::UpdateStatModifer(RPGStatType type) {
    if (RPGAttribute* stat = GetOrLog(type, "Update Stat Modifiers for"))
        stat->UpdateModifiers();
}

void RPGStatCollection::UpdateStatModifiers() {
    for (const auto& type : AllTypes)
        UpdateStatModifer(type.value);
}

void RPGStatCollection::ScaleStat(RPGStatType type, int level) {
    if (RPGAttribute* stat = GetOrLog(type, "Scale Stat for"))
        stat->ScaleStat(level);
}

void RPGStatCollection::ScaleStatCollection(int level) {
    for (const auto& type : AllTypes)
        ScaleStat(type.value, level);
}

std::unique_ptr<RPGStatCollection> RPGStatCollection::Clone() const {
    std::vector<StatModel> values;
    // Modified values become bases: a stat of base 10 that modifiers raise to 15 is 15 in the copy
    // with nothing attached. Health comes out full, whatever the current health here.
    for (const auto& type : AllTypes)
        values.push_back({type.value, Value(type.value)});
    return StatManager::InitNewStatCollection(values);
}

std::unique_ptr<RPGStatCollection> StatManager::InitNewStatCollection(const std::vector<StatModel>& defaults) {
    auto stats = std::make_unique<RPGStatCollection>();
    // Walking backwards lets the first entry for a type be written last and win: {Attack, 5},
    // {Attack, 8} writes 8, then 5. An entry of unknown type is skipped silently.
    for (auto entry = defaults.rbegin(); entry != defaults.rend(); ++entry)
        if (RPGAttribute* stat = stats->GetStat(entry->statType))
            stat->SetStatBaseValue(entry->statValue);
    // Must follow the loop, which sets the base that the maximum comes from.
    stats->Health().SetCurrentValueToMax();
    return stats;
}

std::vector<StatModel> BattleManager::ConvertRPGStat(const CharacterStats& stats) {
    using enum RPGStatType;
    // Each type appears once, so the order is free. Types without an entry, such as `LifeSteal` or
    // `BuildingCost`, are left at base 0 by `InitNewStatCollection`.
    return {
        {Attack, stats.attack},
        {MeleeDamage, stats.meleeDamage},
        {RangeDamage, stats.rangeDamage},
        {AttackSpeed, stats.attackSpeed},
        {CritChance, stats.critChance},
        {CritDamage, stats.critDamage},
        {DetectRange, stats.detectRange},
        {AttackRange, stats.attackRange},
        {Health, stats.health},
        {HealthRegen, stats.healthRegen},
        {Dodge, stats.dodge},
        {MoveSpeed, stats.moveSpeed},
        {SilverGain, stats.silverGain},
        {RespawnCooldown, stats.respawnCooldown},
        {Defense, stats.defense},
        {TauntTime, stats.TauntTime},
        {Income, stats.income},
        {MoreEnemy, stats.moreEnemy},
    };
}

} // namespace duskhold
