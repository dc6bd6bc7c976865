/// The two range circles on the ground: a tower's, while the picker shows one of its options, and at night the hero's.
#pragma once

#include "core/objects/singleton.h"

namespace duskhold {

/// A circle's scale is its radius.
class PreviewRangeManager final : public SingletonBehaviour<PreviewRangeManager, Lasts::Scene> {
public:
    /// With `isScale` it pops in.
    void SetTowerPreview(engine::Vec2 position, bool isEnable, float scale = 0, bool isScale = true);
    /// Never by day. A circle that is already shown keeps its size.
    void SetHeroPreview(bool isEnable, float scale = 0);

private:
    void OnAttach() override;
    void SetNight(bool night);

    engine::Ref<engine::Object> range;
    engine::Ref<engine::Object> previewRangeHero;
    bool isNight = false;
};

/// On the hero: puts his circle up while his mover says that he roams.
class HeroRangeView final : public engine::Component {
private:
    void OnUpdate() override;
};

} // namespace duskhold
