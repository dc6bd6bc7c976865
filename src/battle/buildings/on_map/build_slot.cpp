/*
 * Puts the spots on the ground where the hero stops to build or upgrade. A BuildSlotContainer
 * gives its building two slots, the plot for level 0 and the pad for later levels, and Refresh
 * lets each decide whether to show itself. When the hero enters an active slot, it writes itself
 * into the battle's shared buildSlotSeek. The slots compare themselves with that value as they
 * update, and colour their mark and call onSeekHero when the answer changes.
 */
#include "battle/buildings/on_map/build_slot.h"

#include "battle/buildings/building_service.h"
#include "battle/buildings/on_map/building_level_view.h"
#include "battle/buildings/on_map/silver_tag.h"
#include "battle/core/battle_manager.h"
#include "battle/core/units/unit_queries.h"
#include "battle/flow/hud/toggles.h"
#include "core/data/paths.h"
#include "core/events/events.h"
#include "meta/campaign/mode_service.h"
#include "ui/theme/theme.h"

namespace duskhold {
namespace {

/// The pad's half-width, and how far it lies in front of the footprint.
constexpr float PadHalfWidth = 0.8f;
constexpr float PadGap = 0.7f;
/// Discounts announce nothing, so a price is read anew every so many frames.
constexpr int PriceFrames = 12;

// The collider may sit on a child of the hero's object, so the unit is sought among the parents
// too.
bool IsHero(const engine::Collider& collider) {
    const auto unit = collider.Owner().GetInParent<Unit>();
    return unit && unit->unitType == UnitType::Hero;
}

} // namespace

BuildSlot::BuildSlot(Kind kind, int unitId) : kind(kind), unitId(unitId) {
    engine::Roster<BuildSlot>::Get().Join(*this);
}

BuildSlot::~BuildSlot() {
    engine::Roster<BuildSlot>::Get().Leave(*this);
}

void BuildSlot::OnAttach() {
    const bool isPlot = kind == Kind::Default;
    // The plot covers the building's whole footprint, while the pad has a fixed size and lies in
    // front. For a footprint of 2 the pad's centre is at -(2 / 2 + 0.7), so 1.7 below the
    // building's. The gate has a place of its own.
    const float footprint = BuildingMeasures::HalfWidth(unitId);
    const float halfWidth = isPlot ? footprint : PadHalfWidth;
    if (!isPlot)
        Owner().SetLocalPosition(unitId == BuildingId::Gate ? engine::Vec2{0.5f, -0.75f}
                                                            : engine::Vec2{0, -(footprint / 2 + PadGap)});
    Owner().SetTag("Building");
    Owner().SetLayer(static_cast<int>(GameLayers::Attack));
    collider = Owner().Add<engine::Collider>(engine::Shape::Diamond(halfWidth));
    collider->Report(engine::Ref<engine::TriggerListener>(this, GetLife()), engine::MaskOf(GameLayers::Hero));

    mark = Owner().Add<engine::Sprite>(isPlot ? PathOf("Graphics/Buildings/slot_", engine::RoundToInt(footprint))
                                              : "Graphics/Buildings/slot_upgrade",
                                       engine::DrawLayer::Decals);
    mark->order = 1;
    engine::Object& tag = Owner().AddChild("price");
    tag.SetLocalPosition({0, -halfWidth / 2 - 0.25f});
    price = tag.Add<SilverTag>(SilverTag::Kind::Price);
    // The show and hide events reach the pad's price alone; a plot's price stays visible with the
    // plot.
    if (!isPlot) {
        BattleBus().Listen(Battle::OnShowUpgrade, this, [this] { price->Owner().SetActive(true); });
        BattleBus().Listen(Battle::OnHideUpgrade, this, [this] { price->Owner().SetActive(false); });
    }
}

bool BuildSlot::IsActive() const {
    // The battle that teaches building keeps its castle small.
    if (data && ModeService::CanShowTut() && U::IsMainBuilding(unitId) && data->Level() > 1)
        return false;
    // The level test keeps the two slots apart: at level 0 only the plot can be active, above it
    // only the pad.
    return data && BuildingService::CanShowUpgradeBuilding(data->UniqueId(), unitId, data->Level()) &&
           (data->Level() == 0) == (kind == Kind::Default);
}

bool BuildSlot::SetActive() {
    const bool active = IsActive();
    // The price is written before the slot appears, so that it does not show an old one. IsActive
    // has made sure that there is a building to ask.
    if (active)
        UpdateText();
    Owner().SetActive(active);
    return active;
}

void BuildSlot::OnUpdate() {
    const BattleManager::Shared& battle = BattleManager::State();
    // While a trait is being picked, a slot that was already sought stays so, even if the shared
    // seek has been cleared or moved on.
    SetSeeking(battle.buildSlotSeek.Get() == this || (isSeeking && battle.isPickingTrait));
    if (data && engine::Time::Frame() % PriceFrames == 0)
        UpdateText();
}

void BuildSlot::UpdateText() {
    const int cost = BuildingService::GetUpgradeCost(data->UniqueId());
    price->Set(std::to_string(cost), !BuildingService::CanAffordUpgrade(data->UniqueId()));
}

void BuildSlot::SetSeeking(bool on) {
    // This is called on each update, so it acts on a change alone; otherwise onSeekHero would be
    // called again and again while the hero stands still.
    if (std::exchange(isSeeking, on) == on)
        return;
    mark->color = on ? Theme::Colors::Gold : engine::Color{};
    if (onSeekHero)
        onSeekHero(on);
}

void BuildSlot::OnTriggerEnter(engine::Collider& other) {
    if (IsActive() && IsHero(other))
        BattleManager::State().buildSlotSeek = this;
}

void BuildSlot::OnTriggerExit(engine::Collider& other) {
    // The hero may already stand in the next slot.
    if (engine::Ref<BuildSlot>& seek = BattleManager::State().buildSlotSeek; seek.Get() == this && IsHero(other))
        seek = nullptr;
}

void BuildSlotContainer::OnAttach() {
    slotDefault = Owner().AddChild("slot").Add<BuildSlot>(BuildSlot::Kind::Default, unitId);
    slotForLevel = Owner().AddChild("slot").Add<BuildSlot>(BuildSlot::Kind::Level, unitId);
    SetDeActive();
}

// Must come before SetActive, since a slot without a building counts as inactive.
void BuildSlotContainer::SetBuilding(const BuildingPtr& record, const std::function<void(bool)>& onSeekHero) {
    for (const auto& slot : {slotDefault, slotForLevel}) {
        slot->SetBuilding(record);
        slot->onSeekHero = onSeekHero;
    }
}

void BuildSlotContainer::SetActive() {
    Run(Refresh());
}

engine::Task<> BuildSlotContainer::Refresh() {
    // The slots are judged a frame after the request, by the level that the building has then.
    co_await engine::WaitFrames(1);
    slotDefault->SetActive();
    slotForLevel->SetActive();
}

void BuildSlotContainer::SetDeActive() {
    // Stops a waiting Refresh first, which would otherwise show the slots again a frame later.
    StopRoutines();
    slotDefault->SetDeActive();
    slotForLevel->SetDeActive();
}

// The marks and prices stay as they are; the hero is just no longer noticed.
void BuildSlotContainer::SetColliders(bool on) {
    slotDefault->GetCollider().SetEnabled(on);
    slotForLevel->GetCollider().SetEnabled(on);
}

engine::Object& BuildSlotContainer::GetCurrentBuild() {
    // Asking also refreshes the plot, showing or hiding it. When the plot is inactive the pad is
    // returned, whether or not it is active itself.
    return (slotDefault->SetActive() ? slotDefault : slotForLevel)->Owner();
}

} // namespace duskhold
