// The forty-one cards. Those that are only bonuses are rows of a table; the others are classes of their own.

#include <algorithm>
#include <cmath>

#include "battle/allies/hero/hero_revive_service.h"
#include "battle/allies/troops/troop.h"
#include "battle/buildings/building_data_container.h"
#include "battle/buildings/building_events.h"
#include "battle/buildings/building_logic.h"
#include "battle/buildings/building_service.h"
#include "battle/core/battle_manager.h"
#include "battle/core/characters/character_data_container.h"
#include "battle/core/damage.h"
#include "battle/core/hits/battle_component.h"
#include "battle/core/units/unit.h"
#include "battle/core/units/unit_observer.h"
#include "battle/enemies/enemy_service.h"
#include "battle/flow/battle_world.h"
#include "battle/flow/silver/castle_income.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "battle/flow/silver/income_service.h"
#include "core/data/paths.h"
#include "core/events/events.h"
#include "core/objects/pool_service.h"
#include "core/text/format.h"
#include "core/time/thread_service.h"
#include "meta/campaign/mode_service.h"
#include "meta/cards/card_buffs.h"

namespace duskhold {
namespace {

using enum RPGStatModType;
using enum RPGStatType;

// Appends the lists in the order given and keeps duplicates, which do not matter to the membership
// tests made on the result.
std::vector<int> Joined(std::initializer_list<std::vector<int>> lists) {
    std::vector<int> ids;
    for (const std::vector<int>& list : lists)
        ids.insert(ids.end(), list.begin(), list.end());
    return ids;
}

const std::vector<int> Towers = IdsOf(BattleManager::TowerList);
const std::vector<int> Castle = IdsOf(BattleManager::CastleList);
const std::vector<int> Barracks = IdsOf(BattleManager::Barrack);
const std::vector<int> ArcheryRanges = IdsOf(BattleManager::AcheryRange);
const std::vector<int> Houses = IdsOf(BattleManager::HouseList);
// The kinds that pay into the farm and windmill pools, joined because the cards for them treat
// both alike.
const std::vector<int> FarmsAndMills = Joined({IdsOf(BattleManager::FarmList), IdsOf(BattleManager::WindMillList)});

// The bonus cards: each names its row of the buff table.

struct BuffCard {
    CardId id;
    UnitBuff row;
};

// The values are not here but in each card's star row, so two cards can share a buff row, as
// MuddyGround and HeavyRain do, and still differ in strength. An id listed here is built from this
// table before the factory's switch is looked at.
constexpr BuffCard BuffCards[] = {
    {CardId::WeaponPractice, UnitBuff::HeroAttack},
    {CardId::LeatherArmor, UnitBuff::HeroHealth},
    {CardId::SharpEdge, UnitBuff::MeleeAttack},
    {CardId::IronArrows, UnitBuff::RangedAttack},
    {CardId::PowerTower, UnitBuff::TowerAttack},
    {CardId::CastleArcher, UnitBuff::CastleAttackAndRange},
    {CardId::CombatTraining, UnitBuff::HeroAttackAndHealth},
    {CardId::ArcherySkills, UnitBuff::RangedAttackAndRange},
    {CardId::CloseCombat, UnitBuff::MeleeSpeedAndHealth},
    {CardId::WarSpirit, UnitBuff::ArmyAttack},
    {CardId::HeavyArrows, UnitBuff::BuildingAttack},
    {CardId::FatalBlows, UnitBuff::AllCritChance},
    {CardId::CloudyDay, UnitBuff::FlyerAttack},
    {CardId::MuddyGround, UnitBuff::EnemySpeed},
    {CardId::DamascusSteel, UnitBuff::AllAttackSpeed},
    {CardId::HeavyRain, UnitBuff::EnemySpeed},
    {CardId::BrokenArrows, UnitBuff::RangedEnemyAttack},
    {CardId::RustyArmor, UnitBuff::MeleeEnemyHealth},
    {CardId::EnchantedAir, UnitBuff::EnemyAttackSpeed},
    {CardId::GladiatorTraining, UnitBuff::MeleeAndBarrackTraining},
    {CardId::FortifiedCastle, UnitBuff::CastleFortified},
    {CardId::ArcaneTowers, UnitBuff::TowerRangeAttackAndSpeed},
    {CardId::FatefulBolts, UnitBuff::RangedRangeAttackAndSpeed},
};

// Silver and income.

class Card50015 final : public CardBase {
public:
    Card50015() : CardBase(CardId::Inheritance) {}

private:
    // Paid once, when the card runs after its opening wait.
    void OnExecute() override { EconomyInGameService::AddCoin(cardContainer.a); }
};

/// A bonus of `a` silver for every whole `b` that the buildings of its kind pay.
class IncomeStepCard final : public CardBase {
public:
    IncomeStepCard(CardId id, engine::Event<float> payout) : CardBase(id), payout(payout) {}

private:
    void InitEvent() override {
        count = 0;
        CardBase::InitEvent();
        BattleBus().Listen(payout, this, &IncomeStepCard::OnPayout);
    }
    void RemoveEvent() override {
        count = 0;
        CardBase::RemoveEvent();
        BattleBus().Stop(payout, this, &IncomeStepCard::OnPayout);
    }
    // Payouts add up until they fill whole steps, and the rest is carried over. With a = 5 and b =
    // 100, payouts of 70 and 80 make 150: one step, 5 silver, and 50 stays in `count` for the next
    // payout.
    void OnPayout(float silver) {
        // The step is a value of the table, and need not be whole.
        const float step = cardContainer.b;
        // Also keeps the division below from running with a step of 0.
        if (!(step > 0))
            return;
        // The fraction of each payout is dropped before it is added: 12.9 counts as 12.
        count += static_cast<int>(silver);
        const int steps = static_cast<int>(static_cast<float>(count) / step);
        if (steps < 1)
            return;
        if (const int bonus = static_cast<int>(cardContainer.a * static_cast<float>(steps)); bonus > 0)
            EconomyInGameService::AddCoin(static_cast<float>(bonus));
        // fmod is used because the step may have a fraction, which the integer remainder could not
        // take. The result is cut to a whole number: a count of 6 with a step of 2.5 pays two
        // steps and leaves 1.
        count = static_cast<int>(std::fmod(static_cast<float>(count), step));
    }

