// The perks of the artifacts that strike random enemies from the sky: lightning and meteors.
#include "meta/perks/artifact_strike_perks.h"
#include "battle/core/battle_manager.h"
#include "battle/core/characters/character_data_container.h"
#include "battle/core/effects/effect.h"
#include "battle/core/hits/movers.h"
#include "core/objects/pool_service.h"
#include "core/time/delay_service.h"
#include "core/time/thread_service.h"
#include "core/util/chance.h"
#include "engine/base/random.h"
#include "engine/draw/camera.h"
#include "engine/scene/scene.h"
#include "meta/perks/perk_announcements.h"
#include "meta/perks/perk_helpers.h"
#include "meta/perks/perk_lists.h"

namespace duskhold {
namespace {

using namespace UnitEventName;
using Hit = DamagePtr;

using PerkHelpers::Feet, PerkHelpers::IsAlive;

/// A random enemy of the battle, or null.
UnitPtr AnyEnemy() {
    const auto& enemies = BattleManager::EnemyList();
    // The draw below needs at least one enemy: an empty list would leave no valid index, so
    // callers get null instead and must test for it.
    if (enemies.empty())
        return nullptr;
    return enemies[engine::Random().Range(0, static_cast<int>(enemies.size()))];
}

// 2006: lightning on a random enemy at intervals by night, a stun for the struck, and with the Divine tier now and
// then several bolts in a row.

class PerkRare2006 final : public PerkRareLogic {
    float Interval() const { return a; }
    float MeleeDamageValue() const { return b; }

    // The three Divine values come by event and stay zero until then, so without that tier Strike
    // keeps to a single bolt.
    void OnInit() override {
        ListenUnit(PerkEvent::Perk2006DivineActive, [this](const PerkDataDelivery& divine) {
            chanceSummonThreeBoltLightning = divine.a;
            // Cuts the fraction off: 2.5 gives two bolts here, while the meteor loop below makes
            // three of the same value.
            numberBoltLightning = engine::Truncate(divine.b);
            delaySummon = divine.c;
        });
    }
    void OnStartNight() override {
        thread = ThreadService::IntervalInBattle(Interval()).Subscribe(Guard([this] { Run(Strike()); })).Start();
    }
    // The chance is drawn once per interval for the whole volley, not for each bolt. Each bolt is
    // a task of its own that picks its own enemy, so a volley may strike the same enemy more than
    // once.
    engine::Task<> Strike() {
        int count = 1;
        if (chanceSummonThreeBoltLightning > 0 && U::IsTrigger(chanceSummonThreeBoltLightning))
            count = numberBoltLightning;
        for (int bolt = 0; bolt < count; ++bolt) {
            Run(SummonBoltLightning());
            co_await engine::WaitRealSeconds(U::Seconds(U::ToMiliseconds(delaySummon)));
        }
    }
    engine::Task<> SummonBoltLightning() {
        const UnitPtr target = AnyEnemy();
        if (!target)
            co_return;
        co_await engine::WaitFrames(1);
        // Its object may be another enemy by now.
        if (!IsAlive(target))
            co_return;
        SpawnTemplate(target->Position(), {});
        DealRaw(target, LastAttack(), MeleeDamageValue());
        // Sent after the damage, and only for a bolt that found its enemy still alive, so the stun
        // of the Unique tier comes after the hit.
        Bus().Emit(PerkEvent::Perk2006RareActive, target);
    }
    void OnFinishNight() override { thread.Dispose(); }
    // Needed beside OnFinishNight for a perk that is taken away while its night timer still runs.
    void OnRemove() override { thread.Dispose(); }

    float chanceSummonThreeBoltLightning = 0;
    int numberBoltLightning = 0;
    float delaySummon = 0;
    ProgressThread thread;
};

// Does nothing by itself: it waits for the event that the Rare tier sends for each struck enemy.
// One stun object, its duration set once at the start, serves every enemy.
class PerkUnique2006 final : public PerkUniqueLogic {
    void OnInit() override {
        stun = EffectFactory::Get(EffectID::Stun);
        stun->SetDuration(a, this);
        ListenUnit(PerkEvent::Perk2006RareActive,
                   [this](const UnitPtr& struck) { EffectInGameService::AddEffect(stun, struck); });
    }

    EffectPtr stun;
};

// 2012: meteors on random enemies by night, a slowing and burning zone where each lands, and now and then a volley
// with the Divine tier.

class PerkRare2012 final : public PerkRareLogic {
    float Interval() const { return a; }
    float AttackPercent() const { return b; }
    float Radius() const { return c; }
    float Speed() const { return d; }

