/*
 * Gives each tracked object a slot and its current generation; ending the life raises that
 * generation, so old handles test dead, and frees the slot.
 */
#include "engine/base/ref.h"

#include <memory>
#include <vector>

namespace engine {
namespace {

/// Slot 0 is the application's.
constexpr std::uint32_t ApplicationOnly[] = {1};

struct Slots {
    std::vector<std::uint32_t> generations{1};
    std::vector<std::uint32_t> free;
};

/// Never destroyed, since tracked statics may outlast any static here.
Slots& TheSlots() {
    static auto& slots = *new Slots;
    return slots;
}

} // namespace

// Before anything is tracked, slot 0 already matches `Life::Forever`.
constinit const std::uint32_t* Life::generations = ApplicationOnly;

Tracked::Tracked() {
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        // The push may have moved the array that `Alive` reads.
        Life::generations = slots.generations.data();
    }
    life = {slots.free.back(), slots.generations[slots.free.back()]};
    slots.free.pop_back();
}

void Tracked::EndLife() {
    // After an early end, the destructor must not free the slot again.
    if (!life.Alive())
        return;
    Slots& slots = TheSlots();
    ++slots.generations[life.slot];
    slots.free.push_back(life.slot);
}

void Lifetime::Renew() {
    // Ends the old life, then starts another at the same address.
    std::destroy_at(this);
    std::construct_at(this);
}

void ThrowGone() {
    throw GoneError();
}

} // namespace engine