    const engine::Event<float> payout;
    int count = 0;
};

/// Houses, or farms and windmills, pay `a` more and cost `b` more.
class IncomeBuildingCard final : public CardBuffBase {
public:
    IncomeBuildingCard(CardId id, std::vector<IncomeType> pools, std::vector<int> kinds, bool costs)
        : CardBuffBase(id, BuffRow{BuffFamily::Building}), pools(std::move(pools)), kinds(std::move(kinds)),
          costs(costs) {}

private:
    // One container, shared by all the card's pools, carries `a` as a flat income. The order of
    // the deliveries matters: the first takes the value `a` and the second takes `b`, so Income
    // has to come before BuildingCost. When the card has no price change, the second delivery is
    // left out and `b` serves as silver instead.
    void InitDelivery() override {
        container->source = this;
        container->value = cardContainer.a;
        container->type = IncomeSourceContainer::Kind::Flat;
        for (const IncomeType pool : pools)
            IncomeService::Add(pool, container);
        buffs.Deliveries() = {{BaseAdd, Income, kinds}};
        if (costs)
            buffs.Deliveries().push_back({BaseAdd, BuildingCost, kinds});
    }
    void OnInit() override {
        CardBuffBase::OnInit();
        // The first payment of `b` stands in for a dawn, since no night has ended yet;
        // OnFinishNight makes the later ones.
        if (!costs)
            engine::Run(this, PayLater());
    }
    engine::Task<> PayLater() {
        co_await engine::WaitRealSeconds(1);
        EconomyInGameService::AddCoin(cardContainer.b);
    }
    void OnFinishNight() override {
        if (!costs)
            EconomyInGameService::AddCoin(cardContainer.b);
    }
    // The pools belong to IncomeService, so the container has to be taken out of each one it was
    // added to, or its income would outlast the card.
    void OnRemoveCard() override {
        for (const IncomeType pool : pools)
            IncomeService::Remove(pool, container);
    }

