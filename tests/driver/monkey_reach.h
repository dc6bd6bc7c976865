/// What the monkey's inputs reach: the feature that the player is in at each input, told by the windows that are open
/// and the scene, so that a run can say how many of its inputs each feature took rather than assume it.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace test::Reach {

/// The most particular feature whose window is open, as a word such as "draws" or "cheat_open"; "battle", "home" or
/// "elsewhere" when no feature's window is.
std::string_view Feature();

/// Inputs by feature.
using Tally = std::map<std::string, int, std::less<>>;

/// As "reached: draws 12, home 310", which tools/monkey.py adds up.
std::string Line(const Tally& tally);

} // namespace test::Reach
