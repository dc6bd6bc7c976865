/// The names of the events on the application's bus and the battle's, by feature.
#pragma once

#include "engine/base/name.h"

/// An event whose text is its own name.
#define EVENT(name) inline constexpr engine::Name name = #name

namespace duskhold::EventName {

namespace Ui {
EVENT(PickDifficulty);
} // namespace Ui

} // namespace duskhold::EventName

#undef EVENT
