/// The health bar over a unit, with a pale trail that shrinks after each hit.
#pragma once

#include "engine/scene/component.h"

namespace engine {
class Bar;
}

namespace duskhold {

class HPBarController final : public engine::Component {
public:
    explicit HPBarController(engine::Ref<engine::Bar> bar) : bar(bar) {}

    void UpdateValue(float fraction);
    float Value() const;

private:
    void OnUpdate() override;
    void OnDisable() override;

    engine::Ref<engine::Bar> bar;
};

/// On a child of `parent` that starts hidden. Friends' bars are green, foes' red.
HPBarController& BuildHpBar(engine::Object& parent, float width, bool isFoe);

} // namespace duskhold
