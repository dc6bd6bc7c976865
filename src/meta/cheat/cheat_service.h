/// What the designers' hidden panel can do to the player's state and to the running battle, and the five switches that
/// battle code reads. None of it is saved; every switch is off when a run starts and goes off again as it ends.
#pragma once

#include <string>

namespace duskhold::CheatService {

/// The play-test of an edited map is running: the spawn points neither announce nor send out enemies.
bool IsModeTest();
void SetModeTest(bool on);
/// Hits neither announce "OnTakeDamage" nor lower health; the health event is still sent.
bool IgnoreTakeDamage();
void SetIgnoreTakeDamage(bool on);
/// The weapon's active skill is ready again at once.
bool IsSkillNoCooldown();
void SetSkillNoCooldown(bool on);
/// The effect test scene: the hero orders no attack on what he detects.
bool IsVfxEditor();
void SetVfxEditor(bool on);
/// A designer has logged in to the panel. Shows the battle's debug toggle and the adventure's skip button.
bool IsCheat();
void SetCheat(bool on);

/// Adds the amount of every money type, the owned-pack flags and `None` included.
void CheatAllCurrency(float amount);
void CheatCurrencyWith(float amount, int type);
/// One of every item of the item table in every rarity.
void CheatAllItem();
/// Nothing for an id that the item table lacks or a rarity beyond the last.
void CheatItem(int itemId, int level, int rarity);
/// Nothing for an id that the card table lacks.
void CheatCard(int itemId, int fragment);
/// One fragment of every card.
void CheatAllCard();
/// The clock and the renown fund's season move a day on, and the game goes home, where the day's resets show.
void NextDay();
/// The same, fifteen days on.
void Next2Week();
/// Passes every tutorial, closes every window and goes home.
void CheatDoneAllTutorial();
void CheatUnlockAllFeature();
/// Unlocks every feature, then passes every stage.
void CheatAllStage();
/// `status` is a `StageStatus`. A stage without a row is still recorded.
void CheatWinStageWithId(int stageId, int status);
void CheatClearResource();
/// Removes every owned item that is not equipped, and saves the inventory once.
void CheatRemoveAllItem();
/// Grants one reward as the panel would, with its toast.
void CheatReward(int resType, int resId, int resNumber, int resRarity, int resLevel);
/// Reloads the home scene and wipes all local progress.
void ClearData();

/// Closes every window and opens the effect test scene.
void OpenEffectTest();

/// The battle entries. Outside a battle they do nothing.
bool InBattle();
/// 9999 raw melee damage to the first troop.
void KillAlly();
/// Every enemy dies, the last in the list first.
void KillAllEnemy();
/// "Win" for 1, "Lose" for anything else.
void SetWinLose(int isWin);
/// The same as `SetWinLose`.
void RemoveAllItem(int isWin);
void SetWave(int wave);
void AddCoin(int amount);
void SetGameSpeed(float speed);
void BuildAllBuilding();
/// On for 1, off for anything else.
void SetIgnoreDamage(int value);

/// Whether the text is the configured password. With no password configured, nothing is.
bool CheckPassword(const std::string& text);

/// When the game quits: every switch goes off.
void Destroy();

} // namespace duskhold::CheatService
