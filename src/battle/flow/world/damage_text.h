/// A number or a word that pops up over a unit, rises and goes back to its pool.
#pragma once

#include "battle/core/damage.h"
#include "engine/scene/component.h"

namespace engine {
class WorldText;
}

namespace duskhold {

class DmgTextController final : public engine::Component {
public:
    void InitData(float damage, HealChangeTypes kind);
    void InitData(std::string_view words, HealChangeTypes kind);
    static engine::Color GetColor(HealChangeTypes kind);

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    /// A text goes back to its pool after its life span of game time, unless it went back sooner.
    engine::Task<> HideLater();
    void Show(std::string_view words, HealChangeTypes kind, float rise);

    engine::Ref<engine::WorldText> text;
};

} // namespace duskhold
