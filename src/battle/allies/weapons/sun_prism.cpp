#include "battle/allies/weapons/sun_prism.h"
#include "battle/allies/weapons/weapon_events.h"
#include "battle/allies/weapons/weapon_kinds.h"
#include "battle/core/battle_manager.h"
#include "battle/core/hits/battle_component.h"
#include "battle/core/hits/movers.h"
#include "battle/flow/stage/night_and_day_manager.h"
#include "core/events/events.h"

namespace duskhold::UnitEventName::PerkEvent {

inline constexpr engine::Event<PerkDataDelivery> Perk1009Active = "Perk1009Active";

} // namespace duskhold::UnitEventName::PerkEvent

namespace duskhold {
namespace {

using namespace UnitEventName;

/// Overcharges the beam. Values: the damage it adds as a fraction, duration, cooldown.
class WeaponActive1009 final : public ActiveWeaponBase {
public:
    WeaponActive1009() : ActiveWeaponBase(DamageType::RangedDamage) {}

private:
    void OnInitData() override {
        cooldown = cActive;
        engine::Run(this, Announce());
    }

    /// To the passive, and to the perks, which are made in the same frame.
    engine::Task<> Announce() {
        co_await engine::WaitFrames(1);
        unit->Observer().Emit(PerkEvent::Perk1009Active, PerkDataDelivery{.a = aActive, .templateKey = templateKey});
    }

    void OnActive() override { StartDuration(bActive); }
};

/// A beam that holds its target and burns it ten times a second; the carrier's swings only light it. Values: each
/// tick's share of the attack.
class WeaponPassive1009 final : public PassiveWeaponBase {
public:
    WeaponPassive1009() : PassiveWeaponBase(DamageType::RangedDamage) {}

    void Passive() override {
        if (UpdateTarget())
            DrawBeam();
        else
            ResetBeam();
    }

private:
    static constexpr float TickSeconds = 0.1f;

    void OnInitData() override {
        ListenBattle(Battle::StartNight, [this] { StartBeam(); });
        ListenUnit(PerkEvent::Perk1009Active, [this](const PerkDataDelivery& skill) {
            bonusDamagePercent = skill.a;
            activeTemplateKey = skill.templateKey;
        });
        // A carrier who is summoned during the night has missed its start.
        if (BattleManager::IsNight())
            StartBeam();
    }

    void StartBeam() {
        beamThread = ThreadService::Interval(TickSeconds, engine::TimeBase::Game, "WeaponPassive1009")
                         .Subscribe([this] { Tick(); })
                         .Start();
    }

    void Tick() {
        if (!beam)
            return;
        if (unit->IsDie())
            cacheTarget = nullptr;
        if (unit->IsDie() || !UpdateTarget())
            return ResetBeam();
        Anchor();
        Hit(isInDurationActive ? aPassive * (1 + bonusDamagePercent) : aPassive)(UnitPtr(cacheTarget));
    }

    /// Stays on its target while that is alive and in reach. Answers whether it has one.
    bool UpdateTarget() {
        if (!cacheTarget || cacheTarget->IsDie()) {
            cacheTarget = unit->GetTargetToAttack();
        } else {
            const UnitList inReach = unit->GetDetectTargetToAttackList(std::numeric_limits<int>::max());
            if (std::ranges::count(inReach, cacheTarget) == 0)
                cacheTarget = inReach.empty() ? nullptr : inReach.front();
        }
        return cacheTarget != nullptr;
    }

    void DrawBeam() {
        const std::string& look = isInDurationActive && !activeTemplateKey.empty() ? activeTemplateKey : templateKey;
        // One that is already lit stays, or it would blink at every swing.
        if (!beam || look != beamLook) {
            PutAway(beam);
            beamLook = look;
            beam = Spawn(look, Point(UnitView::PassivePoint).Position(), {});
        }
        Anchor();
    }

    void Anchor() const {
        if (const auto ray = beam.As<LightingComponent>())
            ray->SetPos(Point(UnitView::PassivePoint), U::AimPoint(*cacheTarget));
    }

    void ResetBeam() {
        PutAway(beam);
        unit->Observer().Emit(PerkEvent::Perk1009StopPassive);
    }

    void OnCastSkillSuccess() override {
        if (cacheTarget && !cacheTarget->IsDie())
            DrawBeam();
    }

    void OnDurationFinish() override { Passive(); }

    void OnFinishNight() override {
        beamThread.Dispose();
        ResetBeam();
    }

    void OnRemove() override {
        beamThread.Dispose();
        cacheTarget = nullptr;
        PutAway(beam);
    }

    UnitPtr cacheTarget;
    float bonusDamagePercent = 0;
    std::string activeTemplateKey;
    ProgressThread beamThread;
    engine::Ref<BattleComponent> beam;
    std::string beamLook;
};

} // namespace

WeaponParts Weapons::SunPrism() {
    return Make<WeaponActive1009, WeaponPassive1009>();
}

} // namespace duskhold
