/// What the bot does at home before a battle, as a player would, through the buttons of the real screens: it draws
/// with every gem and key it holds, merges the copies, wears the strongest pieces, raises its cards and puts the best
/// of them in the slots, and spends its gold on research and on the worn pieces' levels.
#pragma once

namespace test::Bot {

/// What a home screen's start does for a player back from a battle: the features and card slots that the wins have
/// opened, with their pop-ups closed. Run it from any scene; it ends at home with no window open.
void ComeHome();

/// Every draw that the gems and keys pay for: cards and equipment in turn, ten at a time while they last, then one.
/// Answers how many draws it made.
int DrawWithWhatIsHeld();

/// Merges the copies into higher rarities and wears the strongest piece of each kind.
void WearTheStrongest();

/// Raises every card whose fragments pay for a star, then fills the open slots with the best cards: the highest
/// star, then the rarest.
void RaiseAndSlotCards();

/// Research first, then the level of the lowest worn piece, in turn while the gold and scrolls last.
void SpendGold();

} // namespace test::Bot
