/// The player's cards outside a battle: texts and pictures, fragments and stars, the slots and what sits in them, and
/// the red dot of the card inventory. Its battle half is `card_battle.h`.
///
/// A missing slot or card answers `GameConstant::NULL_NUMBER`; failures are told to the player as toasts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "meta/cards/player_card.h"

namespace duskhold::CardService {

/// Has the core's card rewards and card names answered here.
void ConnectCore();

// Texts and pictures.

std::string GetNameLocalize(int id);
/// At the card's star, or star 0 when it is not owned. `hexa` colours the values, green when empty.
std::string GetStatDesTxt(int cardId, std::string_view hexa = {});
std::string GetIconResourcePath(int id);
std::string GetIconBorderPath(int id);
std::string GetIconLevelBorderPath(int id);
Rarity GetCardRarity(int id);
/// "Map 3 Stage 2" of the milestone of that slot row; empty past the table.
std::string GetLocalizeUnlockCardDisplay(int index);
/// The toast of a locked slot.
std::string GetLocalizeUnlockCard(int index);

// Lookups.

std::optional<CardResource> GetCard(int id);
const engine::OrderedMap<int, int>& GetCardEquipDictionary();
/// At the card's star, star 0 when not owned; null for an id that the table lacks.
const CardStatContainer* GetCardStatContainer(int cardId);
/// The table's ids in rows of `column`, 5 for 0.
std::vector<std::vector<int>> GetAllCard(int column);

// Fragments and stars.

/// Its highest star; 9999 for an unknown id.
int GetCardMax(int id);
bool IsMax(int star, int id);
/// The `star` field of its last row: one less than its highest star.
int GetLevelMax(int id);
int GetFragmentMax(int id);
bool IsFragmentMax(int id, float number);
/// The fragments that take star `star` to the next; 999 where there is no next.
int GetNumberFragmentToUpgrade(int id, int star);
/// "12/30", or "Max".
std::string GetNumberAndMax(int id, int star, float number);
/// The fill of the fragment bar; above 1 when the player holds more than the need.
float GetProgressLevel(int id, int star, float number);
/// Owned, below its highest star, and holding the need. `showPopup` tells the player what is missing.
bool CanUpgrade(int id, bool showPopup);
/// Spends the fragments and raises the star, when `CanUpgrade` allows it (`showPopup` as there). Saves, and answers
/// whether it did.
bool UpgradeCard(int id, bool showPopup = false);

// Granting.

/// Every card reward ends here. Saves.
void AddCard(int cardId, float fragment);
/// One fragment of every card.
void AddCard();
/// The card that a chest pays in place of the one it names: of the same rarity, the one the player has gathered
/// fewest fragments of and can still use more of, so that chest after chest brings each card of that rarity in turn.
/// The named card when every card of its rarity is full.
int GetRewardCard(int configuredId);

// Slots, numbered from 0.

/// The lowest free open slot, or the unset number.
int GetIndex();
/// The slot that holds the card, or the unset number.
int GetIndexUnEquip(int cardId);
/// Neither of these saves: the change goes with the module's next save.
bool Equip(int index, int cardId);
bool UnEquip(int index, int cardId);
void CheckAllCardEquip();

/// While the player holds the premium slot, it is the highest open one.
bool IsPurchasedSlot();
/// The highest open slot.
int GetCountMax();
/// The slot level of the highest milestone passed. Runs as the home screen starts.
void CheckOpenSlots();
void AddUnlockEquipmentCount();
bool IsMaxSlotsCard();
std::optional<Resource> GetCostBuySlot();
/// Before the premium slot is taken back: empties it, and saves.
void ResetPurchasedSlot();

// The red dot.

/// A card can be raised a star, or an open slot is free.
bool IsNotification();
bool IsNotificationForEmptyCardSlot();

} // namespace duskhold::CardService

namespace duskhold::CardInventory {

/// The slot level changed.
inline constexpr engine::Event<> AddSlotCard = "AddSlotCard";

} // namespace duskhold::CardInventory
