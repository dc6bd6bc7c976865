/*
 * Runs the effects of owned shrines during an adventure battle and answers what a shrine costs and
 * which row describes it. Init reads the owned ids from the player's data, finds the row of each,
 * asks ShrineFactory for an object of the matching class and keeps it in live until OnDestroy. Two
 * kinds of number run through the code: a slot's index, which GetShrineId translates, and the real
 * id that the table and the owned list use.
 */
#include "meta/adventure/shrine_service.h"

#include "battle/buildings/building_events.h"
#include "battle/core/battle_manager.h"
#include "battle/core/units/unit_battle_interface.h"
#include "battle/flow/silver/castle_income.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "engine/base/log.h"
#include "meta/adventure/adventure_service.h"
#include "meta/adventure/player_adventure_mode.h"

namespace duskhold {
namespace {

// Sole owner of the live shrines: Init fills it, OnDestroy empties it, and a reference from
// shrineList sees both changes.
std::vector<std::unique_ptr<ShrineBase>> live;

/// Thrive: a share of the houses' income as extra silver, fractions and all.
class Shrine9 final : public ShrineBase {
public:
    float silverBonus() const { return config.a; }
    float silverFromeHouse() const { return config.b; }

private:
    void InitEvent() override {
        ShrineBase::InitEvent();
        // Must match the Stop in RemoveEvent in event, object and method, since the bus is given a
        // pointer to this shrine.
        BattleBus().Listen(Battle::Building::TotalHouseBuildIncome, this, &Shrine9::HouseIncome);
    }
    void RemoveEvent() override {
        ShrineBase::RemoveEvent();
        BattleBus().Stop(Battle::Building::TotalHouseBuildIncome, this, &Shrine9::HouseIncome);
    }
    void HouseIncome(float income) {
        // A zero in the row turns the payment off and keeps the division below from dividing by
        // zero.
        if (silverFromeHouse() == 0)
            return;
        totalSilver += income;
        // The share is not rounded down: with b = 100 and a = 5, an income of 40 gives 0.4, hands
        // AddCoin 2 and takes 0.4 * 100 = 40 off the count, back to 0.
        const float share = totalSilver / silverFromeHouse();
        if (share <= 0)
            return;
        EconomyInGameService::AddCoin(share * silverBonus());
        totalSilver -= share * silverFromeHouse();
    }

    /// House income counted and not yet paid.
    float totalSilver = 0;
};

/// Gain interest: silver once, as it starts.
class Shrine12 final : public ShrineBase {
public:
    float silverBonus() const { return config.a; }

private:
    void OnExecute() override { EconomyInGameService::AddCoin(silverBonus()); }
};

/// Monopoly: the castle's level in silver at the end of every night, each coin flying from the castle.
class Shrine14 final : public ShrineBase {
    void OnFinishNight() override { engine::Run(this, PayCastleLevel(BattleManager::MainBuilding())); }
};

} // namespace

const ShrineBuffFactory& ShrineFactory() {
    using enum ShrineBuffType;
    using Kinds = ShrineBuffFactory;
    // A kind that changes stats of a family of units names its row of the buff table, delivery j by its j-th value.
    using Buff = ShrineBuff;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const Kinds kinds("ShrineBase", {
                                               Kinds::Of<Buff>(KingVision, UnitBuff::HeroAttack),
                                               Kinds::Of<Buff>(KingPower, UnitBuff::HeroHealth),
                                               Kinds::Of<Buff>(SharpenSword, UnitBuff::MeleeHealth),
                                               Kinds::Of<Buff>(Mighty, UnitBuff::TowerAttack),
                                               Kinds::Of<Buff>(Fortitude, UnitBuff::TowerHealth),
                                               Kinds::Of<Buff>(HonedArrows, UnitBuff::RangedAttack),
                                               Kinds::Of<Buff>(Precision, UnitBuff::RangedRange),
                                               Kinds::Of<Buff>(StrengthTraining, UnitBuff::MeleeSpeedAndAttack),
                                               Kinds::Of<Shrine9>(Thrive),
                                               Kinds::Of<Buff>(Powerhouse, UnitBuff::TowerAndCastleAttack),
                                               Kinds::Of<Buff>(FatalBlow, UnitBuff::AllCritChance),
                                               Kinds::Of<Shrine12>(GainInterest),
                                               Kinds::Of<Buff>(Sovereignty, UnitBuff::CastleRangeAndAttack),
                                               Kinds::Of<Shrine14>(Monopoly),
                                           });
    return kinds;
}

namespace ShrineAdventureModeService {

const ShrineBuffCollection& shrineCollection() {
    return DataManager::ShrineBuffs();
}

const std::vector<std::unique_ptr<ShrineBase>>& shrineList() {
    return live;
}

void Init() {
    // Without this a second Init would leave the earlier battle's shrines acting beside the new
    // ones.
    OnDestroy();
    for (const int id : AdventureService::GetShrineOwned()) {
        const ShrineBuffConfig* row = GetShrineBuffConfig(id);
        if (!row)
            continue;
        std::unique_ptr<ShrineBase> shrine = ShrineFactory().Get(row->shrineBuffType);
        if (!shrine) {
            engine::Log::Error("Shrine " + std::string(engine::EnumName(row->shrineBuffType)) + " null");
            continue;
        }
        shrine->InitData(*row);
        live.push_back(std::move(shrine));
    }
}

void OnDestroy() {
    for (const std::unique_ptr<ShrineBase>& shrine : live)
        shrine->Remove();
    live.clear();
}

const ShrineBuffConfig* GetShrineBuffConfig(int shrineId) {
    return shrineCollection().GetShrineConfig(shrineId);
}

} // namespace ShrineAdventureModeService

namespace AdventureService {

const std::vector<int>& GetShrineOwned() {
    return DataPlayer::GetModule<PlayerAdventureMode>().GetShrineOwned();
}

// Three answers must be kept apart: no value means not offered, an empty price means free, and a
// filled one names the video or the gems. With the diamond pass an Ads shrine gives the first and
// any other type the second.
std::optional<ShrinePrice> GetShrinePrice(const ShrineBuffConfig& shrine) {
    const bool diamond = IsActiveDiamond();
    if (shrine.shrineType == ShrineType::Ads)
        return diamond ? std::nullopt : std::optional<ShrinePrice>(ShrinePrice{.video = true});
    if (diamond)
        return ShrinePrice{};
    return ShrinePrice{.gems = Resource::Money(MoneyType::Gem, static_cast<float>(shrine.gemPrice))};
}

// Takes a slot's index, while the function of the same name in ShrineAdventureModeService takes a
// real id.
const ShrineBuffConfig* GetShrineBuffConfig(int index) {
    return ShrineAdventureModeService::GetShrineBuffConfig(GetShrineId(index));
}

// The owned list holds real ids, so an index is translated first unless isRealId says it is one
// already.
void AddShrine(int id, bool isSave, bool isRealId) {
    DataPlayer::GetModule<PlayerAdventureMode>().AddShrineOwned(isRealId ? id : GetShrineId(id), isSave);
}

void RemoveShrineOwned(int index, bool isSave) {
    DataPlayer::GetModule<PlayerAdventureMode>().RemoveShrineOwned(GetShrineId(index), isSave);
}

} // namespace AdventureService
} // namespace duskhold
