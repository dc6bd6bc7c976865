/// Looks over the screen as it stands for what a player would stumble on: parts of the interface that lie over each
/// other or are cut by the screen's edge, texts drawn too small to read, and texts over the map that the interface or
/// the screen's edge cuts. Any screen that a test or a script has
/// opened can be looked over, best at 1280 x 720, where design pixels are the screen's own.
///
/// A part is a button or other control, with all that is drawn inside it and every text of it that hangs out of it,
/// such as the caption under a round button, or a text that stands alone; a widget as large as half the screen is a
/// layer, and only what lies in it counts. Parts of one canvas must keep clear of each other unless they stand in
/// different windows.
///
/// A text that is a part's own may still hide what it lies on: no text may be drawn over another text or over a
/// picture that keeps its shape, such as an icon, nor such a picture over a text, be they of one part or of two. The
/// pictures that hold a text, such as its button's face or the track of the bar that it counts, and frames that
/// stretch around their content are its ground.
#pragma once

#include <string>
#include <string_view>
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
    /// No text lies over another text or an icon, nor such a picture over a text.
    bool textsClear = true;
};

/// One line for each fault, naming the parts by their objects.
std::vector<std::string> Faults(const Options& options = {});
/// Throws a `PlayError` that lists the faults, if there are any, but those that name a tolerated object.
void ExpectTidy(const Options& options = {});

/// Whether every screenshot is looked over as it is taken, as the gallery asks for.
void CheckShots(bool on);
/// With `CheckShots` on, looks over the screen of a screenshot just taken and prints its faults under its name. Those
/// that name a tolerated object are printed as tolerated; the others make the shot untidy. Either way the tolerances
/// end with the shot.
void CheckShot(std::string_view shot, const Options& options);
/// The next shot, or the next `ExpectTidy`, passes over the faults that name this object, for the reason given.
void Tolerate(std::string object, std::string reason);
/// Shots found untidy so far, which a run that goes on in a new process carries over.
int UntidyShots();
void SetUntidyShots(int count);

} // namespace test::Layout
