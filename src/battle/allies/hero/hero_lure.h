/// The hero's call to arms. While it is on, the troops that he rides past follow the lure point, which moves with him;
/// when it ends they gather where he left it.
#pragma once

#include "battle/buildings/traits/trait.h"
#include "battle/core/characters/character_part.h"
#include "engine/base/event.h"
#include "engine/physics/collider.h"

namespace duskhold {

class HeroLure final : public CharacterPart, private engine::TriggerListener {
private:
    void OnAttach() override;
    void OnInit() override;
    void OnRemoveUnit() override { ResetAllLure(); }
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider&) override { RecheckList(); }

    void StartCommanderTrait(const CommanderDelivery& delivery);
    void OnEnableLure();
    void OnDisableLure();
    void AddLure(const UnitPtr& troop);
    void RecheckList();
    void ResetAllLure();

    /// The circle and its picture, active while the lure is on.
    engine::Ref<engine::Object> area;
    /// In the order they were caught.
    UnitList lureList;
    /// What the commander trait gives those who follow; null without it.
    ModifierPtr commanderSpeed;
};

} // namespace duskhold

namespace duskhold::UnitEventName::TroopEvent {

inline constexpr engine::Event<> EndLure = "EndLure";
/// With the hero that the troop follows.
inline constexpr engine::Event<UnitPtr> OnLure = "OnLure";

} // namespace duskhold::UnitEventName::TroopEvent
