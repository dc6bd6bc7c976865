/// The length of a timer as a number that modifiers can change. Unit stats have a model of their own.
#pragma once

#include <memory>
#include <optional>
#include <vector>

namespace duskhold {

class TimerStat {
public:
    struct Modifier {
        /// Neighbouring `PercentAdd`s act as their sum. A `PercentMult` is a factor, and counts only above 1.
        enum class Type { Flat, PercentAdd, PercentMult };

        float value = 0;
        Type type = Type::Flat;
        /// Modifiers apply in ascending order.
        int order = static_cast<int>(type);
        /// Who added it; only ever compared.
        const void* source = nullptr;
    };
    /// Compared by identity.
    using ModifierPtr = std::shared_ptr<const Modifier>;

    explicit TimerStat(float baseValue = 0) : baseValue(baseValue) {}

    /// Rounded to five decimals.
    float Value() const;

    /// One that is there already is not added again.
    void AddModifier(ModifierPtr modifier);
    bool RemoveModifier(const ModifierPtr& modifier);
    bool ContainsModifier(const ModifierPtr& modifier) const;
    bool RemoveAllModifiersFromSource(const void* source);
    void RemoveAllModifiers() { modifiers.clear(); }

    float baseValue;
    std::optional<float> minRaw;
    std::optional<float> maxRaw;
    /// A floor, as a fraction of the base value.
    std::optional<float> minPercent;

private:
    std::vector<ModifierPtr> modifiers;
};

} // namespace duskhold
