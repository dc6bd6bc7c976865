/// The cards that are stat bonuses. Each names a row of the buff table (`battle/core/buffs/buff_rows.h`), or sets its
/// deliveries as it starts, and delivery k takes its star's value a, b, c or d for k = 0 to 3; a value of 0 gives
/// nothing. The row's family decides which units get them and when (`UnitBuffs`), from six frames into the battle
/// until it ends.
#pragma once

#include "battle/core/buffs/buff_source.h"
#include "meta/cards/card_battle.h"

namespace duskhold {

class CardBuffBase : public BuffSource<CardBase> {
public:
    CardBuffBase(CardId id, BuffRow row) : BuffSource(std::move(row), {}, id) {}
    CardBuffBase(CardId id, UnitBuff row) : CardBuffBase(id, BuffRowOf(row)) {}

protected:
    float DeliveryValue(std::size_t index) const override {
        const float values[] = {cardContainer.a, cardContainer.b, cardContainer.c, cardContainer.d};
        return index < std::size(values) ? values[index] : 0;
    }
    /// Takes delivery `index` off the unit again.
    void RemoveStat(const UnitPtr& unit, std::size_t index) { buffs.RemoveStat(unit, index); }
};

} // namespace duskhold