    const std::vector<IncomeType> pools;
    const std::vector<int> kinds;
    /// Elite citizens and berry fields change the price; royal vineyards pay `b` at the start and each dawn instead.
    const bool costs;
    IncomeSourcePtr container = std::make_shared<IncomeSourceContainer>();
};

/// Double income until the wave of `a`, counted from 0.
class Card50031 final : public CardBase {
public:
    Card50031() : CardBase(CardId::MoraleBoost) {}

private:
    int LastWave() const { return static_cast<int>(cardContainer.a); }
    // The wave of `a` itself still counts: with a = 3, waves 0 to 3 are boosted and wave 4 is not.
    bool Boosting() const { return LastWave() >= ModeService::CurrentWave(); }

    // The flags start anew together with the registration, because each records that the container
    // has already left its pool.
    void InitEvent() override {
        finishRound = finishRound2 = false;
        container->source = this;
        container->value = 2;
        container->type = IncomeSourceContainer::Kind::Multiplier;
        container->note = Format("Exist {0} wave", LastWave());
        for (const IncomeType pool : {IncomeType::House, IncomeType::Farm, IncomeType::WindMild})
            IncomeService::Add(pool, container);
        CardBase::InitEvent();
        BattleBus().Listen(Battle::Building::TotalHouseBuildIncome, this, &Card50031::HouseIncome);
        BattleBus().Listen(Battle::Building::TotalFarmBuildIncome, this, &Card50031::FarmIncome);
        BattleBus().Listen(Battle::AddCoinWinWave, this, &Card50031::WaveBonus);
    }
    void RemoveEvent() override {
        CardBase::RemoveEvent();
        BattleBus().Stop(Battle::Building::TotalHouseBuildIncome, this, &Card50031::HouseIncome);
        BattleBus().Stop(Battle::Building::TotalFarmBuildIncome, this, &Card50031::FarmIncome);
        BattleBus().Stop(Battle::AddCoinWinWave, this, &Card50031::WaveBonus);
    }
    // While the boost lasts, the sum just paid is paid once more. The first payout after the last
    // boosted wave takes the container out of the house pool, and the flag keeps later payouts
    // from doing so again. The pool is therefore left at a payout, not at the moment the wave
    // changes.
    void HouseIncome(float income) {
        if (Boosting())
            return EconomyInGameService::AddCoin(income);
        if (!std::exchange(finishRound, true))
            IncomeService::Remove(IncomeType::House, container);
    }
    // Farms and windmills share one payout event and so one flag; both pools are left together.
    void FarmIncome(float income) {
        if (Boosting())
            return EconomyInGameService::AddCoin(income);
        if (!std::exchange(finishRound2, true)) {
            IncomeService::Remove(IncomeType::Farm, container);
            IncomeService::Remove(IncomeType::WindMild, container);
        }
    }
    void WaveBonus(float coins) {
        if (Boosting())
            EconomyInGameService::AddCoin(coins);
    }
    // Covers a battle that ends while the boost still runs. If it has run out, a pool is asked a
    // second time to remove the same container.
    void OnRemoveCard() override {
        for (const IncomeType pool : {IncomeType::Farm, IncomeType::WindMild, IncomeType::House})
            IncomeService::Remove(pool, container);
    }

