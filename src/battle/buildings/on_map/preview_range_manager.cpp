/*
 * Shows and hides two circles that are made once and reused. The tower's circle is placed by its
 * caller, while the hero's hangs on the hero and follows him. Night and day events hide the circle
 * that does not belong to the time that begins. `HeroRangeView` calls in every frame, so showing
 * the hero's circle must do nothing when it is already up.
 */
#include "battle/buildings/on_map/preview_range_manager.h"

#include "battle/allies/hero/hero_move.h"
#include "battle/core/battle_manager.h"
#include "battle/core/units/unit_battle_interface.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/stage/night_and_day_manager.h"
#include "core/events/events.h"
#include "engine/anim/tween.h"
#include "engine/draw/sprites.h"

namespace duskhold {
namespace {

// The strength scales both alphas: 1 gives 0.16 and 0.85, 0.45 gives 0.072 and 0.3825. The circle
// starts hidden.
engine::Object& AddCircle(engine::Object& parent, std::string name, float strength) {
    engine::Object& circle = parent.AddChild(std::move(name));
    circle.SetActive(false);
    circle.Add<engine::Ellipse>(engine::Vec2{1, 1}, engine::Color{1, 1, 1, 0.16f * strength},
                                engine::Color{1, 1, 1, 0.85f * strength});
    return circle;
}

// Grows from nothing to a tenth over the size, then settles: a scale of 4 goes 0, 4.4, 4. Older
// tweens are killed first, or they would go on writing the scale.
void PopIn(engine::Object& circle, float scale, float growth, float settling) {
    using namespace engine::Tweens;
    KillAll(&circle);
    circle.SetLocalScale(0);
    circle.SetActive(true);
    Sequence(&circle, {Scale(circle, 1.1f * scale, engine::GameSeconds(growth)),
                       Scale(circle, scale, engine::GameSeconds(settling))});
}

} // namespace

void PreviewRangeManager::OnAttach() {
    range = AddCircle(Owner(), "tower_range", 1);
    previewRangeHero = AddCircle(Owner(), "hero_range", 0.45f);
    // The events tell only of changes, so the present state is read once here.
    isNight = BattleManager::IsNight();
    BattleBus().Listen(Battle::StartNight, this, [this] { SetNight(true); });
    BattleBus().Listen(Battle::FinishNight, this, [this] { SetNight(false); });
}

void PreviewRangeManager::SetNight(bool night) {
    isNight = night;
    (night ? range : previewRangeHero)->SetActive(false);
}

void PreviewRangeManager::SetTowerPreview(engine::Vec2 position, bool isEnable, float scale, bool isScale) {
    range->SetActive(isEnable);
    if (!isEnable)
        return;
    range->SetPosition(position);
    // A pop in that is still running would overwrite the scale set below.
    engine::Tweens::KillAll(range.Get());
    range->SetLocalScale(scale);
    if (isScale)
        PopIn(*range, scale, 0.3f, 0.05f);
}

void PreviewRangeManager::SetHeroPreview(bool isEnable, float scale) {
    const UnitPtr& hero = BattleManager::MainHero();
    if (!isNight || !isEnable || !hero) {
        previewRangeHero->SetActive(false);
    } else if (!previewRangeHero->ActiveSelf()) {
        // Reached only while the circle is off. Without that test the calls of every frame would
        // restart the pop in, and the circle would never grow.
        previewRangeHero->SetParent(hero->UnitTransform());
        previewRangeHero->SetLocalPosition({});
        PopIn(*previewRangeHero, scale, 0.1f, 0.1f);
    }
}

// Until the mover is bound and there is a main hero, the circle is left as it is. After that the
// end of roaming hides it.
void HeroRangeView::OnUpdate() {
    const engine::Ref<HeroMove> move = Owner().Get<HeroMove>();
    const UnitPtr& hero = BattleManager::MainHero();
    if (!move || !move->IsBound() || !hero)
        return;
    const bool roaming = move->IsRoaming();
    PreviewRangeManager::Instance().SetHeroPreview(roaming, roaming ? hero->GetStat(RPGStatType::AttackRange) : 0);
}

} // namespace duskhold
