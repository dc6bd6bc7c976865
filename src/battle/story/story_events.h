/// What the story character and the pick screen tell each other on the battle's bus.
#pragma once

#include "battle/core/units/unit.h"
#include "engine/base/event.h"

namespace duskhold::StoryEvent {

/// The hero has ridden into a character, with the character's unit. The pick screen reads it when it opens, so the
/// payload stays.
inline constexpr engine::Event<engine::Ref<Unit>> PickStoryFromNpc = "PickStoryFromNpc";
/// An option was taken, just before the game goes on.
inline constexpr engine::Event<> PickStoryFromNpcSuccess = "PickStoryFromNpcSuccess";

} // namespace duskhold::StoryEvent