    bool finishRound = false;
    bool finishRound2 = false;
    IncomeSourcePtr container = std::make_shared<IncomeSourceContainer>();
};

/// `a` silver for every `b` troops fallen in a night, at most `c`.
class Card50028 final : public CardBase {
public:
    Card50028() : CardBase(CardId::MatyrTribute) {}

private:
    void InitEvent() override {
        CardBase::InitEvent();
        BattleBus().Listen(Battle::TroopsDie, this, &Card50028::TroopDie);
    }
    void RemoveEvent() override {
        CardBase::RemoveEvent();
        BattleBus().Stop(Battle::TroopsDie, this, &Card50028::TroopDie);
    }
    void TroopDie() { ++troopCurrentDieCount; }
    // Clearing at nightfall, not at dawn, leaves out whatever falls between two nights.
    void OnStartNight() override { troopCurrentDieCount = 0; }
    // Only full groups of `b` count, and the cap applies to the total. With a = 10, b = 3 and c =
    // 50, 7 fallen troops make 2 steps and pay 20, while 18 make 6 steps and pay 50 instead of 60.
    // A `b` of 0 pays nothing and never reaches the division.
    void OnFinishNight() override {
        if (cardContainer.b == 0)
            return;
        const int steps = static_cast<int>(troopCurrentDieCount / cardContainer.b);
        if (steps == 0)
            return;
        // The sum is worked out here and passed by value, so the two frames of waiting cannot
        // change it.
        engine::Run(this, Pay(std::min(cardContainer.a * static_cast<float>(steps), cardContainer.c)));
    }
    engine::Task<> Pay(float silver) {
        co_await engine::WaitFrames(2);
        EconomyInGameService::AddCoin(silver);
    }

    float troopCurrentDieCount = 0;
};

/// A stronger castle by night, and a tax of its level at dawn.
class Card50030 final : public CardBase {
public:
    Card50030() : CardBase(CardId::HeftyTax) {}

private:
    // Both modifiers are made once and kept, since the same objects are put on the castle at
    // nightfall and taken off after the tax.
    void OnInit() override {
        atkStatModifier = U::GetRpgStatModifier(BasePercent, cardContainer.a, this);
        rangeModifier = U::GetRpgStatModifier(BasePercent, cardContainer.b, this);
    }
    void OnStartNight() override {
        BattleManager::BonusStats(BattleManager::MainBuilding(), Attack, atkStatModifier);
        BattleManager::BonusStats(BattleManager::MainBuilding(), AttackRange, rangeModifier);
    }
    void OnFinishNight() override { engine::Run(this, Tax()); }
    // The castle keeps its night bonus until the tax has been paid, because the removal follows
    // the wait. Holding the pointer in a local keeps it the same castle before and after that
    // wait. Without a castle there is neither tax nor removal.
    engine::Task<> Tax() {
        const UnitPtr castle = BattleManager::MainBuilding();
        if (!castle)
            co_return;
        co_await PayCastleLevel(castle);
        BattleManager::RemoveStat(castle, Attack, atkStatModifier);
        BattleManager::RemoveStat(castle, AttackRange, rangeModifier);
    }

    ModifierPtr atkStatModifier;
    ModifierPtr rangeModifier;
};

// Building prices.

bool IsOneOf(const std::vector<int>& ids, int id) {
    return std::ranges::count(ids, id) > 0;
}

// Built at the first call and then reused. WoodBuilder and EarlyOutposts both ask it which
// buildings to leave alone.
const std::vector<int>& NeverDiscounted() {
    static const std::vector<int> ids = Joined({IdsOf(BattleManager::WindMillList), Houses, Castle});
    return ids;
}

/// One `BaseAdd` of `a` on the price, given to the card's kinds; what happens when one is built is the card's own.
class CostCard : public CardBuffBase {
public:
    // The base is constructed before the member, so the row copies the parameter `kinds` while it
    // is still full, and the member then takes it by move. Moving it into the row instead would
    // leave the member empty.
    CostCard(CardId id, std::vector<int> kinds)
        : CardBuffBase(id, BuffRow{BuffFamily::Building, {{BaseAdd, BuildingCost, kinds}}}), kinds(std::move(kinds)) {}

protected:
    void InitEvent() override {
        CardBuffBase::InitEvent();
        BattleBus().Listen(Battle::Building::BuildOrUpgradeSuccess, this, &CostCard::Built);
    }
    void RemoveEvent() override {
        CardBuffBase::RemoveEvent();
        BattleBus().Stop(Battle::Building::BuildOrUpgradeSuccess, this, &CostCard::Built);
    }
    virtual void OnBuilt(const BuildingPtr& building) = 0;

