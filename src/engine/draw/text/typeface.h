/// The game's typeface: three fonts that between them cover its languages. HarfBuzz shapes, and FreeType draws.
#pragma once

#include <string>
#include <vector>

#include "engine/draw/painter.h"

namespace engine::Typeface {

/// Lengths are fractions of the text's size.
struct Glyph {
    int face = 0;
    unsigned id = 0;
    /// Where its characters begin in the text, in bytes.
    unsigned cluster = 0;
    float advance = 0;
    Vec2 offset;
};

/// Splits the text into runs by font and shapes each.
std::vector<Glyph> Shape(std::string_view text);
/// What the glyphs of one size and outline share on one painter, worked out once for a run of them.
struct Sizing {
    float size = 0;
    /// The size drawn at, in half octaves, and in real pixels.
    int step = 0;
    float pixels = 0;
    /// The outline in hundredths of the size.
    int hundredths = 0;
};
/// `outline` above 0 paints the glyph grown by that fraction of its size.
Sizing SizingOf(const Painter& painter, float size, float outline);
void Paint(const Painter& painter, const Sizing& sizing, const Glyph& glyph, Vec2 pen, Color color);

/// As ICU names it.
const std::string& Locale();
/// Changes with the language, when all that was shaped is out of date.
int Edition();

} // namespace engine::Typeface
