/// The relics at work in an adventure battle. A relic is used by night from the relic bar: it acts at once (stuns
/// every enemy, sets every enemy burning, strengthens the hero and the troops for a while, or calls a clone of the
/// hero that fights for a while) and the held count drops by one.
///
/// At the battle's start one object of each row is made and listed as a bonus source of kind `Relic`, held or not;
/// those are never used. A use makes a fresh object, which lives until its effect is over: at once for the first
/// three kinds, at the clone's end for the clone. The battle's end removes them all.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/core/stats/stat.h"
#include "battle/core/units/unit_fwd.h"
#include "battle/flow/phase_source.h"
#include "core/registry/registry.h"
#include "core/time/thread_service.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "meta/adventure/relic_config.h"

namespace engine {
class Object;
}

namespace duskhold {

class TroopsDataContainer;

class RelicBase : public PhaseSource {
public:
    /// The factory's key, set by each class.
    RelicType type = RelicType::AncientDrum;
    /// An empty row until `InitData`.
    RelicConfig config;
    /// The look on the field, "GamePlay/Adventure/Relic/relic_<type>".
    std::string visualPath;

    /// Takes the row, listens to the day and the night, joins the sources and runs `OnInit`.
    void InitData(const RelicConfig& row);
    /// Leaves the sources, stops listening and runs `OnRemove`. Once; later calls do nothing.
    void Remove();
    /// Its use is over, and it may go.
    bool IsRemoved() const { return removed; }

    std::string GetIconPath() const override;
    std::string GetLocalizeName() const override;
    std::string GetLocalizeDes() const override;
    SourceType GetSourceType() const override { return SourceType::Relic; }
    int GetRarity() const override { return 0; }

protected:
    virtual void OnRemove() {}

    /// The look at a point of the world.
    void SpawnVisual(engine::Vec2 position) const;
    /// The hero's place, or the world's origin without a hero.
    static engine::Vec2 HeroPosition();

private:
    bool removed = false;
};

/// Stuns every enemy on the field for `a` seconds. One stun serves every enemy: the effect keeps what differs from
/// one to the next, and a copy for each would stack.
class Relic1 final : public RelicBase {
public:
    Relic1() { type = RelicType::AncientDrum; }
    float StunDuration() const { return config.a; }
    const EffectPtr& Stun() const { return stun; }

private:
    void OnInit() override;
    void OnExecute() override;

    EffectPtr stun;
};

/// Sets every enemy burning for `a` of its own greatest health a second, for `b` seconds.
class Relic2 final : public RelicBase {
public:
    Relic2() { type = RelicType::FireSeal; }

private:
    void OnExecute() override;
};

/// The hero and the troops on the field gain `a` of attack and `b` of health for `c` seconds.
class Relic3 final : public RelicBase {
public:
    Relic3() { type = RelicType::JusticeFlag; }

private:
    void OnExecute() override;
};

/// Calls a clone of the hero, with `a` times the hero's health, for `b` seconds. The relic lives as long as the clone:
/// it ends when the time is up (the clone falls), when the clone falls before, at the night's end and at the battle's.
class Relic4 final : public RelicBase {
public:
    Relic4() { type = RelicType::KingClone; }
    /// The troop that the clone is.
    static constexpr int CloneId = 29999;

    const std::shared_ptr<TroopsDataContainer>& Ally() const { return ally; }

private:
    void OnExecute() override;
    void OnRemove() override;
    void OnFinishNight() override;
    engine::Task<> CallClone();
    void OnFinish();
    void Forget();

    ProgressThread thread;
    std::shared_ptr<TroopsDataContainer> ally;
    /// Owns the listener on the double's bus, which its body's next life must not inherit.
    engine::Lifetime cloneListening;
    bool executed = false;
};

/// The relics' share of an adventure battle's scene: the prepared objects from its start to its end, and the held
/// counts written when a wave is won or the battle lost.
class RelicBattle final : public engine::Component {
    void OnCreate() override;
    void OnDestroy() override;
};

using RelicAdventureFactory = FactoryGeneric<RelicType, RelicBase>;
const RelicAdventureFactory& RelicFactory();

namespace RelicAdventureService {

/// On the battle's bus when a relic is used, with its id.
inline constexpr engine::Event<int> UseRelicEvent = "UseRelic";

/// The prepared objects, one for each row.
const std::vector<std::unique_ptr<RelicBase>>& relicList();
/// The used relics whose effect is not over yet.
const std::vector<std::unique_ptr<RelicBase>>& activeRelics();

/// The battle's start: one prepared object for each row, in table order.
void Init();
/// The battle's end, and the start of `Init`: every prepared and used object removed, and the lists emptied.
void OnDestroy();
/// Uses one relic of that id now, whatever the held count.
void ExecuteRelic(int id);
/// The bar's use of a relic by night: with one held, the use is marked for saving, announced, the held count lowered
/// and the relic used. Without one the player is told. False, and nothing done, by day or without one.
bool UseOne(int id);
/// The looks of the relics on the field, under their paths.
void RegisterRelicTemplates();

} // namespace RelicAdventureService
} // namespace duskhold