    /// The first build of one of the kinds ends its discount.
    void EndDiscountOnFirstBuild(const BuildingPtr& building, bool ofKind) {
        // The id goes on the ignore list and the modifier comes off; removal alone would not keep
        // a later pass over the buildings from giving it again. A building above level 1 has had
        // its first build behind it and is left as it is.
        if (building->Level() > 1 || !ofKind)
            return;
        BuildingIgnoreAdd(*building);
        RemoveStat(building, 0);
    }

    const std::vector<int> kinds;

private:
    // The event carries a plain unit, so one that is not a building is dropped here and OnBuilt
    // gets a non-null pointer.
    void Built(const UnitPtr& built) {
        if (const BuildingPtr building = AsBuilding(built))
            OnBuilt(building);
    }
};

/// Barracks or archery ranges cost `a` more until each is built.
class UntilBuiltCard final : public CostCard {
public:
    using CostCard::CostCard;

private:
    void OnBuilt(const BuildingPtr& building) override {
        EndDiscountOnFirstBuild(building, IsOneOf(kinds, building->UnitId()));
    }
};

/// Every upgrade after a first build costs `a` more, but for windmills, houses and the castle.
class Card50023 final : public CostCard {
public:
    Card50023() : CostCard(CardId::WoodBuilder, {}) {}

private:
    // Nothing is given when the card runs: the price change reaches a building only through
    // OnBuilt, once that building has been built.
    void OnExecute() override {}
    void OnBuilt(const BuildingPtr& building) override {
        // Modifier(0) is null when the star's `a` is 0, and then there is nothing to give.
        if (building->Level() >= 1 && !IsOneOf(NeverDiscounted(), building->UnitId()) && Modifier(0))
            BattleManager::BonusStats(building, BuildingCost, Modifier(0));
    }
};

/// New towers, barracks, walls and archery ranges cost `a` more until the wave of `b`.
class Card50032 final : public CostCard {
public:
    Card50032()
        : CostCard(CardId::EarlyOutposts, Joined({Towers, Barracks, IdsOf(BattleManager::WallList), ArcheryRanges})) {}

private:
    // Once the card's time is over, running it again must not hand the price change out a second
    // time.
    void OnExecute() override {
        if (!isRemoveAll)
            CostCard::OnExecute();
    }
    void OnBuilt(const BuildingPtr& building) override {
        EndDiscountOnFirstBuild(building, !IsOneOf(NeverDiscounted(), building->UnitId()));
    }
    // With b = 5 the change survives the nightfalls of waves 0 to 4, since 4 >= 4 still holds, and
    // the nightfall of wave 5 takes it off all buildings. The flag is never reset, so this happens
    // once in the card's life.
    void OnStartNight() override {
        if (isRemoveAll || cardContainer.b - 1 >= static_cast<float>(ModeService::CurrentWave()))
            return;
        for (const BuildingPtr& building : BuildingList(BuildingService::AllBuildings()))
            RemoveStat(building, 0);
        isRemoveAll = true;
    }

    bool isRemoveAll = false;
};

// The hero and the battle.

/// Attack for the silver held at nightfall.
class Card50027 final : public CardBase {
public:
    Card50027() : CardBase(CardId::WealthyWarrior) {}

private:
    // The silver is only counted, not spent. With a = 0.02, b = 50 and c = 10, 99 silver makes 1
    // step and a value of 0.02; 620 makes 12 steps, cut to 10, and a value of 0.2. A `b` of 0 or
    // less counts as 1, which avoids the division by zero. With less than one step the night
    // passes without a bonus.
    void OnStartNight() override {
        const float per = cardContainer.b > 0 ? cardContainer.b : 1;
        int steps = static_cast<int>(EconomyInGameService::GetCoin() / per);
        if (steps == 0)
            return;
        steps = std::min(steps, static_cast<int>(cardContainer.c));
        const float value = cardContainer.a * static_cast<float>(steps);
        // One modifier object serves all nights. Its value is set before it goes on the hero, and
        // the same object is what OnFinishNight takes off.
        if (!statModifier)
            statModifier = U::GetRpgStatModifier(BasePercent, value, this);
        statModifier->SetValue(value);
        BattleManager::BonusStats(BattleManager::MainHero(), Attack, statModifier);
    }
    void OnFinishNight() override { BattleManager::RemoveStat(BattleManager::MainHero(), Attack, statModifier); }

