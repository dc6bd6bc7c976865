/*
 * Leads the player through the building steps with three guides that work alike. Execute puts up
 * an arrow and may switch off the slots that the step is not about, and a battle event then tells
 * the guide what the player did. At the end the guide passes its step, emits ShowTutorial for the
 * next one and releases the slots it gathered in `buildSlots`. The flags `isChecked` and `isDone`
 * keep one run from ending twice.
 */
#include "tutorial/views/tutorial_guides.h"

#include "battle/buildings/building_logic.h"
#include "battle/buildings/building_service.h"
#include "battle/buildings/on_map/build_slot.h"
#include "battle/buildings/on_map/building_base_unit_view.h"
#include "battle/buildings/views/pick_strait_manager.h"
#include "battle/core/battle_manager.h"
#include "battle/core/units/unit.h"
#include "battle/flow/hud/indicators.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "core/events/events.h"
#include "core/time/delay_service.h"
#include "tutorial/tutorial_container.h"
#include "tutorial/views/tutorial_campaign.h"
#include "tutorial/views/tutorial_field.h"
#include "ui/windows/battle_pause.h"

namespace duskhold {

using namespace engine;
using namespace TutorialField;
using enum TutorialStep;
using BattleManager::CastleList, BattleManager::HouseList;
namespace Tutorial = TutorialContainer;

namespace {

/// The slot that a building's arrow points at: its plot while it is unbuilt, otherwise the pad for its next level.
std::optional<Vec2> SlotPlace(const Unit& unit) {
    // Gives nothing while the unit has no view or slot; the callers then leave the arrow as it is.
    const Ref<BuildingBaseUnitView> view = unit.Owner().Get<BuildingBaseUnitView>();
    if (!view || !view->buildSlot)
        return std::nullopt;
    return view->buildSlot->GetCurrentBuild().Position();
}

void ClosePicker() {
    if (const auto picker = PickStraitManager::Existing())
        picker->SetDisable();
}

int Price(const BuildingPtr& building) {
    return BuildingService::GetUpgradeCost(building->UniqueId());
}

bool CanAfford(const BuildingPtr& building) {
    return BuildingService::CanAffordUpgrade(building->UniqueId());
}

/// Leaves only the slots that `keep` accepts usable, and lets play go on.
Task<> Narrow(std::vector<Ref<BuildSlot>> slots, std::function<bool(const BuildingPtr&)> keep) {
    // The list and `keep` are taken by value, because the body goes on frames after the call, when
    // the caller's own list may have changed.
    co_await WaitFrames(2);
    ClosePicker();
    // A slot without a building never reaches `keep` and is switched off with the refused ones.
    for (const Ref<BuildSlot>& slot : slots)
        if (slot && slot->Building() && keep(slot->Building()))
            slot->SetActive();
        else if (slot)
            slot->SetDeActive();
    co_await WaitFrames(1);
    // Play goes on only after the slots have changed, so the player cannot use a closed one in
    // between.
    BattleBus().Emit(Battle::UnPaused);
}

std::function<bool(const BuildingPtr&)> OfKind(int unitId) {
    // The id is captured by value, since Narrow calls this long after OfKind has returned.
    return [unitId](const BuildingPtr& building) { return building->UnitId() == unitId; };
}

} // namespace

// The castle.

void TutorialGotoUpgradeCastle::OnEnable() {
    BattleBus().Listen(Battle::BuildingPickStraitShowInfo, this, &TutorialGotoUpgradeCastle::OnShowInfo);
}

void TutorialGotoUpgradeCastle::OnDisable() {
    BattleBus().StopAll(this);
}

void TutorialGotoUpgradeCastle::Execute() {
    const UnitPtr& castle = BattleManager::MainBuilding();
    if (!arrow)
        arrow = MakeArrow(isSecond ? "castle_arrow_2" : "castle_arrow");
    // Only the second guide narrows the slots and arms `isChecked`; the first is ended by the
    // step's status alone.
    if (isSecond) {
        isChecked = true;
        buildSlots = AllSlots();
        Run(Narrow(buildSlots, [](const BuildingPtr& building) { return IsIn(CastleList, building->UnitId()); }));
    }
    // Without a castle, or a slot on it, a new arrow stays hidden, but the step can still be ended
    // by OnShowInfo.
    if (castle)
        if (const auto place = SlotPlace(castle->GetUnit()))
            PointAt(arrow, *place);
}

// Showing the castle's info is enough to end the way there; the building itself belongs to the
// step that is asked for next.
void TutorialGotoUpgradeCastle::OnShowInfo(const Ref<Unit>& unit) {
    if (!unit || !IsIn(CastleList, unit->unitId))
        return;
    if (!isSecond) {
        // A game started again during the castle's step is led back to the castle, and the step comes again there.
        if (IsOpenStep(Location::Campaign1, try_to_upgrade_castle) && !Tutorial::isRunning) {
            HideArrow(arrow);
            AppBus().Emit(TutorialContainer::ShowTutorial, try_to_upgrade_castle);
            return;
        }
        // Outside its step the guide only takes its arrow down, so a later look at the castle
        // passes nothing and starts nothing.
        if (!IsOpenStep(Location::Campaign1, go_to_upgrade_castle)) {
            HideArrow(arrow);
            return;
        }
        // The first fight hid these when it began; they come back once the hero has been led to
        // the castle.
        if (const auto indicators = EnemyIndicatorManager::Instance())
            indicators->ShowAll();
        HideArrow(arrow);
        Tutorial::SetTutorialStatus(go_to_upgrade_castle, TutorialStatus::Passed);
        AppBus().Emit(TutorialContainer::ShowTutorial, try_to_upgrade_castle);
        return;
    }
    if (!IsOpenStep(Location::Campaign1, go_to_upgrade_castle_2)) {
        HideArrow(arrow);
        return;
    }
    if (!isChecked)
        return;
    // Cleared before the rest, so another info event cannot pass the step or release the slots
    // again until Execute arms it.
    isChecked = false;
    HideArrow(arrow);
    Tutorial::SetTutorialStatus(go_to_upgrade_castle_2, TutorialStatus::Passed);
    AppBus().Emit(TutorialContainer::ShowTutorial, try_to_upgrade_castle_2);
    ShowNightButton(true);
    Run(Release(buildSlots));
}

// Houses and towers.

void TutorialBuildGuide::OnEnable() {
    cache.clear();
    count = 0;
    BattleBus().Listen(Battle::Building::BuildOrUpgradeSuccess, this, &TutorialBuildGuide::OnBuilt);
}

void TutorialBuildGuide::OnDisable() {
    BattleBus().StopAll(this);
}

void TutorialBuildGuide::Execute() {
    if (!arrow)
        arrow = MakeArrow(IsIn(HouseList, unitId) ? "house_arrow" : "tower_arrow");
    // Until here the flag is true, from its initial value or the last run, which keeps OnBuilt
    // quiet while the guide is not leading.
    isDone = false;
    count = 0;
    cache.clear();
    buildSlots.clear();
    if (IsIn(HouseList, unitId))
        ShowNightButton(false);
    // With nothing that the silver would pay for, there is nothing to show, and play goes on at once.
    const Ref<Unit> next = FindNext();
    // FindNext leaves the cache alone, so PointAtNext below can find this same building again and
    // only then records it.
    const BuildingPtr building = next ? BuildingService::GetBuilding(next->uniqueId) : nullptr;
    if (!building || !CanAfford(building)) {
        BattleBus().Emit(Battle::UnPaused);
        // `buildSlots` is still empty here because nothing was narrowed, so ending the step has no
        // slot to release.
        Run(SetDoneTut());
        return;
    }
    buildSlots = AllSlots();
    if (IsIn(HouseList, unitId))
        // The houses are built around the castle, whose own slots would be in the way.
        Run(Narrow(buildSlots, [](const BuildingPtr& each) { return !IsIn(CastleList, each->UnitId()); }));
    else
        Run(Narrow(buildSlots, OfKind(unitId)));
    PointAtNext();
}

bool TutorialBuildGuide::PointAtNext() {
    const Ref<Unit> next = FindNext();
    if (!next)
        return false;
    // Cached even if it has no slot to point at, so the next search moves on to another building.
    cache.push_back(Ref<Object>(&next->Owner()));
    if (const auto place = SlotPlace(*next))
        PointAt(arrow, *place);
    return true;
}

// Looks for an open building of the wanted kind at level 0 that the arrow has not yet led to. The
// loop does not stop at the first match, so the last one wins: with matches at indices 1, 3 and 5
// it answers the one at 5, and null with none.
Ref<Unit> TutorialBuildGuide::FindNext() const {
    Ref<Unit> found;
    for (const BuildingPtr& building : std::vector(BuildingService::AllBuildings())) {
        if (!building->IsOpen() || building->UnitId() != unitId || building->Level() > 0)
            continue;
        if (std::ranges::find(cache, Ref<Object>(&building->GetUnit().Owner())) != cache.end())
            continue;
        found = Ref<Unit>(&building->GetUnit());
    }
    return found;
}

void TutorialBuildGuide::OnBuilt(const UnitPtr& built) {
    const TutorialStep step = IsIn(HouseList, unitId) ? try_to_upgrade_house : try_to_upgrade_tower;
    const BuildingPtr building = AsBuilding(built);
    if (isDone || !building || !IsOpenStep(Location::Campaign1, step))
        return;
    // A build of another kind is passed on too: it does not count towards the limit, but the
    // silver may no longer reach for the next wanted one.
    Run(AfterBuilt(building->UnitId() == unitId));
}

Task<> TutorialBuildGuide::AfterBuilt(bool wanted) {
    // With a limit of 2, the first wanted build makes the count 1 and leads on, and the second
    // makes it 2 and ends the step. For an unwanted one the test stops before the increment.
    if (wanted && ++count >= limit)
        co_return co_await SetDoneTut();
    HideArrow(arrow);
    co_await WaitRealSeconds(0.2f);
    const Ref<Unit> next = FindNext();
    const BuildingPtr building = next ? BuildingService::GetBuilding(next->uniqueId) : nullptr;
    if (!building || !CanAfford(building))
        co_return co_await SetDoneTut();
    PointAtNext();
}

Task<> TutorialBuildGuide::SetDoneTut() {
    // Two builds within the 0.2 s wait leave two AfterBuilt tasks running; the exchange lets only
    // the first to arrive end the step.
    if (std::exchange(isDone, true))
        co_return;
    const bool houses = IsIn(HouseList, unitId);
    HideArrow(arrow);
    Tutorial::SetTutorialStatus(houses ? try_to_upgrade_house : try_to_upgrade_tower, TutorialStatus::Passed);
    AppBus().Emit(TutorialContainer::ShowTutorial, houses ? show_npc_content_house : show_npc_content_tower);
    ShowNightButton(true);
    ClosePicker();
    // Release gets its own copy of the list, so a new Execute may clear `buildSlots` while it
    // still waits.
    co_await Release(buildSlots);
}

// The barrack.

void TutorialGotoBarrack::OnEnable() {
    BattleBus().Listen(Battle::Building::BuildOrUpgradeSuccess, this, &TutorialGotoBarrack::OnBuilt);
}

void TutorialGotoBarrack::OnDisable() {
    BattleBus().StopAll(this);
}

void TutorialGotoBarrack::Execute(Ref<Unit> barrack) {
    // `barrack` must not be null, as its slot and its id are read through it below.
    target = barrack;
    isDone = false;
    if (!arrow)
        arrow = MakeArrow("barrack_arrow");
    if (const auto place = SlotPlace(*barrack))
        PointAt(arrow, *place);
    // The barrack's slot is the only one left usable, so the silver is topped up to its price, or
    // the step could not be carried out.
    if (const BuildingPtr building = BuildingService::GetBuilding(barrack->uniqueId))
        EconomyInGameService::TopUpTo(static_cast<float>(Price(building)));
    buildSlots = AllSlots();
    // Compares the unit itself and not its kind, so a second barrack is closed as well.
    Run(Narrow(buildSlots,
               [barrack](const BuildingPtr& building) { return barrack && &building->GetUnit() == barrack.Get(); }));
}

void TutorialGotoBarrack::OnBuilt(const UnitPtr& built) {
    const BuildingPtr building = AsBuilding(built);
    if (!building)
        return;
    // Building up the castle in the barrack's battle asks for the barrack's step.
    if (OpenValue(Location::Campaign2) != 0 && IsIn(CastleList, building->UnitId()))
        Tutorial::CheckTutorial(Location::Campaign2, true);
    // The castle's check above also runs while this guide is idle; from here on, only builds
    // during its own step count.
    if (isDone || !target || !IsOpenStep(Location::Campaign2, try_to_upgrade_barrack))
        return;
    Run(AfterBuilt(&building->GetUnit() == target.Get()));
}

Task<> TutorialGotoBarrack::AfterBuilt(bool wanted) {
    // When something else was built, the guide keeps leading as long as the barrack can still be
    // paid for. Otherwise, or if the barrack is gone, the step ends, since waiting on would leave
    // the player with nothing to build.
    if (!wanted) {
        co_await WaitFrames(1);
        const BuildingPtr building = target ? BuildingService::GetBuilding(target->uniqueId) : nullptr;
        if (building && CanAfford(building))
            co_return;
    }
    co_await SetDoneTut();
}

Task<> TutorialGotoBarrack::SetDoneTut() {
    if (std::exchange(isDone, true))
        co_return;
    HideArrow(arrow);
    Tutorial::SetTutorialStatus(try_to_upgrade_barrack, TutorialStatus::Passed);
    // Shown before the next step is asked for, so the button is already there when that step
    // starts.
    if (const auto manager = TutorialCampaignManager::Instance())
        ShowObject(manager->lureBtn, true);
    AppBus().Emit(TutorialContainer::ShowTutorial, try_to_command_barrack);
    ClosePicker();
    ShowNightButton(true);
    co_await Release(buildSlots);
}

} // namespace duskhold
