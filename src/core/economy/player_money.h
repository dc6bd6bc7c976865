/// The saved balances behind `MoneyService`.
#pragma once

#include <unordered_map>

#include "core/economy/resource.h"
#include "core/player/data_player.h"

namespace duskhold {

struct MoneyData : DataSave<Resource> {
    /// Running totals, by the money type's number.
    using Totals = engine::OrderedMap<int, double>;
    Totals EarnDict;
    Totals BuyDict;
    Totals SpentDict;

    void Describe(engine::Fields& fields) {
        DataSave::Describe(fields);
        fields("EarnDict", EarnDict)("BuyDict", BuyDict)("SpentDict", SpentDict);
    }
};

class PlayerMoney final : public DataPlayerBaseGeneric<MoneyData> {
public:
    PlayerMoney() : DataPlayerBaseGeneric(DataPlayerType::PlayerMoney) {}

    /// A missing balance is made, at 0. The reference is good until the next call.
    Resource& GetMoney(MoneyType id);
    void ClearData();

private:
    void InitData() override;
    void AfterLoad() override;
    void AfterSynchroData() override { AfterLoad(); }

    /// Where in the record's list each balance is.
    std::unordered_map<MoneyType, std::size_t> places;
};

} // namespace duskhold
