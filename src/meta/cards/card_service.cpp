/*
 * Runs the player's cards: their texts and pictures, fragments and stars, reward picks, equipment
 * slots and the red dot. Configuration comes from DataManager and the player's record from the
 * PlayerCard module, and the two are joined by card id. GetCard hands out a copy, while changes go
 * through the pointer from Cards().GetItem. Upgrading and equipping also notify the quests.
 * ConnectCore registers the grant, name and description calls for card resources with the core.
 */
#include "meta/cards/card_service.h"

#include <algorithm>
#include <map>

#include "core/base/game_constant.h"
#include "core/data/paths.h"
#include "core/economy/money_service.h"
#include "core/economy/resource.h"
#include "core/events/events.h"
#include "core/links.h"
#include "core/text/format.h"
#include "core/text/localization.h"
#include "engine/base/log.h"
#include "meta/campaign/feature_service.h"
#include "meta/campaign/stage_id.h"
#include "meta/campaign/world_map_service.h"
#include "meta/cards/card_events.h"
#include "meta/quests/publisher_service.h"

namespace duskhold::CardService {
namespace {

constexpr int Unset = GameConstant::NULL_NUMBER;
// Returned as the need when there is no next star or no row for it. Callers compare it like any
// other need.
constexpr int NoNeed = 999;
constexpr int DefaultColumns = 5;

PlayerCard& Cards() {
    return DataPlayer::GetModule<PlayerCard>();
}

const CardCollection& Table() {
    return DataManager::Cards();
}

const CardSlotCollection& SlotTable() {
    return DataManager::CardSlots();
}

void Toast(const std::string& text) {
    CoreLinks::Windows().showNotification(text);
}

/// The row whose `star` field is one below the given star, where the need to go further is.
const CardStatContainer* RowBelow(int id, int star) {
    const CardInfoConfig* card = Table().GetCardInfo(id);
    if (!card)
        return nullptr;
    // Matches the star field, not the position: star 3 looks for the row whose field is 2. Star 0
    // looks for -1 and finds nothing in rows numbered from 0.
    const auto row = std::ranges::find(card->data, star - 1, &CardStatContainer::star);
    return row == card->data.end() ? nullptr : &*row;
}

const CardSlotConfig* SlotRow(int index) {
    const std::vector<CardSlotConfig>& rows = SlotTable().dataGroups;
    return index >= 0 && static_cast<std::size_t>(index) < rows.size() ? &rows[index] : nullptr;
}

} // namespace

void ConnectCore() {
    CoreLinks::ResourceLinks& links = CoreLinks::Keeper(ResourceType::Card);
    // The cast to int cuts the fraction off, so a reward of 2.7 adds 2 fragments.
    links.grant = [](const Reward& reward) {
        AddCard(reward.resId, static_cast<float>(static_cast<int>(reward.resNumber)));
    };
    links.name = GetNameLocalize;
    // The lambda lets the call leave out the colour, which assigning the two-parameter function
    // directly would not.
    links.description = [](int id) { return GetStatDesTxt(id); };
}

// Texts and pictures.

std::string GetNameLocalize(int id) {
    return Localization::Get("item", Format("item_name_{0}", id));
}

std::string GetStatDesTxt(int cardId, std::string_view hexa) {
    const CardStatContainer* row = GetCardStatContainer(cardId);
    return row ? row->GetLocalizeCard(cardId, hexa) : std::string();
}

std::string GetIconResourcePath(int id) {
    return PathOf(PathResourceUtils::iconCards, id);
}

std::string GetIconBorderPath(int id) {
    return Format("Graphics/IconCardCommon/card_border_{0}", static_cast<int>(GetCardRarity(id)));
}

std::string GetIconLevelBorderPath(int id) {
    return Format("Graphics/IconCardCommon/card_level_frame_{0}", static_cast<int>(GetCardRarity(id)));
}

Rarity GetCardRarity(int id) {
    return Table().GetRarity(id);
}

std::string GetLocalizeUnlockCardDisplay(int index) {
    const CardSlotConfig* row = SlotRow(index);
    if (!row)
        return {};
    return Format("{0} {1} {2} {3}", Localization::Get("world_map", "map"), U::GetMap(row->mileStone),
                  Localization::Get("world_map", "stage"), U::GetStageId(row->mileStone));
}

std::string GetLocalizeUnlockCard(int index) {
    const std::string text = Localization::Get("inventory", "passed_stage_to_unlock");
    const CardSlotConfig* row = SlotRow(index);
    return row ? Format(text, U::GetMap(row->mileStone), U::GetStageId(row->mileStone)) : text;
}

// Lookups.

std::optional<CardResource> GetCard(int id) {
    const CardResource* card = Cards().GetItem(id);
    // Copies the record, so the result does not depend on the stored cards staying in place, and
    // changing it does not change the player's card.
    return card ? std::optional(*card) : std::nullopt;
}

const engine::OrderedMap<int, int>& GetCardEquipDictionary() {
    return Cards().GetEquipmentDict();
}

const CardStatContainer* GetCardStatContainer(int cardId) {
    const CardInfoConfig* card = Table().GetCardInfo(cardId);
    if (!card)
        return nullptr;
    const std::optional<CardResource> owned = GetCard(cardId);
    // A card the player does not own counts as star 0, which gives the first row, so its text
    // shows the values of star 1.
    return card->GetCardStatContainer(owned ? owned->star : 0);
}

std::vector<std::vector<int>> GetAllCard(int column) {
    // A width of zero or less becomes 5; twelve cards then give rows of 5, 5 and 2.
    const std::size_t width = column > 0 ? static_cast<std::size_t>(column) : DefaultColumns;
    std::vector<std::vector<int>> rows;
    for (const int id : Table().GetListId()) {
        if (rows.empty() || rows.back().size() == width)
            rows.emplace_back();
        rows.back().push_back(id);
    }
    return rows;
}

// Fragments and stars.

int GetCardMax(int id) {
    return Table().GetLevelMax(id);
}

bool IsMax(int star, int id) {
    return star >= GetCardMax(id);
}

int GetLevelMax(int id) {
    const CardInfoConfig* card = Table().GetCardInfo(id);
    // Reads the star field, which counts from 0: a card with 5 rows gives 4 here but 5 from
    // GetCardMax. IsMax relies on the latter, so the two are not interchangeable.
    return card && !card->data.empty() ? card->data.back().star : Unset;
}

int GetFragmentMax(int id) {
    return Table().GetFragmentMax(id);
}

bool IsFragmentMax(int id, float number) {
    return number >= static_cast<float>(GetFragmentMax(id));
}

int GetNumberFragmentToUpgrade(int id, int star) {
    if (!Table().GetCardInfo(id) || IsMax(star, id))
        return NoNeed;
    const CardStatContainer* row = RowBelow(id, star);
    return row ? row->fragmentStar : NoNeed;
}

std::string GetNumberAndMax(int id, int star, float number) {
    if (IsMax(star, id))
        return Localization::Get("common", "max");
    if (!RowBelow(id, star))
        return Localization::Get("common", "empty");
    return Format("{0}/{1}", static_cast<int>(number), GetNumberFragmentToUpgrade(id, star));
}

float GetProgressLevel(int id, int star, float number) {
    const CardInfoConfig* card = Table().GetCardInfo(id);
    if (!card)
        return 0;
    if (IsMax(star, id))
        return 1;
    // Star 0 is measured against the first row, so such a card shows its progress instead of
    // falling through to a full bar.
    const CardStatContainer* row = RowBelow(id, std::max(star, 1));
    if (!row)
        return 1;
    // The result is not capped: 15 fragments towards a need of 10 give 1.5. A need of 0 gives 0
    // and avoids the division.
    return row->fragmentStar == 0 ? 0 : number / static_cast<float>(row->fragmentStar);
}

bool CanUpgrade(int id, bool showPopup) {
    const std::optional<CardResource> card = GetCard(id);
    if (!card || !Table().GetCardInfo(id) || IsMax(card->star, id))
        return false;
    const int need = GetNumberFragmentToUpgrade(id, card->star);
    if (card->number >= static_cast<float>(need))
        return true;
    // The number may hold a fraction, and cutting it off rounds the shortage up: 7.5 of 10 asks
    // for 3 more.
    if (showPopup)
        Toast(Format(Localization::Get("common", "need_number_fragment_to_upgrade"),
                     need - static_cast<int>(card->number)));
    return false;
}

bool UpgradeCard(int id, bool showPopup) {
    if (!CanUpgrade(id, showPopup))
        return false;
    CardResource* card = Cards().GetItem(id);
    // Sent while the card still has its old star, hence the + 1: going from 2 to 3 reports 3.
    PublisherService::NotifyListener(SubjectType::UpgradeCardReachLevel, 1, QuestLocation::All,
                                     {static_cast<float>(card->star + 1)});
    PublisherService::NotifyListener(SubjectType::UpgradeCard);
    // The quests may have saved and sorted meanwhile: look the card up again.
    card = Cards().GetItem(id);
    // The price belongs to the old star's row, so the star may rise only after this line. A card
    // at star 2 with 12 fragments and a need of 10 ends at star 3 with 2 left.
    card->number -= static_cast<float>(GetNumberFragmentToUpgrade(id, card->star));
    // CanUpgrade checked the number before the quests ran, so the result is tested again here and
    // held at 0.
    if (card->number < 0) {
        card->number = 0;
        engine::Log::Error("Card Fragment < 0 ");
    }
    ++card->star;
    Cards().Save();
    return true;
}

// Granting.

void AddCard(int cardId, float fragment) {
    Cards().AddCard(cardId, fragment);
}

void AddCard() {
    for (const int id : Table().GetListId())
        AddCard(id, 1);
}

// Among the cards of the configured card's rarity, picks the one with the fewest gathered
// fragments that is still short of its total. With 30, 12 and 12 gathered and none full, the
// second card wins. When all are full, or the id is unknown, the configured id comes back.
int GetRewardCard(int configuredId) {
    const CardInfoConfig* configured = Table().GetCardInfo(configuredId);
    if (!configured)
        return configuredId;
    std::optional<int> picked;
    float fewest = 0;
    for (const CardInfoConfig& card : Table().dataGroups) {
        if (card.rarity != configured->rarity)
            continue;
        // Compares count, not number: UpgradeCard spends number and leaves count alone, so raising
        // a card's star does not make it look short of fragments.
        const std::optional<CardResource> owned = GetCard(card.id);
        const float gathered = owned ? owned->count : 0;
        if (IsFragmentMax(card.id, gathered))
            continue;
        // Ties go to the first in the table's order.
        if (!picked || gathered < fewest)
            picked = card.id, fewest = gathered;
    }
    return picked.value_or(configuredId);
}

// Slots.

int GetIndex() {
    const engine::OrderedMap<int, int>& equips = GetCardEquipDictionary();
    // GetCountMax is the highest open index, not a count, so the loop includes it: a result of 2
    // tries slots 0, 1 and 2.
    for (int index = 0; index <= GetCountMax(); ++index)
        if (!equips.contains(index))
            return index;
    return Unset;
}

int GetIndexUnEquip(int cardId) {
    for (const auto& [index, id] : GetCardEquipDictionary())
        if (id == cardId)
            return index;
    return Unset;
}

bool Equip(int index, int cardId) {
    if (index == Unset)
        return false;
    if (!Cards().GetItem(cardId)) {
        Toast(Localization::Get("common", "equip_fail"));
        return false;
    }
    if (!Cards().AddEquipmentCard(index, cardId))
        return false;
    // The flag is set only once the slot has accepted the card, so a refusal leaves it as it was.
    // The quests are told last, when slot and flag agree.
    Cards().GetItem(cardId)->isEquipInventory = true;
    Cards().Sort();
    CheckAllCardEquip();
    return true;
}

// The slot is emptied by index and the flag cleared by card id without comparing the two, so the
// caller must pass a pair that belongs together. The flag is cleared even when RemoveEquipmentCard
// returns false.
bool UnEquip(int index, int cardId) {
    if (!Cards().GetItem(cardId)) {
        Toast(Localization::Get("common", "equip_fail"));
        return false;
    }
    const bool removed = Cards().RemoveEquipmentCard(index);
    Cards().GetItem(cardId)->isEquipInventory = false;
    Cards().Sort();
    return removed;
}

void CheckAllCardEquip() {
    std::map<int, int> perRarity;
    for (const auto& [index, id] : GetCardEquipDictionary())
        if (Cards().GetItem(id))
            ++perRarity[static_cast<int>(GetCardRarity(id))];
    // One notice goes out for each rarity in use, with the count first: two cards of rarity 1 and
    // one of rarity 3 send {2, 1} and {1, 3}.
    for (const auto& [rarity, count] : perRarity)
        PublisherService::NotifyListener(SubjectType::AllCardEquipReachRarity, 1, QuestLocation::All,
                                         {static_cast<float>(count), static_cast<float>(rarity)});
}

bool IsPurchasedSlot() {
    return MoneyService::Balance(MoneyType::PremiumCardSlot) > 0;
}

int GetCountMax() {
    const CardSlotConfig* row = SlotTable().GetCardSlotConfig(Cards().GetUnlockEquipmentCount());
    // The premium slot sits right after the regular ones: with slotOpen 3 it has index 4. An empty
    // table still leaves slot 0 open.
    return (row ? row->slotOpen : 0) + (IsPurchasedSlot() ? 1 : 0);
}

void CheckOpenSlots() {
    const int reached = WorldMapService::StageDifficultyOriginId(WorldMapService::GetStageMaxReached());
    const std::vector<CardSlotConfig>& rows = SlotTable().dataGroups;
    // Walks from the last row back, so the highest level whose stage is reached decides, which
    // relies on the rows being in level order. A player at level 1 who has reached the stage of
    // level 3 goes straight to 3, with a single event.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (reached < WorldMapService::StageDifficultyOriginId(row->mileStone))
            continue;
        // A level is never taken back, not even one that was bought above what progress gives.
        if (Cards().GetUnlockEquipmentCount() >= row->count)
            return;
        Cards().SetUnlockEquipmentCount(row->count);
        AppBus().Emit(CardInventory::AddSlotCard);
        return;
    }
}

