/*
 * Keeps one building's picture, footprint, slots and health bar in line with its record. OnAttach
 * makes the parts, SetUnit hands over the record, and Bind, a frame later, draws it and subscribes
 * to the battle's bus and to the building's own observer; the handlers do the rest. Changes of
 * level or pick, and each dawn, pass through UpdateView, which reads the record afresh and ends
 * any preview. isNight holds the slots back, isSettling holds the preview back just after an
 * upgrade, and derived kinds add their part in the On... hooks.
 */
#include "battle/buildings/on_map/building_base_unit_view.h"

#include "battle/buildings/building_container.h"
#include "battle/buildings/building_events.h"
#include "battle/buildings/building_logic.h"
#include "battle/buildings/building_service.h"
#include "battle/buildings/on_map/build_slot.h"
#include "battle/buildings/on_map/building_collision.h"
#include "battle/buildings/views/pick_strait_manager.h"
#include "battle/core/units/hp_bar.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/stage/night_and_day_manager.h"
#include "core/data/paths.h"
#include "core/events/events.h"
#include "core/objects/pool_service.h"
#include "core/sound/sound_manager.h"

namespace duskhold {
namespace {

namespace Own = UnitEventName::BuildingEvent;

/// Seconds for which each option of a choice is previewed.
constexpr float PreviewTurn = 0.5f;
/// Seconds after the picker has closed in which the slots cannot be used.
constexpr float SlotRest = 0.5f;

} // namespace

BuildingBaseUnitView::BuildingBaseUnitView() {
    engine::Roster<BuildingBaseUnitView>::Get().Join(*this);
}

BuildingBaseUnitView::~BuildingBaseUnitView() {
    engine::Roster<BuildingBaseUnitView>::Get().Leave(*this);
}

void BuildingBaseUnitView::OnAttach() {
    Unit& unit = *Owner().Get<Unit>();
    const int id = unit.unitId;
    const float halfWidth = BuildingMeasures::HalfWidth(id);
    look = Owner().AddChild("look").Add<BuildingLevelView>(id);
    collision = Owner().AddChild("collision").Add<BuildingCollision>(id);
    hpBarController = BuildHpBar(Owner(), 0.9f + halfWidth * 0.7f, false);
    // For these two ids buildSlot stays null, which is why the code below tests it before each
    // use.
    if (id != BuildingId::RisingWall && id != BuildingId::FallingWall)
        buildSlot = Owner().AddChild("slots").Add<BuildSlotContainer>(id);

    engine::Object& torso = Owner().AddChild("torso");
    // The record has not come yet, so the height is taken from level 1, option 0, and stays there
    // as the building rises: a top of 2 puts the torso at 0.6.
    torso.SetLocalPosition({0, BuildingMeasures::Of(id, 1, 0).top * 0.3f});
    unit.View().BindingView(UnitView::Torso, torso);
}

void BuildingBaseUnitView::SetUnit(BuildingPtr record) {
    building = std::move(record);
    // Level() reads the record, so this must follow the move above. UpgradeOrPickType compares
    // against it to tell a new level from a mere pick.
    shownLevel = Level();
    collision->SetBuilding(building);
    if (buildSlot)
        buildSlot->SetBuilding(building, [this](bool isIn) { isIn ? SeekHero() : NotSeekHero(); });
    Run(Bind());
}

// The wait matters because OpenBuildingRefer passes over linked views that have no record yet.
// Nothing is heard before the Listen calls; the first draw makes up for that by reading level and
// pick from the record.
engine::Task<> BuildingBaseUnitView::Bind() {
    co_await engine::WaitFrames(1);
    OpenBuildingRefer();
    UpdateView();

    using View = BuildingBaseUnitView;
    BattleBus().Listen(Battle::StartDay, this, &View::StartDay);
    BattleBus().Listen(Battle::FinishDay, this, &View::FinishDay);
    BattleBus().Listen(Battle::StartNight, this, &View::StartNight);
    BattleBus().Listen(Battle::FinishNight, this, &View::FinishNight);
    // Every level of the castle lets all the others rise by one, whether it opened their plots or not.
    BattleBus().Listen(Battle::Building::BuildOrUpgradeSuccess, this, [this](const UnitPtr& unit) {
        if (const BuildingPtr risen = AsBuilding(unit))
            if (risen->buildingPack.isMain)
                RefreshSlots();
    });

    UnitObserver& own = building->Observer();
    own.Listen(UnitEventName::Common::Die, this, &View::Die);
    own.Listen(UnitEventName::CharacterEvent::HealthChange, this, [this] { ShowHealth(building->HealthFraction()); });
    own.Listen(Own::UpdateView, this, &View::UpgradeOrPickType);
    own.Listen(Own::OpenReferBuilding, this, &View::OpenBuildingRefer);
    own.Listen(Own::ShowInfoTrait, this, &View::PreviewShownTrait);
    OnAfterInit();
}

// Stopping the routines also ends a Bind that is still waiting, which would otherwise subscribe
// again after the listeners are gone.
void BuildingBaseUnitView::RemoveUnit() {
    StopRoutines();
    BattleBus().StopAll(this);
    if (building->HasObject())
        building->Observer().StopAll(this);
}

engine::Vec2 BuildingBaseUnitView::NearestPoint(engine::Vec2 from) const {
    return collision->NearestPoint(from);
}

void BuildingBaseUnitView::NameSlots(const std::string& name) {
    // At most one of the two slots is shown, so the search must take in inactive objects to name
    // both.
    for (const auto& slot : Owner().GetAllInChildren<BuildSlot>(engine::Search::IncludeInactive))
        slot->Owner().SetName(name);
}

// The preview stops first, or its next turn would draw a ghost over the fresh picture. SetLights
// follows the look's UpdateView because it finds the lit windows by the path chosen there.
void BuildingBaseUnitView::UpdateView() {
    preview.Stop();
    shownLevel = Level();
    look->UpdateView(Level(), Pick());
    look->SetLights(isNight);
    ShowCollision();
    OnUpdateView();
}

void BuildingBaseUnitView::ShowCollision() {
    RefreshSlots();
    collision->SetActive();
}

void BuildingBaseUnitView::HideCollision() {
    if (buildSlot)
        buildSlot->SetDeActive();
    collision->SetDeActive();
}

// The night test keeps an upgrade or an opened link from bringing back the slots that FinishDay
// put away.
void BuildingBaseUnitView::RefreshSlots() {
    if (buildSlot && !isNight)
        buildSlot->SetActive();
}

void BuildingBaseUnitView::StartDay() {
    // Asked before UpdateView, which redraws the building and clears the ruin state.
    const bool wasRuin = look->IsRuin();
    hpBarController->Owner().SetActive(false);
    look->Owner().SetActive(true);
    UpdateView();
    if (wasRuin)
        look->Respawn();
    OnStartDay();
}

void BuildingBaseUnitView::FinishDay() {
    isNight = true;
    if (buildSlot)
        buildSlot->SetDeActive();
    // A bare plot disappears for the night, while anything from level 1 up stays in sight.
    // StartDay switches the look on again.
    look->Owner().SetActive(Level() > 0);
    OnFinishDay();
}

void BuildingBaseUnitView::StartNight() {
    isNight = true;
    OnStartNight();
    look->SetLights(true);
}

void BuildingBaseUnitView::FinishNight() {
    // Cleared before ShowCollision, since RefreshSlots does nothing while it is set. The footprint
    // that a fallen building lost comes back here, but its ruin stays in view until StartDay.
    isNight = false;
    ShowCollision();
    OnFinishNight();
    hpBarController->Owner().SetActive(false);
}

void BuildingBaseUnitView::ShowHealth(float fraction) {
    // Compared before the bar takes the new value, so only a loss flashes: 0.8 to 0.5 does, 0.5 to
    // 0.8 does not. At zero the bar is just hidden.
    if (fraction > 0 && fraction < hpBarController->Value())
        look->Flash();
    hpBarController->Owner().SetActive(fraction > 0);
    if (fraction <= 0)
        return;
    hpBarController->Owner().SetLocalPosition({0, Measure().top + 0.2f});
    hpBarController->UpdateValue(fraction);
}

void BuildingBaseUnitView::ShowRuin() {
    SoundManager::Play(SoundGamePlay::building_destroyed);
    HideCollision();
    look->ShowDieView();
}

void BuildingBaseUnitView::Die() {
    ShowRuin();
    OnDie();
}

void BuildingBaseUnitView::UpgradeOrPickType() {
    // Must come before UpdateView, which overwrites shownLevel. With 1 shown and 2 in the record
    // the building springs up; a new pick at the same level only changes the picture.
    if (Level() != shownLevel)
        look->Appear();
    if (buildSlot)
        Run(RestSlots());
    OnUpgrade();
    OpenBuildingRefer();
    UpdateView();
}

// Switching the colliders off and on makes a hero who stands there count as a new arrival.
// isSettling outlasts that by four frames, so SeekHero ignores him and the new building stays
// visible.
engine::Task<> BuildingBaseUnitView::RestSlots() {
    isSettling = true;
    buildSlot->SetColliders(false);
    co_await engine::WaitGameSeconds(SlotRest);
    buildSlot->SetColliders(true);
    // A hero who has not moved is noticed again in these frames.
    co_await engine::WaitFrames(4);
    isSettling = false;
}

// Walks the links depth first, judging each building by its own level: a link of level 2 is hidden
// at level 1 and shown from 2 on. A building whose highest level is 0 stays hidden throughout. The
// links must not form a loop, or this would not end.
void BuildingBaseUnitView::OpenBuildingRefer() {
    for (const UnitConditionOpenContainer& link : openBuildings) {
        for (const engine::Ref<Unit>& unit : link.buildings) {
            const auto view = unit ? unit->Owner().Get<BuildingBaseUnitView>() : nullptr;
            if (!view || !view->building)
                continue;
            unit->Owner().SetActive(link.level <= Level() && BuildingService::GetLevelMaxBuilding(unit->unitId) > 0);
            view->RefreshSlots();
            view->OpenBuildingRefer();
        }
    }
}

void BuildingBaseUnitView::SeekHero() {
    // What has just been built is not hidden behind the ghost of its next level.
    if (isSettling)
        return;
    preview.Stop();
    preview = Run(CycleOptions());
    ShowOpenBuildings();
    BattleBus().Emit(Battle::BuildingSeekHero, UnitPtr(building));
}

// Puts the real level back at full opacity and takes the marks away. The list is emptied before
// the marks go back to the pool, so none is held after its return.
void BuildingBaseUnitView::NotSeekHero() {
    preview.Stop();
    look->UpdateView(Level(), Pick());
    OnPreview(nullptr);
    for (const engine::Ref<engine::Object>& marker : std::exchange(fakeOpenBuildings, {}))
        if (marker)
            PoolService::Despawn(marker);
    BattleBus().Emit(Battle::BuildingNotSeekHero, UnitPtr(building));
}

// Where the next level offers a choice, its unlocked options take turns; otherwise only the one
// matching the current pick is shown. Two options alternate every half second, a single one is
// drawn once and stays, and none leaves the picture alone. The pointers reach into the config
// across the waits, so that table must stay in place.
engine::Task<> BuildingBaseUnitView::CycleOptions() {
    const BuildingStatConfig& next = BuildingService::GetBuildingStatConfig(building->UnitId(), Level() + 1);
    std::vector<const StraitInfo*> offered;
    for (const StraitInfo& option : next.straitInfo)
        if (next.haveChooseType ? !BuildingService::IsOptionLocked(building->UnitId(), next.level, option)
                                : option.indexStrait == Pick())
            offered.push_back(&option);
    for (std::size_t turn = 0; !offered.empty(); ++turn) {
        Preview(*offered[turn % offered.size()]);
        if (offered.size() == 1)
            break;
        co_await engine::WaitGameSeconds(PreviewTurn);
    }
}

// Ending the cycle keeps the requested option on show. A trait that the next level lacks changes
// nothing, and a running cycle goes on.
void BuildingBaseUnitView::PreviewShownTrait(Trait trait) {
    const auto& options = BuildingService::GetBuildingStatConfig(building->UnitId(), Level() + 1).straitInfo;
    const auto shown = std::ranges::find(options, trait, &StraitInfo::strait);
    if (shown == options.end())
        return;
    preview.Stop();
    Preview(*shown);
}

void BuildingBaseUnitView::Preview(const StraitInfo& option) {
    look->ShowGhost(Level() + 1, option.indexStrait);
    OnPreview(&option);
}

void BuildingBaseUnitView::ShowOpenBuildings() {
    const std::string marker = PathOf(PathResourceUtils::pathBuildings, "building_fake");
    for (const UnitConditionOpenContainer& link : openBuildings)
        for (const engine::Ref<Unit>& unit : link.buildings)
            if (link.level == Level() + 1 && unit && BuildingService::GetLevelMaxBuilding(unit->unitId) > 0)
                fakeOpenBuildings.push_back(PoolService::Spawn(marker, {.position = unit->Position()}));
}

} // namespace duskhold
