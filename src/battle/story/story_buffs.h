/// The stories that only change stats of one family of units until the battle ends. A kind names a row of the buff
/// table (`battle/core/buffs/buff_rows.h`), or sets its deliveries at the pick, and delivery k takes the picked row's
/// k-th value (`aStat` first). Every delivery makes a modifier, one of 0 too, whose source is the story; the row's
/// family decides which units get them and when (`UnitBuffs`). Nothing takes them back unless the kind does.
#pragma once

#include "battle/core/buffs/buff_source.h"
#include "battle/story/story_base.h"

namespace duskhold {

class StoryBuffBase : public BuffSource<StoryBase> {
public:
    explicit StoryBuffBase(BuffRow row) : BuffSource(std::move(row), {.zeroGivesNothing = false}) {}
    explicit StoryBuffBase(UnitBuff row) : StoryBuffBase(BuffRowOf(row)) {}

protected:
    float DeliveryValue(std::size_t index) const override {
        const float values[] = {config.aStat, config.bStat, config.cStat, config.dStat, config.eStat};
        return index < std::size(values) ? values[index] : 0;
    }
    /// Takes delivery `index` off the unit again.
    void RemoveStat(const UnitPtr& unit, std::size_t index) { buffs.RemoveStat(unit, index); }
};

} // namespace duskhold