void AddUnlockEquipmentCount() {
    Cards().AddUnlockEquipmentCount();
}

bool IsMaxSlotsCard() {
    return SlotTable().IsBuyMax(Cards().GetUnlockEquipmentCount());
}

std::optional<Resource> GetCostBuySlot() {
    const CardSlotConfig* row = SlotTable().GetCardSlotConfig(Cards().GetUnlockEquipmentCount());
    // Past the last level the price stays that of the last row; only an empty table gives none.
    return row ? std::optional(row->cost.GetResource()) : std::nullopt;
}

void ResetPurchasedSlot() {
    // Without the premium slot the highest open slot is a regular one, and keeps its card.
    if (IsPurchasedSlot()) {
        // Needs the premium balance to be still above zero, because only then does GetCountMax
        // include the extra index. Call this before the balance is cleared.
        const int premium = GetCountMax();
        if (const int* cardId = GetCardEquipDictionary().Find(premium))
            UnEquip(premium, *cardId);
    }
    Cards().Save();
}

// The red dot.

bool IsNotification() {
    // Tested first, so a locked feature hides the dot even when upgrades are waiting.
    if (!FeatureService::IsUnlockFeature(FeatureType::CardEquipment))
        return false;
    // The table check keeps out a card the table lacks: its level limit is 9999 and its need 999,
    // which a large enough number of fragments would meet.
    for (const CardResource& card : Cards().GetAllItem())
        if (Table().GetCardInfo(card.id) && !IsMax(card.star, card.id) &&
            card.number >= static_cast<float>(GetNumberFragmentToUpgrade(card.id, card.star)))
            return true;
    // A free slot waits for a card only while the player has one that is not in a slot.
    return IsNotificationForEmptyCardSlot() && std::ranges::any_of(Cards().GetAllItem(), [](const CardResource& card) {
               // Looks in the slots themselves and does not consult the isEquipInventory flag.
               return GetIndexUnEquip(card.id) == Unset;
           });
}

bool IsNotificationForEmptyCardSlot() {
    return GetIndex() != Unset;
}

} // namespace duskhold::CardService
