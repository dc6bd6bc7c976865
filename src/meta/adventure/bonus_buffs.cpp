/*
 * Starts and ends a bonus, with one set of template bodies for blessings, curses and shrines.
 * `InitData` stores the row before the start, since the behaviours that run later read their
 * values from it.
 */
#include "meta/adventure/bonus_buffs.h"

#include "engine/base/log.h"
#include "engine/scene/routine.h"

namespace duskhold {
// The base.

template <class Row, class Key, SourceType Kind>
void AdventureBonus<Row, Key, Kind>::InitData(const Row& row) {
    config = row;
    engine::Log::Info("Init success " + config.GetLocalizeName());
    StartSettled();
}

template <class Row, class Key, SourceType Kind>
void AdventureBonus<Row, Key, Kind>::Remove() {
    Leave();
    OnRemove();
    // Stops what still waits under this object, which its owner may destroy next.
    engine::Routines::StopAll(this);
}

template <class Row, class Key, SourceType Kind>
std::string AdventureBonus<Row, Key, Kind>::GetLocalizeDes() const {
    return config.GetLocalize(config.ValueColour());
}

// The bodies above are visible in this file alone, so a further kind of bonus needs its own line
// here to link.
template class AdventureBonus<BlessingCurseAdventureConfig, BlessingCurseType, SourceType::BlessAndCurse>;
template class AdventureBonus<ShrineBuffConfig, ShrineBuffType, SourceType::Shrine>;

} // namespace duskhold