    ModifierPtr statModifier;
};

/// A shorter wait to come back, and more strength for each return in a night.
class Card50029 final : public CardBase {
public:
    Card50029() : CardBase(CardId::DivineIntervention) {}

private:
    // The attack and health modifiers are only prepared here; the hero gets them at the first
    // return of a night. The respawn modifier goes on at each nightfall.
    void OnInit() override {
        hpStatModifier = U::GetRpgStatModifier(BasePercent, cardContainer.c, this);
        atkStatModifier = U::GetRpgStatModifier(BasePercent, cardContainer.b, this);
        respawnHeroModifier = U::GetRpgStatModifier(BasePercent, cardContainer.a, this);
    }
    void InitEvent() override {
        CardBase::InitEvent();
        BattleBus().Listen(Battle::HeroRevive, this, &Card50029::HeroRevive);
    }
    void RemoveEvent() override {
        CardBase::RemoveEvent();
        BattleBus().Stop(Battle::HeroRevive, this, &Card50029::HeroRevive);
    }
    void OnStartNight() override {
        BattleManager::BonusStats(BattleManager::MainHero(), RespawnCooldown, respawnHeroModifier);
        // The strength grows within one night only, so the first return of the next night counts
        // as 1 again.
        reviveCount = 0;
    }
    // Old strength comes off before the count goes up, so that Strengthen puts the new total on in
    // place of the old one and not on top of it. The check covers a return that comes before
    // OnInit has made the modifiers.
    void HeroRevive() {
        if (!atkStatModifier)
            return;
        BattleManager::RemoveStat(BattleManager::MainHero(), Attack, atkStatModifier);
        BattleManager::RemoveStat(BattleManager::MainHero(), Health, hpStatModifier);
        ++reviveCount;
        engine::Run(this, Strengthen());
    }
    engine::Task<> Strengthen() {
        co_await engine::WaitFrames(1);
        // Caps the count itself, not just the value, so it stays at `d` however often the hero
        // returns. With b = 0.1 and d = 3, returns one to three give 0.1, 0.2 and 0.3 attack, and
        // the fourth is cut from 4 back to 3 and gives 0.3 again.
        if (cardContainer.d < static_cast<float>(reviveCount))
            reviveCount = static_cast<int>(cardContainer.d);
        atkStatModifier->SetValue(cardContainer.b * static_cast<float>(reviveCount));
        hpStatModifier->SetValue(cardContainer.c * static_cast<float>(reviveCount));
        BattleManager::BonusStats(BattleManager::MainHero(), Attack, atkStatModifier);
        BattleManager::BonusStats(BattleManager::MainHero(), Health, hpStatModifier);
    }
    void OnFinishNight() override {
        const UnitPtr& hero = BattleManager::MainHero();
        BattleManager::RemoveStat(hero, RespawnCooldown, respawnHeroModifier);
        BattleManager::RemoveStat(hero, Attack, atkStatModifier);
        BattleManager::RemoveStat(hero, Health, hpStatModifier);
    }

