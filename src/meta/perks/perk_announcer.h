/// A tier that does nothing itself but hand its values on, on its unit's bus: to the item's tiers made before it, or
/// to the weapon, which then act with them. Such tiers differ only in what they send and when, so each is a row of
/// `perk_announcements.cpp`.
#pragma once

#include <variant>

#include "meta/perks/perk_events.h"
#include "meta/perks/perk_tier.h"

namespace duskhold {

struct PerkAnnouncement {
    /// Every nightfall, 4 frames after it, in the place of a number of frames.
    static constexpr int EachNight = -1;

    /// With a record of its values, or the event alone.
    std::variant<engine::Event<PerkDataDelivery>, engine::Event<>> event;
    /// Frames after its start: 0 sends it at once, before the tiers made after it listen.
    int frames = 0;
    /// How many of its values the record carries, from `a` on.
    int values = 0;
    /// The record carries the tier's template key too.
    bool withTemplate = false;
};

template <class Tier>
class PerkAnnouncer final : public Tier {
public:
    explicit PerkAnnouncer(PerkAnnouncement row) : row(row) {}

private:
    void OnInit() override {
        if (row.frames == 0)
            Announce();
        else if (row.frames > 0)
            this->Run(Later());
    }
    void OnStartNight() override {
        if (row.frames == PerkAnnouncement::EachNight)
            Announce();
    }
    engine::Task<> Later() {
        co_await engine::WaitFrames(row.frames);
        Announce();
    }
    void Announce() const {
        if (const auto* bare = std::get_if<engine::Event<>>(&row.event))
            return this->Bus().Emit(*bare);
        const float values[] = {this->a, this->b, this->c};
        PerkDataDelivery record;
        float* fields[] = {&record.a, &record.b, &record.c};
        for (int index = 0; index < row.values && index < 3; ++index)
            *fields[index] = values[index];
        if (row.withTemplate)
            record.templateKey = this->prefabKey;
        this->Bus().Emit(std::get<engine::Event<PerkDataDelivery>>(row.event), std::move(record));
    }

    const PerkAnnouncement row;
};

} // namespace duskhold
