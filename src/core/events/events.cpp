#include "core/events/events.h"

namespace duskhold {

// Neither bus is ever destroyed, so that a static may still stop listening as the process ends.

engine::Bus& AppBus() {
    static auto* bus = new engine::Bus;
    return *bus;
}

engine::Bus& BattleBus() {
    static auto* bus = new engine::Bus;
    return *bus;
}

} // namespace duskhold
