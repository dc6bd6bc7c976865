/*
 * Works out stats from a base, modifiers and shares of other stats, and passes changes on. Stats
 * and modifiers refer to each other, as do stats and linkers, partly by bare pointers, so a
 * removal or a destructor has to clear both sides or a later update would reach a dead object.
 * Adding a modifier only lists it; `UpdateModifiers` turns the list into a cached amount and then
 * refreshes the stats linked to this one. The limits are shared by all stats and applied on
 * reading, so the cached amount itself is not bounded.
 */
#include "battle/core/stats/stat.h"

#include <algorithm>

#include "engine/base/enum.h"
#include "engine/base/math.h"

namespace duskhold {
namespace {

// With a base of 100 and modifiers of 0.5, 20, 0.1 and 5 in this order, the amounts added are 50,
// 20, 17 and 5, which makes 192.
constexpr RPGStatModType KindsInOrder[] = {RPGStatModType::BasePercent, RPGStatModType::BaseAdd,
                                           RPGStatModType::TotalPercent, RPGStatModType::TotalAdd};

bool limitsOn = false;
std::vector<StatLimitModel> statLimits;

template <class List, class Item>
bool EraseFirst(List& list, const Item& item) {
    const auto found = std::ranges::find(list, item);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

} // namespace

void RPGStatModifier::SetValue(float newValue) {
    // The new value is stored before the stats recompute, since they read it; setting an equal
    // value recomputes nothing.
    if (std::exchange(value, newValue) != newValue)
        for (RPGStatModifiable* stat : holders)
            stat->UpdateModifiers();
}

// From 1 to 4 by the place in the table; a kind that is not there gives 5.
int RPGStatModifier::Order() const {
    return static_cast<int>(std::ranges::find(KindsInOrder, kind) - KindsInOrder) + 1;
}

// Percentages are fractions: 0.5 on 100 adds 50. The other kinds ignore `statValue`.
float RPGStatModifier::ApplyModifier(float statValue, float modValue) const {
    const bool isPercent = kind == RPGStatModType::BasePercent || kind == RPGStatModType::TotalPercent;
    return isPercent ? statValue * modValue : modValue;
}

RPGStatLinker::RPGStatLinker(RPGStatModifiable& linkedStat, float ratio, engine::Ref<const ISource> source)
    : linkedStat(&linkedStat), ratio(ratio), source(source) {
    linkedStat.readers.push_back(this);
}

RPGStatLinker::~RPGStatLinker() {
    if (linkedStat)
        std::erase(linkedStat->readers, this);
}

// A stat of 25 at a ratio of 0.1 gives 2.5, which counts as 2.
int RPGStatLinker::Value() const {
    return linkedStat ? engine::Truncate(linkedStat->StatValue() * ratio) : 0;
}

RPGStatModifiable::~RPGStatModifiable() {
    ClearModifiers();
    // A linker may outlive the stat it reads. Its holders keep the old share until their next
    // `UpdateLinkers`.
    for (RPGStatLinker* reader : readers)
        reader->linkedStat = nullptr;
}

float RPGStatModifiable::StatValue() const {
    return StatConfigs::ValidStat(statType, StatBaseValue() + modifierValue);
}

void RPGStatModifiable::AddModifier(const ModifierPtr& modifier) {
    if (std::ranges::find(modifiers, modifier) != modifiers.end())
        return;
    modifiers.push_back(modifier);
    modifier->holders.push_back(this);
}

void RPGStatModifiable::RemoveModifier(const ModifierPtr& modifier) {
    // The holder goes first: `modifier` may refer to an element of `modifiers` itself, which the
    // erase below would change or end.
    std::erase(modifier->holders, this);
    EraseFirst(modifiers, modifier);
}

void RPGStatModifiable::ClearModifiers() {
    for (const ModifierPtr& modifier : modifiers)
        std::erase(modifier->holders, this);
    modifiers.clear();
}

// `first` shows that the kind occurs at all. Among equal modifiers that do not stack, the one
// added earliest is `best`.
RPGStatModifiable::KindShare RPGStatModifiable::ShareOf(RPGStatModType kind) const {
    KindShare share;
    for (const ModifierPtr& modifier : modifiers) {
        if (modifier->kind != kind)
            continue;
        share.first = share.first ? share.first : modifier.get();
        if (modifier->stacks) {
            share.sum += modifier->value;
        } else if (!share.best || modifier->value > share.best->value) {
            share.best = modifier.get();
        }
    }
    // Stacking modifiers of 0.1 and 0.15 make 0.25, so one of 0.3 that does not stack replaces
    // them both. At a tie the sum counts.
    share.fromSum = !share.best || share.sum >= share.best->value;
    share.value = share.fromSum ? share.sum : share.best->value;
    return share;
}

// Starts from zero, so repeated calls do not pile up. Each kind works on the base plus what the
// kinds before it have added.
void RPGStatModifiable::UpdateModifiers() {
    modifierValue = 0;
    for (const RPGStatModType kind : KindsInOrder)
        if (const KindShare share = ShareOf(kind); share.first)
            modifierValue += share.first->ApplyModifier(StatBaseValue() + modifierValue, share.value);
    TriggerValueChange();
}

// Walks the kinds as `UpdateModifiers` does and has to be kept in step with it. With a base of
// 100, a base add of 20 and stacking total percentages of 0.1 and 0.2, the first of these is
// credited with 12.
float RPGStatModifiable::AddedBy(const RPGStatModifier& wanted) const {
    if (std::ranges::none_of(modifiers, [&](const ModifierPtr& held) { return held.get() == &wanted; }))
        return 0;
    float before = 0;
    for (const RPGStatModType kind : KindsInOrder) {
        const KindShare share = ShareOf(kind);
        if (!share.first)
            continue;
        const float statValue = StatBaseValue() + before;
        if (kind == wanted.kind) {
            const bool counts = share.fromSum ? wanted.stacks : share.best == &wanted;
            return counts ? wanted.ApplyModifier(statValue, wanted.value) : 0;
        }
        before += share.first->ApplyModifier(statValue, share.value);
    }
    return 0;
}

void RPGStatModifiable::TriggerValueChange() {
    // Two stats linked to each other would otherwise answer one another for ever.
    if (std::exchange(announcing, true))
        return;
    // This refreshes only the holders' linked share; the percentage amounts they have cached stay
    // until their own `UpdateModifiers`.
    for (const RPGStatLinker* reader : readers)
        for (RPGAttribute* stat : reader->holders)
            stat->UpdateLinkers();
    announcing = false;
}

void RPGAttribute::ScaleStat(int level) {
    levelValue = level;
    TriggerValueChange();
}

// Unlike a modifier, a linker added twice is listed and counted twice, and `RemoveLinker` then
// takes off one of the two.
void RPGAttribute::AddLinker(const LinkerPtr& linker) {
    linkers.push_back(linker);
    linker->holders.push_back(this);
}

void RPGAttribute::RemoveLinker(const LinkerPtr& linker) {
    EraseFirst(linker->holders, this);
    EraseFirst(linkers, linker);
}

void RPGAttribute::ClearLinkers() {
    for (const LinkerPtr& linker : linkers)
        std::erase(linker->holders, this);
    linkers.clear();
}

void RPGAttribute::UpdateLinkers() {
    float sum = 0;
    for (const LinkerPtr& linker : linkers)
        sum += static_cast<float>(linker->Value());
    linkerValue = sum;
    TriggerValueChange();
}

// The cut is stored: if a full 100 is read while the maximum is 80, it stays 80 when the maximum
// rises again.
float RPGVital::StatCurrentValue() {
    if (currentValue > StatValue())
        currentValue = StatValue();
    else if (currentValue < 0)
        currentValue = 0;
    return currentValue;
}

// Every type is checked before anything is stored, so a throw leaves the earlier limits in place.
void StatConfigs::InitStatLimit(const std::vector<StatLimitModel>& limits) {
    for (const StatLimitModel& limit : limits)
        if (std::ranges::count(limits, limit.type, &StatLimitModel::type) > 1)
            throw std::invalid_argument("two limits for " + engine::EnumName(limit.type));
    statLimits = limits;
    limitsOn = true;
}

void StatConfigs::EnableStatsLimit(bool state) {
    limitsOn = state;
}

// The lower bound is tested first and so wins if it exceeds the upper one. A type without a limit
// passes unchanged.
float StatConfigs::ValidStat(RPGStatType type, float value) {
    if (limitsOn)
        for (const StatLimitModel& limit : statLimits)
            if (limit.type == type)
                return value < limit.minValue ? limit.minValue : std::min(value, limit.maxValue);
    return value;
}

// An unknown kind would match no step of `UpdateModifiers`; as a base add of 0 it is still a
// modifier that the caller can add and remove.
ModifierPtr U::GetRpgStatModifier(RPGStatModType modType, float value, engine::Ref<const ISource> source) {
    const bool known = std::ranges::find(KindsInOrder, modType) != std::end(KindsInOrder);
    return std::make_shared<RPGStatModifier>(known ? modType : RPGStatModType::BaseAdd, known ? value : 0, source);
}

LinkerPtr U::GetRpgStatLinking(RPGStatModifiable& link, float ratio, engine::Ref<const ISource> source) {
    return std::make_shared<RPGStatLinker>(link, ratio, source);
}

} // namespace duskhold
