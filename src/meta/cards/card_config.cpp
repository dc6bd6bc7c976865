/*
 * Answers lookups in the card table and the slot table, both loaded through ResLoader. Rows are
 * handed out as pointers into the loaded tables, so callers borrow them. Convert has to run before
 * GetFragmentMax, which reads the sums it stores, while the level limit comes straight from the
 * row count.
 */
#include "meta/cards/card_config.h"

#include <algorithm>

#include "core/data/res_loader.h"
#include "core/text/format.h"
#include "core/text/localization.h"
#include "core/text/number_text.h"

namespace duskhold {
namespace {

// Serves as a limit that ordinary stars and fragment counts stay below, so an id the table lacks
// does not read as maxed.
constexpr int Unknown = 9999;

} // namespace

std::string CardStatContainer::GetLocalizeCard(int cardId, std::string_view hexa) const {
    const FormatArgument values[] = {U::GetValueLocalize(a, aType, hexa), U::GetValueLocalize(b, bType, hexa),
                                     U::GetValueLocalize(c, cType, hexa), U::GetValueLocalize(d, dType, hexa)};
    return FormatList(Localization::Get("item", Format("item_des_{0}", cardId)), values);
}

const CardStatContainer* CardInfoConfig::GetCardStatContainer(int star) const {
    if (data.empty())
        return nullptr;
    // Stars 0 and 1 both give row 0, and with 5 rows star 9 gives row 4. The clamp to 0 comes
    // before the cast, since a negative number cast to size_t would land on the last row.
    const std::size_t place = std::min<std::size_t>(static_cast<std::size_t>(std::max(star - 1, 0)), data.size() - 1);
    const CardStatContainer& row = data[place];
    row.SetRarity(rarity);
    return &row;
}

const CardInfoConfig* CardCollection::GetCardInfo(int id) const {
    const auto row = std::ranges::find(dataGroups, id, &CardInfoConfig::id);
    return row == dataGroups.end() ? nullptr : &*row;
}

int CardCollection::GetFragmentMax(int id) const {
    return fragmentMaxDict.ValueOr(id, Unknown);
}

int CardCollection::GetLevelMax(int id) const {
    const CardInfoConfig* card = GetCardInfo(id);
    return card ? static_cast<int>(card->data.size()) : Unknown;
}

Rarity CardCollection::GetRarity(int id) const {
    const CardInfoConfig* card = GetCardInfo(id);
    return card ? card->rarity : Rarity::Common;
}

std::vector<int> CardCollection::GetListId() const {
    std::vector<int> ids;
    for (const CardInfoConfig& card : dataGroups)
        ids.push_back(card.id);
    return ids;
}

void CardCollection::Convert() {
    fragmentMaxDict.clear();
    for (const CardInfoConfig& card : dataGroups) {
        if (fragmentMaxDict.contains(card.id))
            throw engine::DataError(Format("card {0} is listed twice", card.id));
        int sum = 0;
        // Leaves out the last row, which has no next star: rows of 2, 4 and 10 fragments sum to 6.
        // Writing row + 1 instead of size() - 1 keeps a card without rows from wrapping around.
        for (std::size_t row = 0; row + 1 < card.data.size(); ++row)
            sum += card.data[row].fragmentStar;
        fragmentMaxDict[card.id] = sum;
    }
}

const CardSlotConfig* CardSlotCollection::GetCardSlotConfig(int count) const {
    if (dataGroups.empty())
        return nullptr;
    const auto row = std::ranges::find(dataGroups, count, &CardSlotConfig::count);
    // Any level the table lacks gets the last row, not just one past its end.
    return row == dataGroups.end() ? &dataGroups.back() : &*row;
}

bool CardSlotCollection::IsBuyMax(int count) const {
    return dataGroups.empty() || dataGroups.back().count < count;
}

const CardCollection& DataManager::Cards() {
    return ResLoader::Load<CardCollection>();
}

const CardSlotCollection& DataManager::CardSlots() {
    return ResLoader::Load<CardSlotCollection>();
}

} // namespace duskhold
