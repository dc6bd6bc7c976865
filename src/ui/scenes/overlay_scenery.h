/// What moves on the splash and the loading screen. All of it runs on real time.
#pragma once

#include "engine/ui/widget.h"

namespace duskhold::OverlayScenery {

/// The game's name drops in, and then floats.
void Logo(engine::Widget& screen);

/// Specks of light that drift up from the ground.
void Motes(engine::Widget& screen, engine::Color color);

/// A swordsman chases a goblin off the screen, and comes back with the goblin's friends behind him.
void Chase(engine::Widget& screen);

/// The king at a gallop. The widget has no size, and lies under the horse's hooves.
engine::Widget& Rider(engine::Widget& parent);

} // namespace duskhold::OverlayScenery
