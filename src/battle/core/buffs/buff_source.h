/// A card, a story or an adventure bonus that is a stat bonus: it names a row of the buff table (or sets its
/// deliveries as it starts), gives the values, and its moments in the battle hand the row out to its family
/// (`UnitBuffs`). `Host` is the kind's own base, a phase source.
#pragma once

#include <utility>

#include "battle/core/buffs/unit_buffs.h"

namespace duskhold {

template <class Host>
class BuffSource : public Host {
public:
    /// Null for a delivery without a value, or past the last.
    const ModifierPtr& Modifier(std::size_t index) const { return buffs.Modifier(index); }
    /// From now on the building family passes the building by; it keeps what it has.
    void BuildingIgnoreAdd(const BuildingDataContainer& building) { buffs.BuildingIgnoreAdd(building); }
    const BuffRow& Row() const { return buffs.Row(); }

protected:
    template <class... HostArguments>
    BuffSource(BuffRow row, BuffHabits habits, HostArguments&&... host)
        : Host(std::forward<HostArguments>(host)...), buffs(*this, std::move(row), habits) {}

    /// Delivery k's value, read once as the modifiers are made.
    virtual float DeliveryValue(std::size_t index) const = 0;
    /// For a kind that sets its deliveries (`buffs.Deliveries()`) as it starts, right before the modifiers are made.
    virtual void InitDelivery() {}

    void InitEvent() override {
        Host::InitEvent();
        buffs.HearSpawns();
    }
    void RemoveEvent() override {
        Host::RemoveEvent();
        buffs.StopHearing();
    }
    void OnInit() override {
        InitDelivery();
        buffs.Make([this](std::size_t index) { return DeliveryValue(index); });
        buffs.HearFieldSet();
    }
    void OnExecute() override { buffs.ApplyBuffFirst(); }
    void OnStartDay() override { buffs.AtDawn(); }
    void OnStartNight() override { buffs.AtNightfall(); }
    void OnFinishNight() override { buffs.AtNightEnd(); }

    UnitBuffs buffs;
};

} // namespace duskhold
