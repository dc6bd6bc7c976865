/// One stat of a unit: a base value, and the modifiers that effects, traits and research lay on it.
///
/// Its value is ((base x (1 + base percent) + base add) x (1 + total percent)) + total add. What the modifiers add is
/// cached: adding or removing one, or changing the base, counts in full only after `UpdateModifiers`.
#pragma once

#include <memory>
#include <vector>

#include "battle/core/stats/stat_type.h"
#include "engine/base/ref.h"

namespace duskhold {

class ISource;
class RPGAttribute;
class RPGStatModifiable;

/// Kept by its maker, who also takes it off again. One modifier may lie on the stats of many units.
class RPGStatModifier {
public:
    RPGStatModifier(RPGStatModType kind, float value, engine::Ref<const ISource> source = {}, bool stacks = true)
        : kind(kind), value(value), source(source), stacks(stacks) {}
    RPGStatModifier(const RPGStatModifier&) = delete;
    RPGStatModifier& operator=(const RPGStatModifier&) = delete;

    RPGStatModType Kind() const { return kind; }
    float Value() const { return value; }
    /// Recomputes every stat that holds this modifier.
    void SetValue(float newValue);
    /// Of the modifiers of one kind that do not stack, only the largest counts, and only if it beats the others' sum.
    bool Stacks() const { return stacks; }
    /// What the stat breakdown shows as its origin; may be null.
    engine::Ref<const ISource> Source() const { return source; }

    /// Kinds apply in ascending order.
    int Order() const;
    /// The amount that a modifier of this kind and of `modValue` adds to `statValue`.
    float ApplyModifier(float statValue, float modValue) const;
    /// The same, remembered as `TotalAddInStat` for the stat breakdown.
    float ApplyForTest(float statValue, float modValue) { return totalAddInStat = ApplyModifier(statValue, modValue); }
    float TotalAddInStat() const { return totalAddInStat; }

private:
    friend class RPGStatModifiable;

    RPGStatModType kind;
    float value;
    engine::Ref<const ISource> source;
    bool stacks;
    float totalAddInStat = 0;
    std::vector<RPGStatModifiable*> holders;
};
using ModifierPtr = std::shared_ptr<RPGStatModifier>;

/// Feeds a share of one stat into the base of another, whenever the first one changes.
class RPGStatLinker {
public:
    RPGStatLinker(RPGStatModifiable& linkedStat, float ratio, engine::Ref<const ISource> source = {});
    RPGStatLinker(const RPGStatLinker&) = delete;
    RPGStatLinker& operator=(const RPGStatLinker&) = delete;
    ~RPGStatLinker();

    /// Cut towards zero; 0 once the linked stat is gone.
    int Value() const;
    engine::Ref<const ISource> Source() const { return source; }

private:
    friend class RPGAttribute;
    friend class RPGStatModifiable;

    RPGStatModifiable* linkedStat;
    float ratio;
    engine::Ref<const ISource> source;
    std::vector<RPGAttribute*> holders;
};
using LinkerPtr = std::shared_ptr<RPGStatLinker>;

class RPGStatModifiable {
public:
    RPGStatModifiable() = default;
    RPGStatModifiable(const RPGStatModifiable&) = delete;
    RPGStatModifiable& operator=(const RPGStatModifiable&) = delete;
    ~RPGStatModifiable();

    RPGStatType StatType() const { return statType; }
    float StatValue() const;
    /// With what the stat's level and its linkers add.
    float StatBaseValue() const { return linkerValue + (baseValue + static_cast<float>(levelValue)); }
    void SetStatBaseValue(float value) { baseValue = value; }
    float StatModifierValue() const { return modifierValue; }

    /// A modifier that is already there is not added again.
    void AddModifier(const ModifierPtr& modifier);
    void RemoveModifier(const ModifierPtr& modifier);
    void ClearModifiers();
    void UpdateModifiers();
    const std::vector<ModifierPtr>& GetStatModifiers() const { return modifiers; }
    /// What one of this stat's modifiers adds to it now, counted as `UpdateModifiers` counts it: a modifier that does
    /// not count (one that does not stack and is beaten, or one that stacks while a better one that does not stack
    /// wins) adds 0, and so does one the stat does not hold.
    float AddedBy(const RPGStatModifier& modifier) const;

protected:
    void TriggerValueChange();

    int levelValue = 0;
    float linkerValue = 0;

private:
    friend class RPGStatCollection;
    friend class RPGStatLinker;

    /// The modifiers of one kind: they count the sum of those that stack, or the best of those that do not when it
    /// is larger.
    struct KindShare {
        const RPGStatModifier* first = nullptr;
        const RPGStatModifier* best = nullptr;
        float sum = 0;
        bool fromSum = true;
        float value = 0;
    };
    KindShare ShareOf(RPGStatModType kind) const;

    RPGStatType statType = RPGStatType::None;
    float baseValue = 0;
    float modifierValue = 0;
    bool announcing = false;
    std::vector<ModifierPtr> modifiers;
    /// The linkers that read this stat.
    std::vector<RPGStatLinker*> readers;
};

/// A stat that can also grow with a level and take a share of other stats.
class RPGAttribute : public RPGStatModifiable {
public:
    ~RPGAttribute() { ClearLinkers(); }

    int StatLevelValue() const { return levelValue; }
    void ScaleStat(int level);

    float StatLinkerValue() const { return linkerValue; }
    /// It counts from the linked stat's next change, or from `UpdateLinkers`.
    void AddLinker(const LinkerPtr& linker);
    void RemoveLinker(const LinkerPtr& linker);
    void ClearLinkers();
    void UpdateLinkers();

private:
    std::vector<LinkerPtr> linkers;
};

/// A maximum with a current value below it. In battle a unit's record keeps the current health itself.
class RPGVital final : public RPGAttribute {
public:
    /// Reading brings the stored value within 0 and the maximum.
    float StatCurrentValue();
    void SetCurrentValueToMax() { currentValue = StatValue(); }

private:
    float currentValue = 0;
};

struct StatLimitModel {
    RPGStatType type = RPGStatType::None;
    float minValue = 0;
    float maxValue = 0;
};

/// Bounds on the stats of all units. There are none until some are set.
namespace StatConfigs {

/// Also switches the limits on. Throws when a type comes twice.
void InitStatLimit(const std::vector<StatLimitModel>& limits);
void EnableStatsLimit(bool state);
float ValidStat(RPGStatType type, float value);

} // namespace StatConfigs

namespace U {

/// A kind that is none of the four gives a modifier that adds 0.
ModifierPtr GetRpgStatModifier(RPGStatModType modType, float value, engine::Ref<const ISource> source = {});
LinkerPtr GetRpgStatLinking(RPGStatModifiable& link, float ratio, engine::Ref<const ISource> source = {});

} // namespace U
} // namespace duskhold
