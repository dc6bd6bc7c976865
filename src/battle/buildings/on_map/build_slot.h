/// The places where the hero stops to build: the plot of an unbuilt building, and the pad in front of one that can
/// still rise. Each shows the price of the next level.
#pragma once

#include "battle/buildings/building_data_container.h"
#include "engine/base/roster.h"
#include "engine/physics/collider.h"

namespace engine {
class Sprite;
}

namespace duskhold {

class SilverTag;

class BuildSlot final : public engine::Component, private engine::TriggerListener {
public:
    enum class Kind { Default, Level };

    BuildSlot(Kind kind, int unitId);
    ~BuildSlot() override;
    BuildSlot(const BuildSlot&) = delete;
    BuildSlot& operator=(const BuildSlot&) = delete;

    /// Null until the battle has started.
    const BuildingPtr& Building() const { return data; }
    void SetBuilding(BuildingPtr record) { data = std::move(record); }
    engine::Collider& GetCollider() const { return *collider; }

    /// Whether there is something to build here.
    bool IsActive() const;
    /// Shows or hides it by that rule, and answers which.
    bool SetActive();
    void SetDeActive() { Owner().SetActive(false); }

    /// Told when it becomes the slot that the hero would build on, and when that is over.
    std::function<void(bool)> onSeekHero;

private:
    friend class engine::Roster<BuildSlot>;

    void OnAttach() override;
    void OnUpdate() override;
    void OnDisable() override { SetSeeking(false); }
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void UpdateText();
    void SetSeeking(bool on);

    const Kind kind;
    const int unitId;
    BuildingPtr data;
    engine::Ref<engine::Collider> collider;
    engine::Ref<engine::Sprite> mark;
    engine::Ref<SilverTag> price;
    bool isSeeking = false;
    /// Every slot is on its roster from its making to its end, active or not, so that the battle's screen can keep
    /// clear of them without searching the scene.
    int rosterSlot = -1;
};

/// A building's two slots, of which one at most is shown.
class BuildSlotContainer final : public engine::Component {
public:
    explicit BuildSlotContainer(int unitId) : unitId(unitId) {}

    void SetBuilding(const BuildingPtr& record, const std::function<void(bool)>& onSeekHero);
    /// Shows the slot that applies, a frame later, when an upgrade under way has settled.
    void SetActive();
    void SetDeActive();
    /// Whether the hero can use them; what is seen does not change.
    void SetColliders(bool on);
    /// The slot to point at, which this shows if it is the plot.
    engine::Object& GetCurrentBuild();

    engine::Ref<BuildSlot> slotDefault;
    engine::Ref<BuildSlot> slotForLevel;

private:
    void OnAttach() override;
    engine::Task<> Refresh();

    const int unitId;
};

} // namespace duskhold