    int reviveCount = 0;
    ModifierPtr hpStatModifier;
    ModifierPtr atkStatModifier;
    ModifierPtr respawnHeroModifier;
};

/// Health and attack for every troop on the field at nightfall, at most `c` each.
class Card50037 final : public CardBuffBase {
public:
    Card50037() : CardBuffBase(CardId::HighCommander, UnitBuff::HeroHealthAndAttack) {}

private:
    // Last night's bonus stays through the day and comes off here, at the start of the recount,
    // before the modifiers get new values.
    void OnStartNight() override { engine::Run(this, Recount()); }
    engine::Task<> Recount() {
        const UnitPtr hero = BattleManager::MainHero();
        BattleManager::RemoveStat(hero, Health, Modifier(0));
        BattleManager::RemoveStat(hero, Attack, Modifier(1));
        co_await engine::WaitRealSeconds(0.3f);
        // The hero is fetched again because the one from before the wait may be gone by now or
        // have no object.
        const UnitPtr now = BattleManager::MainHero();
        if (!now || !now->HasObject())
            co_return;
        const float troops = static_cast<float>(BattleManager::AllyList().size());
        const float values[] = {cardContainer.a, cardContainer.b};
        for (std::size_t index = 0; index < 2; ++index) {
            // A value of 0 made no modifier: there is nothing to give.
            if (!Modifier(index))
                continue;
            const float product = values[index] * troops;
            // The product is capped for health and for attack separately. With a = 0.02 and c =
            // 0.5, 10 troops give 0.2 and 40 give 0.5 instead of 0.8. With no troops the product
            // is 0 and the value of a single troop, 0.02, is used instead.
            Modifier(index)->SetValue(std::min(product == 0 ? values[index] : product, cardContainer.c));
            BattleManager::BonusStats(now, index == 0 ? Health : Attack, Modifier(index));
        }
    }
};

/// A healing ring around the hero by night: each second the nearest living unit within it is healed.
class Card50041 final : public CardBase {
public:
    Card50041() : CardBase(CardId::FineCraftsmanship) {}

private:
    // Each night gets a ring of its own, and what is left of an earlier one goes first. Without a
    // hero on the field there is no ring that night, and if the spawn yields nothing, no healing
    // timer is started either.
    void OnStartNight() override {
        Clear();
        const UnitPtr hero = BattleManager::MainHero();
        if (!hero || !hero->HasObject())
            return;
        // The callbacks hold a bare pointer to this card, so the ring has to be switched off
        // before the card is destroyed; OnRemoveCard sees to that through Clear.
        vfx = BattleExtension::Spawn(Format("GamePlay/Cards/{0}", static_cast<int>(type)), hero->Position(),
                                     {.OnTriggerAction = [this](const UnitPtr& unit) { Enter(unit); },
                                      .OnEndTriggerAction = [this](const UnitPtr& unit) { Leave(unit); },
                                      .OnStartLogic = [this] { Follow(); },
                                      .isShowImpact = true});
        if (!vfx)
            return;
        thread =
            ThreadService::IntervalInBattle(1, "Card50041").Subscribe([this] { Heal(); }).AddTo(&vfx->Owner()).Start();
    }
    void Follow() {
        const UnitPtr hero = BattleManager::MainHero();
        if (vfx && hero && hero->HasObject())
            vfx->RideOn(hero->UnitTransform());
    }
    // A repeated entry adds nothing, so a single Leave is enough to take the unit out again.
    void Enter(const UnitPtr& unit) {
        if (std::ranges::count(unitBattleList, unit->UniqueId()) == 0)
            unitBattleList.push_back(unit->UniqueId());
    }
    void Leave(const UnitPtr& unit) { std::erase(unitBattleList, unit->UniqueId()); }
    // One unit is healed per tick. Ids are looked up anew each time, and dead or missing units are
    // skipped but stay listed until they leave or the ring is cleared.
    void Heal() {
        const UnitPtr hero = BattleManager::MainHero();
        if (unitBattleList.empty() || !hero || !hero->HasObject())
            return;
        UnitPtr nearest;
        float best = 0;
        for (const int battleId : unitBattleList) {
            const UnitPtr unit = BattleManager::GetUnitBattle(battleId);
            if (!unit || BattleManager::IsDie(battleId) || !unit->HasObject())
                continue;
            // Squared lengths order the units just as lengths do, without a square root: distances
            // of 3 and 4 compare as 9 and 16. The comparison is strict, so on a tie the unit that
            // entered first wins. A hero in the list is at distance 0 and comes before any unit
            // standing elsewhere.
            const float distance = (unit->Position() - hero->Position()).LengthSquared();
            if (!nearest || distance < best)
                nearest = unit, best = distance;
        }
        if (!nearest)
            return;
        // `a` is a share of the healed unit's own maximum: 0.05 of 400 heals 20.
        const float amount = nearest->MaxHealth() * cardContainer.a;
        nearest->HealthChange(amount, true);
        BattleWorld::ShowNumber(nearest->Position(), amount, HealChangeTypes::Regend);
    }
    // Runs before each new ring, at dawn and when the card is removed, so it has to work with
    // nothing set up as well. The timer is stopped before the ring is switched off and let go.
    void Clear() {
        unitBattleList.clear();
        thread.Dispose();
        if (vfx)
            vfx->SwitchOff();
        vfx = {};
    }
    void OnFinishNight() override { Clear(); }
    void OnRemoveCard() override { Clear(); }