    void OnInit() override {
        ListenUnit(PerkEvent::Perk2012DivineActive, [this](const PerkDataDelivery& divine) {
            chanceDivine = divine.a;
            numberDivine = divine.b;
            delay = divine.c;
        });
    }
    void OnStartNight() override {
        thread =
            ThreadService::IntervalInBattle(Interval()).Subscribe(Guard([this] { Run(CalculateSpawn()); })).Start();
    }
    // One draw decides between a single meteor and a volley. In a volley numberDivine counts all
    // the meteors, not extra ones on top of the first.
    engine::Task<> CalculateSpawn() {
        if (!U::IsTrigger(chanceDivine)) {
            CreateMeteor();
            co_return;
        }
        // A volley of 2.5 is three meteors.
        for (int i = 0; numberDivine > static_cast<float>(i); ++i) {
            CreateMeteor();
            co_await engine::WaitRealSeconds(U::Seconds(U::ToMiliseconds(delay)));
        }
    }
    // The enemy only supplies a place: the landing point is fixed at launch, so one that walks on
    // may escape. The damage goes to whichever unit the meteor's trigger reports, at the attack
    // value of that moment.
    void CreateMeteor() {
        const UnitPtr target = AnyEnemy();
        if (!target)
            return;
        const engine::Vec2 landing = target->Position();
        // From half a screen beyond the view's top left corner, so that it sweeps across the field on its way.
        const engine::Ref<engine::Camera> camera = engine::Camera::Main();
        // Without a main camera the meteor starts from the default vector; it still flies and
        // lands.
        const engine::Vec2 start = camera ? camera->ViewportToWorld({-0.5f, 1}) : engine::Vec2{};
        const engine::Ref<BattleComponent> meteor = SpawnTemplate(
            start,
            {.target = &Point(UnitView::EffectLeg),
             .OnTriggerAction = Guard([this](const UnitPtr& hit) { DealRaw(hit, LastAttack() * AttackPercent()); }),
             .radius = Radius()});
        if (!meteor)
            return;
        // The landing is announced even if the meteor's own component has gone meanwhile; only the
        // switching off needs it, hence the second test.
        MoveToPosition::Execute(meteor->Owner(), landing, Speed(), Guard([this, meteor, landing] {
                                    Bus().Emit(PerkEvent::Perk2012RareActive, landing);
                                    if (meteor)
                                        meteor->SwitchOff();
                                }),
                                {}, true, 0);
    }
    void OnFinishNight() override { thread.Dispose(); }
    void OnRemove() override { thread.Dispose(); }

    float chanceDivine = 0;
    float numberDivine = 0;
    float delay = 0;
    ProgressThread thread;
};

// Lays a zone at each landing that the Rare tier reports. All zones share one list of units and
// one timer, so a unit that stands where two zones overlap is listed once and burns once per tick.
class PerkUnique2012 final : public PerkUniqueLogic {
    float AttackPercent() const { return a; }
    float Interval() const { return b; }
    float SlowPercent() const { return c; }
    float Radius() const { return d; }
    float Duration() const { return e; }

    void OnInit() override {
        slow = EffectFactory::Get(EffectID::Slow);
        // The slow is set to last as long as a zone does; OnEndTrigger takes it off sooner from a
        // unit that steps out.
        slow->SetData(RPGStatType::Slow, RPGStatModType::BasePercent, SlowPercent(), Duration(), this);
        ListenUnit(PerkEvent::Perk2012RareActive, [this](engine::Vec2 landing) { Zone(landing); });
    }
    void Zone(engine::Vec2 landing) {
        const engine::Ref<BattleComponent> zone =
            SpawnTemplate(landing, {.OnTriggerAction = Guard([this](const UnitPtr& t) { OnTrigger(t); }),
                                    .OnEndTriggerAction = Guard([this](const UnitPtr& t) { OnEndTrigger(t); }),
                                    .radius = Radius(),
                                    .existTime = Duration()});
        if (!zone)
            return;
        // A zone that ends by its own time leaves the list here; otherwise listVfx would grow with
        // every landing until the night ends.
        zone->SetActionDisable(Guard([this, zone] { std::erase(listVfx, zone); }));
        listVfx.push_back(zone);
    }
    void OnTrigger(const UnitPtr& target) {
        if (std::ranges::find(listUnit, target) != listUnit.end())
            return;
        listUnit.push_back(target);
        EffectInGameService::AddEffect(slow, target);
    }
    void OnEndTrigger(const UnitPtr& target) {
        if (std::erase(listUnit, target) > 0)
            EffectInGameService::RemoveEffect(slow, target);
    }
    void OnStartNight() override {
        thread = ThreadService::IntervalInBattle(Interval()).Subscribe(Guard([this] { DealDamage(); })).Start();
    }
    void DealDamage() {
        const float damage = LastAttack() * AttackPercent();
        // Walks a copy, because a unit that dies or leaves during the loop may be erased from
        // listUnit by OnEndTrigger. With an attack of 50 and a percent of 0.2, each unit takes 10.
        for (const UnitPtr& target : UnitList(listUnit))
            DealRaw(target, damage);
    }
    // Each list is emptied before its contents are handled. Switching a zone off can call back
    // into OnEndTrigger and the disable action, which then find nothing to erase and cannot
    // disturb the loops.
    void Dispose() {
        for (const UnitPtr& target : std::exchange(listUnit, {}))
            EffectInGameService::RemoveEffect(slow, target);
        thread.Dispose();
        for (const engine::Ref<BattleComponent>& zone : std::exchange(listVfx, {}))
            if (zone)
                zone->SwitchOff();
    }
    void OnFinishNight() override { Dispose(); }
    void OnRemove() override { Dispose(); }

    ProgressThread thread;
    UnitList listUnit;
    std::vector<engine::Ref<BattleComponent>> listVfx;
    EffectPtr slow;
};

} // namespace

// No Divine is listed, since for these artifacts that tier works through the values that the Rares
// hear by event.
PerkLists::Family PerkLists::ArtifactStrikes() {
    return {
        .rares = {Rares::Of<PerkRare2006>(2006), Rares::Of<PerkRare2012>(2012)},
        .uniques = {Uniques::Of<PerkUnique2006>(2006), Uniques::Of<PerkUnique2012>(2012)},
        .divines = {},
    };
}

} // namespace duskhold
