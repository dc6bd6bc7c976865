/*
 * Shows a label above a building with what it pays, and answers the windmill's scarecrow request.
 * Any change of level, income or time of day leads to OnUpdateView, which hides the label and,
 * unless keepsHidden forbids it, starts a delayed refresh. A tap on the label asks for the
 * detailed list.
 */
#include "battle/buildings/on_map/building_income_view.h"

#include "battle/buildings/building_logic.h"
#include "battle/buildings/on_map/silver_tag.h"
#include "battle/buildings/traits/trait_kinds.h"
#include "battle/core/battle_manager.h"
#include "battle/flow/silver/income_service.h"
#include "core/events/events.h"
#include "engine/ui/input.h"

namespace duskhold {
namespace {

constexpr int Scarecrow = 51001;
/// From the windmill.
constexpr engine::Vec2 ScareRowPoint{1.8f, -0.9f};

} // namespace

void BuildingIncomeView::OnAttach() {
    BuildingBaseUnitView::OnAttach();
    engine::Object& label = Owner().AddChild("income");
    label.SetActive(false);
    incomeView = label.Add<SilverTag>(SilverTag::Kind::Income);
    label.Add<engine::TapTarget>(engine::Rect::Around({}, {1.6f, 1.4f}), [this] { ShowIncomeView(); });
}

void BuildingIncomeView::OnAfterInit() {
    building->Observer().Listen(UnitEventName::BuildingEvent::UpdateIncome, this, &BuildingIncomeView::OnUpdateView);
    BattleBus().Listen(Battle::IncomeChanged, this, &BuildingIncomeView::OnUpdateView);
}

void BuildingIncomeView::ShowIncomeView() const {
    BattleBus().Emit(BuildingRequest::ShowIncomeDetail, UnitPtr(building));
}

// Stopping the pending refresh means that a burst of changes ends in one, which reads the figure
// only after its wait. A plot at level 0 shows no label.
void BuildingIncomeView::OnUpdateView() {
    refresh.Stop();
    incomeView->Owner().SetActive(false);
    if (Level() > 0 && !keepsHidden)
        refresh = Run(UpdateIncome());
}

engine::Task<> BuildingIncomeView::UpdateIncome() {
    // By then the dust of an upgrade has settled and the morning's coins have left.
    co_await engine::WaitFrames(5);
    co_await engine::WaitRealSeconds(1);
    incomeView->Set("+" + engine::ToText(BuildingService::GetIncomeDisplay(*building)), building->buildingPack.isDie);
    incomeView->Owner().SetLocalPosition({0, Measure().top + 0.65f});
    incomeView->Owner().SetActive(true);
}

// The base has already called OnUpdateView through UpdateView, but with keepsHidden still set from
// the night, so it has to run again.
void BuildingIncomeView::OnStartDay() {
    keepsHidden = false;
    OnUpdateView();
}

void BuildingIncomeView::OnFinishDay() {
    keepsHidden = building->UnitId() != BuildingId::House;
    if (keepsHidden)
        OnUpdateView();
}

void BuildingIncomeView::OnStartNight() {
    // A house that fell last night starts this one with a clean slate.
    incomeView->Set(std::string(incomeView->Amount()), false);
}

void BuildingIncomeView::OnDie() {
    keepsHidden = true;
    OnUpdateView();
}

void BuildingWindmillView::OnAfterInit() {
    // Without this call the label would no longer follow changes of income.
    BuildingIncomeView::OnAfterInit();
    BattleBus().Listen(Battle::Trait::StartScareRowTrait, this, &BuildingWindmillView::SpawnScareRow);
}

void BuildingWindmillView::SpawnScareRow(int windmill) {
    // The event reaches every listening windmill, so each answers only to its own id.
    if (windmill == building->UniqueId())
        BattleBus().Emit(Battle::Trait::SpawnScareRow,
                         SpawnUnitInBuildingDelivery{building->UniqueId(), building->UnitId(), Scarecrow, Level() + 1,
                                                     Position() + ScareRowPoint});
}

} // namespace duskhold
