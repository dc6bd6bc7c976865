/// A building on the map. It keeps the look, the footprint, the slots and the health bar in step with the building's
/// record and with the time of day, and opens the plots that the building leads to. Each kind adds its own work.
#pragma once

#include "battle/buildings/building_data_container.h"
#include "battle/buildings/on_map/building_level_view.h"
#include "battle/buildings/traits/trait.h"
#include "engine/base/event.h"
#include "engine/base/roster.h"

namespace duskhold {

class BuildingCollision;
class BuildSlotContainer;
class HPBarController;

class BuildingBaseUnitView : public engine::Component, public IBuildingView {
public:
    BuildingBaseUnitView();
    ~BuildingBaseUnitView() override;
    BuildingBaseUnitView(const BuildingBaseUnitView&) = delete;
    BuildingBaseUnitView& operator=(const BuildingBaseUnitView&) = delete;

    /// It takes the record at once, and shows it a frame later, when all the buildings have theirs.
    void SetUnit(BuildingPtr record) final;
    void RemoveUnit() final;
    engine::Vec2 NearestPoint(engine::Vec2 from) const final;
    void NameSlots(const std::string& name) final;

    /// Null until the battle has started.
    const BuildingPtr& Building() const { return building; }

    /// Null on a wall piece.
    engine::Ref<BuildSlotContainer> buildSlot;

protected:
    /// An override calls this first. The object's `Unit` is there by now.
    void OnAttach() override;

    /// Once it is bound: the place to start listening, with this view as the owner.
    virtual void OnAfterInit() {}
    /// After the level, the pick or the day has changed.
    virtual void OnUpdateView() {}
    /// When the picker has closed or a free upgrade has come, ahead of `OnUpdateView`.
    virtual void OnUpgrade() {}
    virtual void OnStartDay() {}
    virtual void OnFinishDay() {}
    virtual void OnStartNight() {}
    virtual void OnFinishNight() {}
    virtual void OnDie() {}
    /// The next level is previewed with this option, or with none no longer.
    virtual void OnPreview(const StraitInfo* /*option*/) {}
    /// Shows the linked buildings that its level has opened and hides the others, down the whole chain.
    virtual void OpenBuildingRefer();

    int Level() const { return building->Level(); }
    int Pick() const { return building->buildingPack.GetStraitWithLevel(Level()); }
    const BuildingMeasure& Measure() const { return BuildingMeasures::Of(building->UnitId(), Level(), Pick()); }
    /// Takes a health fraction.
    void ShowHealth(float fraction);
    void ShowRuin();

    BuildingPtr building;
    engine::Ref<BuildingLevelView> look;
    engine::Ref<BuildingCollision> collision;
    engine::Ref<HPBarController> hpBarController;

private:
    friend class engine::Roster<BuildingBaseUnitView>;

    engine::Task<> Bind();
    void UpdateView();
    void ShowCollision();
    void HideCollision();
    void RefreshSlots();

    void StartDay();
    void FinishDay();
    void StartNight();
    void FinishNight();
    void Die();
    void UpgradeOrPickType();
    engine::Task<> RestSlots();

    void SeekHero();
    void NotSeekHero();
    engine::Task<> CycleOptions();
    void PreviewShownTrait(Trait trait);
    void Preview(const StraitInfo& option);
    void ShowOpenBuildings();

    /// From the end of the day to the end of the night.
    bool isNight = false;
    bool isSettling = false;
    int shownLevel = 0;
    engine::Routine preview;
    /// The marks on the plots that its next level would open.
    std::vector<engine::Ref<engine::Object>> fakeOpenBuildings;
    /// Every view is on its roster from its making to its end, active or not, so that the battle's screen can keep
    /// clear of the player's buildings without searching the scene.
    int rosterSlot = -1;
};

} // namespace duskhold

namespace duskhold::Battle {

/// The building that the hero has come to, or left.
inline constexpr engine::Event<UnitPtr> BuildingSeekHero = "BuildingSeekHero";
inline constexpr engine::Event<UnitPtr> BuildingNotSeekHero = "BuildingNotSeekHero";

} // namespace duskhold::Battle
