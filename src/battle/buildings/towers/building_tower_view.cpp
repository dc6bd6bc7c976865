/*
 * Arms the attacks of the castle and the towers at night and switches them off again. Each attack
 * sits on a child object of its own, gets its unit once the building is there, and is armed with
 * the muzzle of the present picture. A tower also remembers which trait decides its attack, and
 * shows the range of an option while the player is choosing.
 */
#include "battle/buildings/towers/building_tower_view.h"

#include "battle/buildings/building_events.h"
#include "battle/buildings/building_service.h"
#include "battle/buildings/on_map/preview_range_manager.h"
#include "battle/buildings/towers/tower_attacks.h"
#include "battle/buildings/traits/trait_kinds.h"
#include "battle/buildings/views/pick_strait_manager.h"
#include "core/events/events.h"

namespace duskhold {
namespace {

namespace Own = UnitEventName::BuildingEvent;

/// On a child that stays off until the attack is armed.
template <class Attack>
Attack& AddAttack(engine::Object& building, std::string name) {
    engine::Object& object = building.AddChild(std::move(name));
    // Switched off before the attack is added, so the attack never starts out on an active object.
    object.SetActive(false);
    return object.Add<Attack>();
}

// `SetBattle` comes last: it starts the timer, and by then the muzzle is set and the object is on.
// The attack needs its unit before this.
void Arm(BuildingRangeDetect& attack, engine::Vec2 muzzle) {
    attack.attackPoint = muzzle;
    attack.Owner().SetActive(true);
    attack.SetBattle();
}

void Disarm(BuildingRangeDetect& attack) {
    attack.StopAttack();
    attack.Owner().SetActive(false);
}

} // namespace

void BuildingCastleView::OnAttach() {
    BuildingBaseUnitView::OnAttach();
    basicAtk = AddAttack<BuildingTowerBasicAttack>(Owner(), "basic_attack");
}

void BuildingCastleView::OnAfterInit() {
    basicAtk->SetUnit(building);
}

// Level 0 is a bare plot and stays unarmed. There is no matching end of night here, because the
// attack listens to `FinishNight` itself and stops its timer.
void BuildingCastleView::OnStartNight() {
    if (Level() > 0)
        Arm(*basicAtk, Measure().muzzle);
}

void BuildingCastleView::OnDie() {
    Disarm(*basicAtk);
    Run(AnnounceFall());
}

// Waits a frame, so that the rest of this frame's work on the death is done before the battle
// hears that the castle fell.
engine::Task<> BuildingCastleView::AnnounceFall() {
    co_await engine::WaitFrames(1);
    BattleBus().Emit(Battle::BuildingMainDie);
}

void BuildingTowerView::OnAttach() {
    BuildingBaseUnitView::OnAttach();
    basicAtk = AddAttack<BuildingTowerBasicAttack>(Owner(), "basic_attack");
    // The key is the trait that selects the attack. `None` shares its object with `basicAtk`, so a
    // change to `basicAtk` shows in the plain attack.
    attacks = {{Trait::None, basicAtk},
               {Trait::Fortress, AddAttack<BuildingTowerFortress>(Owner(), "fortress")},
               {Trait::Ballista, AddAttack<BuildingTowerBalista>(Owner(), "ballista")},
               {Trait::HotOil, AddAttack<BuildingTowerHotOil>(Owner(), "hot_oil")},
               {Trait::Church, AddAttack<BuildingTowerChurch>(Owner(), "church")}};
    hotOilContainer = look->Owner().AddChild("oil_pot");
    hotOilContainer->SetActive(false);
    auto& pot = hotOilContainer->Add<engine::Sprite>("Graphics/Buildings/34001/oil_pot");
    pot.order = 2;
    pot.emissive = true;
}

void BuildingTowerView::OnAfterInit() {
    for (const auto& [kind, attack] : attacks)
        attack->SetUnit(building);
    BattleBus().Listen(Battle::Trait::StartTowerTrait, this, &BuildingTowerView::StartTowerTrait);
    building->Observer().Listen(Own::ShowInfoTrait, this, &BuildingTowerView::PreviewRangeTowerTrait);
    building->Observer().Listen(Own::CancelPick, this,
                                [] { PreviewRangeManager::Instance().SetTowerPreview({}, false); });
}

// The event reaches every tower, hence the test of the id. A trait without an attack in the map
// leaves the earlier choice standing, which also keeps `attacks.at(trait)` from throwing.
void BuildingTowerView::StartTowerTrait(const TowerTraitDelivery& delivery) {
    if (delivery.uId == building->UniqueId() && attacks.contains(delivery.trait))
        trait = delivery.trait;
}

void BuildingTowerView::OnStartNight() {
    if (Level() == 0)
        return;
    // `GodlyCurse` has no entry in `attacks`, so it does not change the chosen attack, only the
    // missile that the plain one spawns.
    if (const StraitInfo* option = building->Option(); option && option->strait == Trait::GodlyCurse)
        basicAtk->bullet = "curse";
    Arm(*attacks.at(trait), Measure().muzzle);
    // The pot hangs half a unit under the muzzle: a muzzle at 3.2 puts it at 2.7.
    hotOilContainer->SetLocalPosition({0, Measure().muzzle.y - 0.5f});
    hotOilContainer->SetActive(trait == Trait::HotOil);
}

// Disarms every attack, not just the one of `trait`, since a trait that came during the night may
// have changed that since the arming.
void BuildingTowerView::SwitchOff() {
    for (const auto& [kind, attack] : attacks)
        Disarm(*attack);
    hotOilContainer->SetActive(false);
}

// The options are those of the next level, the one being chosen. If none has this trait, the
// circle stays as it was.
void BuildingTowerView::PreviewRangeTowerTrait(Trait shown) {
    for (const StraitInfo& option : BuildingService::GetBuildingStatConfig(building->UnitId(), Level() + 1).straitInfo)
        if (option.strait == shown)
            PreviewRangeManager::Instance().SetTowerPreview(Position(), true,
                                                            option.GetStat(BuildingStatTypeInCsv::AttackRange));
}

} // namespace duskhold
