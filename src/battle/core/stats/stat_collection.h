/// All the stats of one unit. Every collection holds one stat of every `RPGStatType`.
#pragma once

#include <array>

#include "battle/core/stats/stat.h"

namespace duskhold {

/// `update` recomputes the stat at once. An operation on a number that is no stat type is logged and does nothing.
class RPGStatCollection {
public:
    /// With every base at 0.
    RPGStatCollection();

    bool ContainStat(RPGStatType type) const { return GetStat(type) != nullptr; }
    RPGAttribute* GetStat(RPGStatType type);
    const RPGAttribute* GetStat(RPGStatType type) const;
    RPGVital& Health() { return health; }
    /// After modifiers; 0 for a number that is no stat type.
    float Value(RPGStatType type) const;

    void AddStatModifier(RPGStatType type, const ModifierPtr& modifier, bool update = false);
    void AddStatModifier(RPGStatType type, const std::vector<ModifierPtr>& modifiers, bool update = false);
    void RemoveStatModifier(RPGStatType type, const ModifierPtr& modifier, bool update = false);
    const std::vector<ModifierPtr>& GetStatModifiers(RPGStatType type) const;
    void ClearStatModifier(RPGStatType type, bool update = false);
    void ClearStatModifiers(bool update = false);
    void UpdateStatModifer(RPGStatType type);
    void UpdateStatModifiers();
    void ScaleStat(RPGStatType type, int level);
    void ScaleStatCollection(int level);

    /// A copy without modifiers or linkers, whose bases are this collection's values.
    std::unique_ptr<RPGStatCollection> Clone() const;

private:
    RPGAttribute* GetOrLog(RPGStatType type, const char* attempt, const char* collection = "RPGStatCollection");

    std::array<RPGAttribute, RPGStatTypeCount - 1> attributes;
    RPGVital health;
};

namespace StatManager {

/// A type that the list lacks starts at 0; of a type that comes twice the first entry counts.
std::unique_ptr<RPGStatCollection> InitNewStatCollection(const std::vector<StatModel>& defaults = {});

} // namespace StatManager

namespace BattleManager {

/// The starting values of a collection. `SpawnTime` and `slow` are not carried over.
std::vector<StatModel> ConvertRPGStat(const CharacterStats& stats);

} // namespace BattleManager
} // namespace duskhold
