/// The scarecrow: a shooter that stands beside its windmill, and falls with it. It neither walks nor recovers.
#pragma once

#include "battle/allies/troops/troop.h"

namespace duskhold {

class ScareRow final : public Troop {
public:
    using Troop::Troop;

    CharacterPtr CreateRecord() override;
};

class ScareRowDataContainer final : public CharacterDataContainer {
public:
    using CharacterDataContainer::CharacterDataContainer;

    /// Begins its life, once the record is shared.
    void Init();
    /// Shows nothing and announces only its death.
    void HealthChange(float health, bool isShowVfx = false) override;
    void ResetAll() override;
    DamageType GetDamageType() const override { return DamageType::MeleeDamage; }

private:
    void OnDie();

    engine::Ref<Unit> windmill;
};

} // namespace duskhold
