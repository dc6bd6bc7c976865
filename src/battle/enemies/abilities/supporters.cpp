#include "battle/enemies/abilities/supporters.h"

#include "battle/core/battle_manager.h"
#include "battle/core/characters/character_data_container.h"
#include "battle/core/damage.h"
#include "battle/core/hits/battle_component.h"
#include "battle/core/units/unit_events.h"
#include "battle/enemies/enemy_service.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"

namespace duskhold {

using namespace UnitEventName;

namespace {

/// A cast aura: its circle, on while the aura lasts, and the bonus that it gives to all, or to the `favoured` kind.
struct Aura {
    engine::Ref<engine::Collider> circle;
    engine::LayerMask hits = 0;
    ModifierPtr bonus;
    int favoured = 0;
};

std::vector<Aura>& Auras() {
    static auto& auras = *new std::vector<Aura>;
    return auras;
}

bool Holds(const UnitBattleInterface& enemy, const ModifierPtr& bonus) {
    const RPGAttribute* speed = enemy.Stats().GetStat(RPGStatType::MoveSpeed);
    return !speed || std::ranges::find(speed->GetStatModifiers(), bonus) != speed->GetStatModifiers().end();
}

/// The auras that give one bonus to the same enemies, so that an enemy is asked once whether it holds the bonus. Their
/// circles are in the order of their left edges, so that an enemy is measured only against those about its place.
struct Kin {
    struct Circle {
        engine::Rect bounds;
        const engine::Collider* collider;
    };
    ModifierPtr bonus;
    int favoured = 0;
    engine::LayerMask hits = 0;
    std::vector<Circle> circles;
    float widest = 0;

    bool Touches(const engine::Collider& body) const {
        // A hair wider than the shapes, so that the boxes pass over no pair that the exact test would find.
        const engine::Rect around = body.WorldShape().Bounds().Grown(0.01f);
        auto circle =
            std::ranges::lower_bound(circles, around.x - widest, {}, [](const Circle& each) { return each.bounds.x; });
        for (; circle != circles.end() && circle->bounds.x <= around.x + around.width; ++circle)
            if (circle->bounds.Overlaps(around) && circle->collider->IsTouching(body))
                return true;
        return false;
    }
};

/// What the collision pass would have told each aura: whoever on its layers, alive, it now overlaps. The bonus is for
/// good and given once, so an enemy that holds it is passed over, and only the others are measured against the auras.
void HastenThoseInAuras() {
    std::vector<Aura>& auras = Auras();
    std::erase_if(auras, [](const Aura& aura) { return !aura.circle || !aura.circle->IsRunning(); });
    if (auras.empty())
        return;
    static auto& kins = *new std::vector<Kin>;
    kins.clear();
    for (const Aura& aura : auras) {
        auto kin = std::ranges::find_if(kins, [&](const Kin& each) {
            return each.bonus == aura.bonus && each.favoured == aura.favoured && each.hits == aura.hits;
        });
        if (kin == kins.end())
            kin = kins.insert(kins.end(), {aura.bonus, aura.favoured, aura.hits, {}});
        const engine::Rect bounds = aura.circle->WorldShape().Bounds().Grown(0.01f);
        kin->circles.push_back({bounds, aura.circle.Get()});
        kin->widest = std::max(kin->widest, bounds.width);
    }
    for (Kin& kin : kins)
        std::ranges::sort(kin.circles, {}, [](const Kin::Circle& each) { return each.bounds.x; });
    for (const CharacterPtr& enemy : BattleManager::EnemyList()) {
        if (enemy->IsDie() || !enemy->HasObject())
            continue;
        // Most of a crowd already holds every bonus about, so its body is looked up only for one that it lacks.
        const engine::Object& owner = enemy->GetUnit().Owner();
        const engine::LayerMask layer = engine::MaskOf(owner.Layer());
        engine::Ref<engine::Collider> body;
        for (const Kin& kin : kins) {
            if ((kin.hits & layer) == 0 || (kin.favoured != 0 && enemy->UnitId() != kin.favoured) ||
                Holds(*enemy, kin.bonus))
                continue;
            if (!body && !(body = owner.Get<engine::Collider>()))
                break;
            if (!body->IsRunning())
                break;
            if (kin.Touches(*body))
                BattleManager::BonusStats(enemy, RPGStatType::MoveSpeed, kin.bonus);
        }
    }
}

} // namespace

void SpeedAuraAbility::CastAura(float radius, float percentMoveSpeed, int favoured) {
    Cast(1);
    const ModifierPtr bonus = EnemyService::AuraModifier(unit->UnitId(), percentMoveSpeed);
    vfx = BattleExtension::Spawn(templates.effect, Position(), {.radius = radius});
    if (vfx) {
        vfx->RideOn(Point(UnitView::EffectLeg));
        if (const engine::Ref<engine::Collider> circle = vfx->Owner().Get<engine::Collider>()) {
            Auras().push_back({circle, vfx->Hits(), bonus, favoured});
            circle->Report({}, 0);
        }
    }
    BattleManager::BonusStats(unit, RPGStatType::MoveSpeed, bonus);
}

void SpeedAuraAbility::OnPhysicsStep() {
    static std::int64_t lastFrame = -1;
    if (std::exchange(lastFrame, engine::Time::Frame()) != engine::Time::Frame())
        HastenThoseInAuras();
}

void SpeedAuraAbility::OnRemoveUnit() {
    if (vfx)
        vfx->SwitchOff();
}

void Enemy17003Ability::OnInit() {
    SpeedAuraAbility::OnInit();
    RunBound(Charge());
}

engine::Task<> Enemy17003Ability::Charge() {
    co_await engine::WaitGameSeconds(Config().a);
    if (IsDead())
        co_return;
    unit->Observer().Emit(EnemyEvent::Ability17003StartActive);
    CastAura(Config().b, Config().c, EnemyId());
}

void Enemy17003Ability::OnAttack() {
    Strike(templates.attack);
    unit->Observer().Emit(EnemyEvent::Ability17003EndActive);
}

void Enemy19003Ability::OnInit() {
    SpeedAuraAbility::OnInit();
    RunBound(StartDrumming());
}

engine::Task<> Enemy19003Ability::StartDrumming() {
    co_await engine::WaitGameSeconds(2);
    if (!IsDead() && BattleManager::IsNight())
        CastAura(Config().a, Config().b, 0);
}

void Enemy19002Ability::OnInit() {
    EnemyMeleeAbility::OnInit();
    RunBound(Healing());
}

engine::Task<> Enemy19002Ability::Healing() {
    while (true) {
        co_await engine::WaitGameSeconds(2);
        const std::vector<CharacterPtr>& enemies = BattleManager::EnemyList();
        const auto patient = std::ranges::min_element(enemies, {}, &UnitBattleInterface::HealthFraction);
        if (patient == enemies.end())
            continue;
        const auto heal = [amount = Config().a * unit->GetStat(RPGStatType::Attack)](const UnitPtr& other) {
            other->HealthChange(amount, true);
        };
        BattleExtension::Spawn(templates.effect, (*patient)->Position(), {.OnTriggerAction = heal});
    }
}

} // namespace duskhold