    engine::Ref<BattleComponent> vfx;
    /// By battle id, each once.
    std::vector<int> unitBattleList;
    ProgressThread thread;
};

/// Smaller waves while the card lasts.
class Card50034 final : public CardBase {
public:
    Card50034() : CardBase(CardId::ForbiddenGate) {}

private:
    // Adds to a value that outlives the card and may hold other shares too, so it is raised by `a`
    // and not overwritten.
    void OnInit() override {
        EnemyService::PercentReduceEnemySpawn() += cardContainer.a;
        added = true;
    }
    // The card may be removed during its opening wait, before OnInit has added anything. The flag
    // makes sure that `a` is taken back only if it was added, and only once.
    void RemoveEvent() override {
        CardBase::RemoveEvent();
        if (std::exchange(added, false))
            EnemyService::PercentReduceEnemySpawn() -= cardContainer.a;
    }

    bool added = false;
};

} // namespace

// The table of bonus cards is searched first, and the switch covers the cards that need a class or
// constructor arguments of their own. An id in neither gives null, which InitCard skips. A new
// card needs an entry in one of the two.
std::unique_ptr<CardBase> CardFactory::Get(CardId id) {
    for (const BuffCard& card : BuffCards)
        if (card.id == id)
            return std::make_unique<CardBuffBase>(card.id, card.row);
    switch (id) {
    case CardId::Inheritance: return std::make_unique<Card50015>();
    case CardId::PropertyTax: return std::make_unique<IncomeStepCard>(id, Battle::Building::TotalHouseBuildIncome);
    case CardId::HarvestFestival: return std::make_unique<IncomeStepCard>(id, Battle::Building::TotalFarmBuildIncome);
    case CardId::EliteCitizens:
        return std::make_unique<IncomeBuildingCard>(id, std::vector{IncomeType::House}, Houses, true);
    case CardId::BerryFields:
        return std::make_unique<IncomeBuildingCard>(id, std::vector{IncomeType::WindMild, IncomeType::Farm},
                                                    FarmsAndMills, true);
    case CardId::RoyalVineyards:
        // The same pools and kinds as BerryFields; the last argument alone turns `b` from a price
        // change into silver paid at the start and at each dawn.
        return std::make_unique<IncomeBuildingCard>(id, std::vector{IncomeType::WindMild, IncomeType::Farm},
                                                    FarmsAndMills, false);
    case CardId::MoraleBoost: return std::make_unique<Card50031>();
    case CardId::MatyrTribute: return std::make_unique<Card50028>();
    case CardId::HeftyTax: return std::make_unique<Card50030>();
    case CardId::Garrisons: return std::make_unique<UntilBuiltCard>(id, Barracks);
    case CardId::ShootingGround: return std::make_unique<UntilBuiltCard>(id, ArcheryRanges);
    case CardId::WoodBuilder: return std::make_unique<Card50023>();
    case CardId::EarlyOutposts: return std::make_unique<Card50032>();
    case CardId::WealthyWarrior: return std::make_unique<Card50027>();
    case CardId::DivineIntervention: return std::make_unique<Card50029>();
    case CardId::HighCommander: return std::make_unique<Card50037>();
    case CardId::FineCraftsmanship: return std::make_unique<Card50041>();
    case CardId::ForbiddenGate: return std::make_unique<Card50034>();
    default: return nullptr;
    }
}

} // namespace duskhold
