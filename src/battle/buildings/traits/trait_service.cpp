/*
 * Owns the battle's live traits in one list and carries each from its pick to its removal.
 * `AddTrait` has the factory make the object, `Init` ties it to its building and to the battle
 * bus, and only then is it stored. Traits are found again by their building's battle id.
 */
#include "battle/buildings/traits/trait_service.h"

#include "battle/buildings/traits/trait_base.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/stage/night_and_day_manager.h"
#include "core/events/events.h"
#include "engine/base/log.h"

namespace duskhold {
namespace {

std::vector<std::unique_ptr<TraitBase>> traits;

} // namespace

void TraitBase::Init(BuildingPtr holder, const TraitInfoContainer& card) {
    building = std::move(holder);
    localizeName = card.nameLocalize;
    localizeDes = card.desLocalize;
    iconPath = card.iconPath;
    // The building and texts are set before anything can call a hook, and the trait becomes a
    // source before `OnInit` makes modifiers that name it.
    BattleBus().Listen(Battle::StartDay, this, [this] { engine::Run(this, StartDay()); });
    BattleBus().Listen(Battle::StartNight, this, &TraitBase::OnStartNight);
    BattleBus().Listen(Battle::FinishNight, this, &TraitBase::OnFinishNight);
    AddSource();
    OnInit();
}

void TraitBase::Remove() {
    RemoveSource();
    OnRemove();
}

// The wait lets dawn's own work pass first. Bonuses laid on at once could be lost when the hero's
// stats are built anew.
engine::Task<> TraitBase::StartDay() {
    co_await engine::WaitFrames(4);
    OnStartDay();
}

float TraitBase::Configured(BuildingStatTypeInCsv stat) const {
    return BuildingService::GetBaseStatWithType(building->UniqueId(), stat);
}

ModifierPtr TraitBase::PercentOf(BuildingStatTypeInCsv stat) const {
    return U::GetRpgStatModifier(RPGStatModType::BasePercent, Configured(stat), this);
}

void TraitService::Init() {
    Destroy();
}

void TraitService::Destroy() {
    // The list is emptied before the first `Remove`, so anything that asks for traits meanwhile
    // finds none.
    for (const auto& trait : std::exchange(traits, {}))
        trait->Remove();
}

void TraitService::AddTrait(Unit& unit, const TraitInfoContainer& card, bool isNewTrait) {
    const Trait type = card.traitInfo->strait;
    const BuildingPtr building = BuildingService::GetBuilding(unit.uniqueId);
    if (type == Trait::None || !isNewTrait || !building)
        return;
    std::unique_ptr<TraitBase> trait = TraitFactory::Get(type);
    if (!trait)
        return engine::Log::Error("there is no trait " + engine::EnumName(type));
    trait->Init(building, card);
    traits.push_back(std::move(trait));
}

void TraitService::RemoveTrait(const Unit& unit, Trait type) {
    const auto held = std::ranges::find_if(traits, [&](const auto& trait) {
        return trait->type == type && trait->Building()->UniqueId() == unit.uniqueId;
    });
    if (held == traits.end())
        return;
    // Taken out of the list first, yet kept alive here until `Remove` has finished.
    const std::unique_ptr<TraitBase> trait = std::move(*held);
    traits.erase(held);
    trait->Remove();
}

std::vector<engine::Ref<TraitBase>> TraitService::GetTraits(const Unit& unit) {
    std::vector<engine::Ref<TraitBase>> held;
    for (const auto& trait : traits)
        if (trait->Building()->UniqueId() == unit.uniqueId)
            held.emplace_back(trait.get());
    return held;
}

} // namespace duskhold
