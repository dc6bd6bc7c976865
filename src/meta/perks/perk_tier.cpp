/*
 * Gives every perk tier its common life: Init binds it to a unit and a configuration row,
 * subscribes it to the day and the night, fills its values and then calls the tier's own OnInit.
 * Remove undoes this in a fixed order and ends with OnRemove. In between, the Deal and Spawn
 * helpers carry out what a tier does, and the two that strike without a weapon also add the health
 * lost to the item's battle figure. Waits run under the tier's lifetime, so they end with it.
 */
#include "meta/perks/perk_tier.h"

#include "battle/core/battle_manager.h"
#include "battle/core/statistic_service.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/stage/night_and_day_manager.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "meta/items/item_service.h"

namespace duskhold {
namespace {

/// What a perk takes off a defender's health without a weapon counts for the battle's figures under its item.
class CountLoss {
public:
    // Make it before the blow and call Into after it; the health lost is the difference between
    // the two readings.
    explicit CountLoss(const UnitPtr& target) : target(target), before(target ? target->CurrentHealth() : 0) {}
    void Into(int itemId) const {
        if (!target)
            return;
        // Health below zero counts as zero, so overkill is left out: a blow of 300 on 120 health
        // adds 120. A target that lost nothing adds nothing.
        const float lost = before - std::max(0.f, target->CurrentHealth());
        if (lost > 0)
            PerkStatistic(itemId) += lost;
    }

private:
    UnitPtr target;
    float before;
};

} // namespace

// Answers a reference into the statistic service, so adding to it changes the battle's figure
// itself.
float& PerkStatistic(int itemId) {
    return StatisticInGameService::GetDealDamageStatistic(Format("hero_perk_{0}", itemId),
                                                          ItemService::GetIconResourcePath(itemId), "item",
                                                          Format("item_perk_{0}", itemId))
        .dealDamage;
}

PerkRarityLogicBase::~PerkRarityLogicBase() = default;

// Item 1000 thus looks in the folder Item41000 for a name that starts with 41000_perk_.
std::string PerkRarityLogicBase::TemplateKey(int itemId, Rarity rarity) {
    return Format("GamePlay/Item/Item4{0}/4{0}_perk_{1}", itemId, U::ToUnderScoreCase(engine::EnumName(rarity)));
}

void PerkRarityLogicBase::Init(UnitPtr carrier, const ItemPerkConfig& tierConfig) {
    unit = std::move(carrier);
    // The address is kept, not a copy, so the row must outlive the tier.
    config = &tierConfig;
    AddSource();
    // One listener each, however often it is started.
    BattleBus().StopAll(&life);
    // The two start hooks run 4 frames after their event, the two finish hooks within it.
    ListenBattle(Battle::StartDay, [this] { Run(AfterFrames(&PerkRarityLogicBase::OnStartDay)); });
    ListenBattle(Battle::StartNight, [this] { Run(AfterFrames(&PerkRarityLogicBase::OnStartNight)); });
    ListenBattle(Battle::FinishDay, [this] { OnFinishDay(); });
    ListenBattle(Battle::FinishNight, [this] { OnFinishNight(); });
    prefabKey = TemplateKey(id, rarity);
    float* letters[] = {&a, &b, &c, &d, &e, &f, &g};
    // Stops at the shorter of the two: rows 0.3 and 2 give a = 0.3 and b = 2 and leave the rest at
    // 0, while an eighth row is ignored. OnInit comes after this because tiers build effects and
    // modifiers from the letters there.
    for (std::size_t row = 0; row < std::size(letters) && row < tierConfig.statConfigs.size(); ++row)
        *letters[row] = tierConfig.statConfigs[row].value;
    OnInit();
}

void PerkRarityLogicBase::Remove() {
    // The flag stays set, so a second call does nothing and OnRemove runs once.
    if (std::exchange(removed, true))
        return;
    RemoveSource();
    // Before OnRemove, so the tier's own listeners no longer answer what that hook sets off. The
    // unit is still held, so the hook can take its modifiers back.
    life.Renew();
    OnRemove();
}

// The pointer names a virtual method, so the call lands in the tier's override.
engine::Task<> PerkRarityLogicBase::AfterFrames(void (PerkRarityLogicBase::*hook)()) {
    co_await engine::WaitFrames(4);
    (this->*hook)();
}

void PerkRarityLogicBase::SendAfter(int frames, engine::Event<PerkDataDelivery> event, PerkDataDelivery record) const {
    Run(Announce(frames, event, std::move(record)));
}

// The record is taken by value because the routine outlives the call that started it.
engine::Task<> PerkRarityLogicBase::Announce(int frames, engine::Event<PerkDataDelivery> event,
                                             PerkDataDelivery record) const {
    co_await engine::WaitFrames(frames);
    Bus().Emit(event, record);
}

void PerkRarityLogicBase::Run(engine::Task<> task) const {
    engine::Run(&life, std::move(task));
}

std::string PerkRarityLogicBase::GetIconPath() const {
    return ItemService::GetIconResourcePath(id);
}

std::string PerkRarityLogicBase::GetLocalizeName() const {
    return ItemService::GetNameLocalize(id);
}

std::string PerkRarityLogicBase::GetLocalizeDes() const {
    return config ? config->GetLocalize(id) : "";
}

float PerkRarityLogicBase::LastAttack() const {
    return unit->GetStat(RPGStatType::Attack);
}

bool PerkRarityLogicBase::IsHero() const {
    // Without the first test, a tier with no unit would pass for the hero's when there is no hero
    // either.
    return unit && unit == BattleManager::MainHero();
}

void PerkRarityLogicBase::DealWeapon(const UnitPtr& target, float damage, DamageType type,
                                     AttackType attackType) const {
    // Adds nothing to PerkStatistic here, unlike the two methods below; the item id goes along
    // with the hit instead.
    if (target)
        BattleManager::TakeDamageByWeapon(unit->UniqueId(), target->UniqueId(), id, damage, type, 1, attackType);
}

void PerkRarityLogicBase::DealStraight(const UnitPtr& target, float damage) const {
    if (!target)
        return;
    // Read before the blow, from the record that is registered under the target's id.
    const CountLoss loss(BattleManager::GetUnitBattle(target->UniqueId()));
    BattleManager::TakeDamageByPerk(target->UniqueId(), damage);
    loss.Into(id);
}

void PerkRarityLogicBase::DealRaw(const UnitPtr& target, float raw, float rate) const {
    if (!target)
        return;
    const CountLoss loss(BattleManager::GetUnitBattle(target->UniqueId()));
    BattleManager::TakeDamageRaw(raw, target->UniqueId(), 0, DamageType::MeleeDamage, false, rate);
    loss.Into(id);
}

engine::Ref<BattleComponent> PerkRarityLogicBase::SpawnTemplate(engine::Vec2 position, BattleDelivery delivery,
                                                                std::string_view path) const {
    // A unit that the caller has set is kept; the tier's own is filled in only while it has an
    // object on the field.
    if (!delivery.unit && unit && unit->HasObject())
        delivery.unit = &unit->GetUnit();
    return BattleExtension::Spawn(path.empty() ? std::string_view(prefabKey) : path, position, std::move(delivery));
}

engine::Ref<BattleComponent> PerkRarityLogicBase::SpawnRiding(engine::Object& point, BattleDelivery delivery,
                                                              std::string_view path) const {
    if (!delivery.target)
        delivery.target = &point;
    const engine::Ref<BattleComponent> spawned = SpawnTemplate(point.Position(), std::move(delivery), path);
    if (spawned)
        spawned->RideOn(point);
    return spawned;
}

void PerkStatBonusLogic::Execute() {
    // Built at the first use, when Init has set `a`, and then used again on later nights.
    if (!statModifier)
        statModifier = U::GetRpgStatModifier(modType, a, this);
    BattleManager::BonusStats(unit, statType, statModifier, 0, true);
}

} // namespace duskhold
