/// Looks over the screen as it stands for what a player would stumble on: parts of the interface that lie over each
/// other or are cut by the screen's edge, texts drawn too small to read, and texts over the map that the interface or
/// the screen's edge cuts. Any screen that a test or a script has
/// opened can be looked over, best at 1280 x 720, where design pixels are the screen's own.
///
/// A part is a button or other control, with all that is drawn inside it and every text of it that hangs out of it,
/// such as the caption under a round button, or a text that stands alone; a widget as large as half the screen is a
/// layer, and only what lies in it counts. Parts of one canvas must keep clear of each other unless they stand in
/// different windows.
#pragma once

#include <string>
#include <vector>

namespace test::Layout {

/// Design pixels.
inline constexpr float SmallestText = 18;

struct Options {
    /// Objects, named as `Game::FindAll` takes them, that count as one part with all that is in them, like a control:
    /// a marker made of pictures, or the base of a stick.
    std::vector<std::string> parts;
    /// Only what lies under these objects is looked at; everything when empty. Texts in the world are always looked at.
    std::vector<std::string> within;
    /// Also looks at the texts drawn in the world, such as prices over plots: those whose place is on the screen must
    /// be whole on it, large enough, and clear of every part outside a window.
    bool worldTexts = true;
    /// Objects whose texts in the world label a place, such as the prices and the incomes, and so must not overlap
    /// each other. Fleeting texts, such as the damage that a hit deals, may.
    std::vector<std::string> labels{"amount"};
};

/// One line for each fault, naming the parts by their objects.
std::vector<std::string> Faults(const Options& options = {});
/// Throws a `PlayError` that lists the faults, if there are any.
void ExpectTidy(const Options& options = {});

} // namespace test::Layout
