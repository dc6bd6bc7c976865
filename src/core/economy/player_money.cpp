/*
 * Keeps the balances in a list, with an index from currency to place that spares a search and has
 * to be emptied or rebuilt whenever the list is.
 */
#include "core/economy/player_money.h"

#include "core/economy/money_service.h"
#include "core/links.h"

namespace duskhold {
namespace {

constexpr float startingGold = 100;

} // namespace

Resource& PlayerMoney::GetMoney(MoneyType id) {
    // The size before appending is the new entry's place: with three entries, an unknown currency
    // gets place 3.
    const auto [place, isNew] = places.try_emplace(id, dataBase.dataList.size());
    return isNew ? dataBase.dataList.emplace_back(Resource::Money(id, 0)) : dataBase.dataList[place->second];
}

void PlayerMoney::ClearData() {
    dataBase.dataList.clear();
    places.clear();
}

void PlayerMoney::InitData() {
    places.clear();
    MoneyService::AddOne(MoneyType::Gold, startingGold);
}

void PlayerMoney::AfterLoad() {
    places.clear();
    // If the list repeats a currency, `try_emplace` keeps the first entry's place.
    for (std::size_t place = 0; place < dataBase.dataList.size(); ++place)
        places.try_emplace(static_cast<MoneyType>(dataBase.dataList[place].id), place);
    for (const MoneyType id : {MoneyType::Gold, MoneyType::Gem})
        CoreLinks::Analytics().balance(id, GetMoney(id).number);
}

} // namespace duskhold
