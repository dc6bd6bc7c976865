/// The scene's face of anything that fights: an enemy, a troop, the hero, a building. It carries what a pooled object
/// keeps from one life to the next: its ids, its bus, its attach points and its attributes. What belongs to one life is
/// in the battle record, `UnitBattleInterface`.
#pragma once

#include "battle/core/stats/stat_type.h"
#include "battle/core/units/unit_attribute.h"
#include "battle/core/units/unit_observer.h"
#include "core/util/ids.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace duskhold::UnitEventName::Common {

inline constexpr engine::Event<> LoadData = "LoadData";
inline constexpr engine::Event<> ResetData = "ResetData";

} // namespace duskhold::UnitEventName::Common

namespace duskhold {

enum class UnitView {
    PassivePoint,
    ActivePoint,
    CastPoint,
    Torso,
    EffectHead,
    EffectBody,
    ChattingPoint,
    EffectLeg,
    HpBarPoint
};

/// The named points of a unit's body, where effects, bubbles and shots are placed.
class UnitBindingView {
public:
    void BindingView(UnitView point, engine::Ref<engine::Object> object) { points[static_cast<int>(point)] = object; }
    /// The unit's own object for a point that is not bound.
    engine::Object& Transform(UnitView point) const {
        const engine::Ref<engine::Object>& bound = points[static_cast<int>(point)];
        return bound ? *bound : *origin;
    }

private:
    friend class Unit;

    engine::Ref<engine::Object> origin;
    std::array<engine::Ref<engine::Object>, static_cast<int>(UnitView::HpBarPoint) + 1> points;
};

class Unit : public engine::Component {
public:
    /// Its type is the id's first digit.
    explicit Unit(int unitId, DamageType damageType = DamageType::MeleeDamage,
                  std::vector<UnitAttributeType> unitAttributeType = {});

    UnitObserver& Observer() { return observer; }
    UnitBindingView& View() { return view; }

    void LoadData() { observer.Emit(UnitEventName::Common::LoadData); }
    void ResetData() { observer.Emit(UnitEventName::Common::ResetData); }

    /// Begins a new life of a troop or a scarecrow, for the registry, which does not know their classes.
    virtual CharacterPtr CreateRecord() { return nullptr; }

    const int unitId;
    UnitType unitType;
    /// Which damage stat its hits use.
    const DamageType damageType;
    const std::vector<UnitAttributeType> unitAttributeType;
    /// The battle id of its present record.
    int uniqueId = NoBattleId;
    /// The battle id of the building that sent it out.
    int uniqueBuildingSpawnId = NoBattleId;

private:
    void OnAttach() final { view.origin = Owner(); }
    void OnCreate() final;
    /// Once for the object, after its attributes are made.
    virtual void OnAwake() {}

    UnitObserver observer;
    UnitBindingView view;
    AttributeList attributeList;
};

} // namespace duskhold
