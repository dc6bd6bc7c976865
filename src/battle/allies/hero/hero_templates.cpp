#include "battle/allies/hero/hero_templates.h"

#include "battle/allies/hero/hero.h"
#include "battle/allies/hero/hero_animator.h"
#include "battle/allies/hero/hero_config.h"
#include "battle/allies/hero/hero_lure.h"
#include "battle/allies/hero/hero_move.h"
#include "battle/allies/hero/hero_targeting.h"
#include "battle/allies/weapons/weapon_service_in_game.h"
#include "battle/buildings/on_map/preview_range_manager.h"
#include "battle/core/characters/character_base_view.h"
#include "engine/draw/sprites.h"
#include "engine/physics/body.h"

namespace duskhold {
namespace {

/// Narrower than his hit box, so that he slips through the gaps that look wide enough.
constexpr float BodyRadius = 0.35f;
constexpr float LanternRadius = 5;
/// World units: a little wider than the mount's shadow.
constexpr engine::Vec2 HeroMarkRadii{0.95f, 0.48f};
constexpr engine::Color HeroMarkColor = engine::Color::Rgb(0xffd34d);

class HeroView final : public CharacterBaseView {
    void FinishNight() override { HideHpBar(); }
};

/// The hero has no blow of his own: each swing is the weapon's.
class HeroAbility final : public ICharacterAbility {
    void OnInit() override { ListenUnit(UnitEventName::CharacterEvent::DoAttack, WeaponServiceInGame::OnPassive); }
};

} // namespace

void BuildHero(engine::Object& root) {
    engine::Object& body = BuildCharacterFrame(root, RiderLooks::Get().rider, GameLayers::Hero, "Hero");
    root.Add<engine::Body>(BodyRadius, engine::MaskOf(GameLayers::Building));
    root.Add<engine::Light>(LanternRadius);
    // A gold ring on the ground tells him from his troops in a crowd.
    AddGroundMark(root, "hero_mark", HeroMarkRadii, HeroMarkColor);
    body.Add<HeroAnimator>();
    root.Add<HeroView>();
    root.Add<ICharacterPhysic>();
    root.Add<HeroDetectTarget>();
    root.Add<HeroDetectToAttack>();
    root.Add<HeroMove>();
    root.Add<HeroRangeView>();
    root.Add<HeroAbility>();
    root.Add<HeroLure>();
    Hero& hero = root.Add<Hero>(HeroUnitId, DamageType::RangedDamage);
    root.AddChild("obstacle").Add<PlayerObstacle>(hero);
}

} // namespace duskhold
