/*
 * Runs the relics of an adventure battle and the buying and counting of those held. `RelicBattle`
 * fills the prepared list when it is created and clears both lists when it is destroyed. A use
 * goes from `UseOne` to `ExecuteRelic`, which makes a new object, puts it in the active list and
 * lets it act; the object calls `Remove` on itself when it is done. Uses lower the count in memory
 * only, and a shared flag tells `SaveRelicNumber` at the next won wave or defeat that there is
 * something to write.
 */
#include "meta/adventure/relics.h"

#include <algorithm>
#include <limits>

#include "battle/allies/troops/troop.h"
#include "battle/core/battle_manager.h"
#include "battle/core/damage.h"
#include "battle/core/effects/effect.h"
#include "battle/core/hits/auto_disable.h"
#include "battle/core/units/unit_events.h"
#include "battle/flow/battle_events.h"
#include "core/data/paths.h"
#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "core/objects/pool_service.h"
#include "core/text/format.h"
#include "core/text/localization.h"
#include "core/util/chance.h"
#include "engine/base/enum.h"
#include "engine/base/log.h"
#include "engine/draw/effect_view.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "meta/adventure/adventure_service.h"
#include "meta/adventure/player_adventure_mode.h"
#include "ui/windows/ui_loader.h"

namespace duskhold {
namespace {

std::vector<std::unique_ptr<RelicBase>>& Prepared() {
    // The list is never freed, so no relic is destroyed during the teardown of statics at the
    // program's exit.
    static auto* list = new std::vector<std::unique_ptr<RelicBase>>;
    return *list;
}

std::vector<std::unique_ptr<RelicBase>>& Active() {
    static auto* list = new std::vector<std::unique_ptr<RelicBase>>;
    return *list;
}

// `InitData` spawns by this path and `RegisterRelicTemplates` registers under it, so both must
// build it here. FireSeal, number 2, gives "GamePlay/Adventure/Relic/relic_2".
std::string VisualPath(RelicType type) {
    return Format("GamePlay/Adventure/Relic/relic_{0}", static_cast<int>(type));
}

/// The look of a relic's visual, a recipe of the effects.
std::string VisualLook(RelicType type) {
    return Format("relic_{0}", static_cast<int>(type));
}

std::unique_ptr<RelicBase> Make(const RelicConfig& row) {
    std::unique_ptr<RelicBase> relic = RelicFactory().Get(row.relicType);
    if (!relic)
        engine::Log::Error("Relic " + engine::EnumName(row.relicType) + " null");
    return relic;
}

} // namespace

// The base.

void RelicBase::InitData(const RelicConfig& row) {
    // The row comes first and `OnInit` last, because `OnInit` may read the values: the drum takes
    // its stun time from `config.a` there. `type` is already set by the constructor.
    config = row;
    visualPath = VisualPath(type);
    InitEvent();
    AddSource();
    OnInit();
}

void RelicBase::Remove() {
    // The flag is raised before the rest runs, so a call that comes back here during `Leave` or
    // `OnRemove` returns at once.
    if (std::exchange(removed, true))
        return;
    Leave();
    OnRemove();
}

std::string RelicBase::GetIconPath() const {
    return PathOf(PathResourceUtils::iconRelics, static_cast<int>(type));
}

std::string RelicBase::GetLocalizeName() const {
    return RelicAdventureService::GetNameLocalize(config.id);
}

std::string RelicBase::GetLocalizeDes() const {
    return RelicAdventureService::GetDesLocalize(config.id);
}

void RelicBase::SpawnVisual(engine::Vec2 position) const {
    PoolService::Spawn<AutoDisable>(visualPath, {.position = position});
}

engine::Vec2 RelicBase::HeroPosition() {
    const UnitPtr& hero = BattleManager::MainHero();
    return hero && hero->HasObject() ? hero->Position() : engine::Vec2{};
}

// The drum.

void Relic1::OnInit() {
    if (!stun)
        stun = EffectFactory::Get(EffectID::Stun);
    // The stun is made once and only its duration is set here, so every enemy gets this same
    // object in `OnExecute`.
    stun->SetDuration(StunDuration(), this);
}

void Relic1::OnExecute() {
    SpawnVisual(HeroPosition());
    // The loop walks a copy, so an enemy leaving the field's list while effects are added cannot
    // break the iteration.
    for (const CharacterPtr& enemy : std::vector(BattleManager::EnemyList()))
        EffectInGameService::AddEffect(stun, enemy);
    Remove();
}

// The seal.

void Relic2::OnExecute() {
    SpawnVisual(HeroPosition());
    for (const CharacterPtr& enemy : std::vector(BattleManager::EnemyList())) {
        // Unlike the stun, each enemy needs its own effect, since the strength depends on its
        // health: with `a` 0.05, an enemy of 200 burns for 10 a second and one of 1000 for 50.
        const EffectPtr burning = EffectFactory::Get(EffectID::Burning);
        burning->SetData(RPGStatType::None, RPGStatModType::BaseAdd, config.a * enemy->MaxHealth(), config.b, this);
        EffectInGameService::AddEffect(burning, enemy);
    }
    Remove();
}

// The flag.

void Relic3::OnExecute() {
    const UnitPtr hero = BattleManager::MainHero();
    // Parented to the hero, the look moves along with him; without a hero on the field it appears
    // at the origin.
    if (hero && hero->HasObject())
        PoolService::Spawn<AutoDisable>(visualPath, {.parent = &hero->UnitTransform()});
    else
        SpawnVisual({});
    const ModifierPtr attack = U::GetRpgStatModifier(RPGStatModType::BasePercent, config.a, this);
    const ModifierPtr health = U::GetRpgStatModifier(RPGStatModType::BasePercent, config.b, this);
    UnitList units;
    if (hero)
        units.push_back(hero);
    std::ranges::copy(BattleManager::AllyList(), std::back_inserter(units));
    for (const UnitPtr& unit : units) {
        BattleManager::BonusStats(unit, RPGStatType::Attack, attack, config.c, true);
        BattleManager::BonusStats(unit, RPGStatType::Health, health, config.c, true);
    }
    // The relic ends at once although the bonus runs on: `BonusStats` was given the duration `c`,
    // so no object has to wait for it.
    Remove();
}

// The clone.

void Relic4::OnExecute() {
    // Set before the routine starts, so a night that ends during its one-frame wait removes this
    // relic instead of treating it as a prepared one.
    executed = true;
    engine::Run(this, CallClone());
}

engine::Task<> Relic4::CallClone() {
    // Taken before the wait, so the look and the clone share one place even if the hero moves in
    // between.
    const engine::Vec2 centre = HeroPosition();
    SpawnVisual(centre);
    co_await engine::WaitFrames(1);
    // The night or the battle may have ended during the wait; a clone called now would have no
    // relic left to end it.
    if (IsRemoved())
        co_return;
    const UnitPtr hero = BattleManager::MainHero();
    // The double is the hero's: without one there is nobody to copy.
    if (!hero) {
        Remove();
        co_return;
    }
    ally = std::dynamic_pointer_cast<TroopsDataContainer>(
        BattleManager::SpawnAlly(CloneId, U::GetRandomPositionAroundTarget(centre, 0.5f)));
    // Null both when nothing was spawned and when the spawned unit is not a `TroopsDataContainer`.
    if (!ally) {
        engine::Log::Error(Format("Relic {0}: no troop {1}", engine::EnumName(type), CloneId));
        Remove();
        co_return;
    }
    // With a hero of 800 health and `a` at 0.5, the clone's base health is 400.
    ally->OverrideStatBase(RPGStatType::Health, hero->GetStat(RPGStatType::Health) * config.a);
    // A double that falls before its time ends its relic as it falls, not once its body has gone.
    ally->Observer().Listen(UnitEventName::Common::Die, &cloneListening, [this] { Remove(); });
    // The handle is kept so that `Forget` can stop the timer when the relic ends before `b`
    // seconds are over.
    thread = ThreadService::TimerInBattle(config.b, "Relic4")
                 .Subscribe([this] { OnFinish(); })
                 .AddTo(&ally->GetUnit(), [this] { Remove(); });
    thread.Start();
}

void Relic4::OnFinish() {
    // The fatal blow fires the Die listener, which calls `Remove` and so clears `ally` in the
    // middle of this call; the local copy keeps the clone alive until it returns. The `Remove`
    // below then does nothing, but still ends the relic when the clone had no object left.
    if (const std::shared_ptr<TroopsDataContainer> clone = ally; clone && clone->HasObject())
        clone->HealthChange(-std::numeric_limits<float>::max(), false);
    Remove();
}

void Relic4::OnRemove() {
    Forget();
}

void Relic4::OnFinishNight() {
    // A clone's relic ends with its night, source and listeners too; the prepared ones have none and stay.
    if (executed)
        Remove();
    else
        Forget();
}

void Relic4::Forget() {
    cloneListening.Renew();
    ally = nullptr;
    thread.Dispose();
}

void RelicBattle::OnCreate() {
    RelicAdventureService::Init();
    // `SubRelicNumber` does not save, so the counts lowered during a wave are written at these two
    // events.
    BattleBus().Listen(Battle::WinWave, this, [] { AdventureService::SaveRelicNumber(); });
    BattleBus().Listen(Battle::Lose, this, [] { AdventureService::SaveRelicNumber(); });
}

void RelicBattle::OnDestroy() {
    RelicAdventureService::OnDestroy();
}

const RelicAdventureFactory& RelicFactory() {
    using Relics = RelicAdventureFactory;
    // A new kind needs an entry here and another in the list of `RegisterRelicTemplates`, which
    // provides its look.
    static const Relics relics("RelicBase", {
                                                Relics::Of<Relic1>(RelicType::AncientDrum),
                                                Relics::Of<Relic2>(RelicType::FireSeal),
                                                Relics::Of<Relic3>(RelicType::JusticeFlag),
                                                Relics::Of<Relic4>(RelicType::KingClone),
                                            });
    return relics;
}

namespace RelicAdventureService {

const std::vector<std::unique_ptr<RelicBase>>& relicList() {
    return Prepared();
}

const std::vector<std::unique_ptr<RelicBase>>& activeRelics() {
    return Active();
}

void Init() {
    SetUseRelic(false);
    // Clears what an earlier battle may have left, so that no row is listed twice.
    OnDestroy();
    for (const RelicConfig& row : GetAllRelicConfig()) {
        std::unique_ptr<RelicBase> relic = Make(row);
        if (!relic)
            continue;
        relic->InitData(row);
        Prepared().push_back(std::move(relic));
    }
}

void OnDestroy() {
    SetUseRelic(false);
    for (const std::unique_ptr<RelicBase>& relic : Prepared())
        relic->Remove();
    Prepared().clear();
    // The active list is swapped for an empty one first, so nothing that `Remove` sets off can
    // change the list being walked. The relics are destroyed when the loop ends.
    for (const std::unique_ptr<RelicBase>& relic : std::exchange(Active(), {}))
        relic->Remove();
}

void ExecuteRelic(int id) {
    const RelicConfig& row = GetRelicConfig(id);
    std::unique_ptr<RelicBase> relic = Make(row);
    if (!relic)
        return;
    relic->InitData(row);
    RelicBase& used = *relic;
    // The list owns the relic before it acts, so one that lasts is already kept when its routine
    // starts. `used` stays valid, as the push moves the pointer and not the relic.
    Active().push_back(std::move(relic));
    // `Remove` only marks a relic, since it may run inside the relic's own timer or listener. The
    // object goes in the sweep below, or in `OnDestroy`.
    used.Execute();
    // Those whose use is over, this one among them unless it lasts.
    std::erase_if(Active(), [](const std::unique_ptr<RelicBase>& relic) { return relic->IsRemoved(); });
}

bool UseOne(int id) {
    if (!BattleManager::IsNight())
        return false;
    if (AdventureService::GetRelicNumber(id) < 1) {
        UILoader::ShowNotification(Localization::Get("common", "not_enough"));
        return false;
    }
    // Marks the lowered count as unsaved; without it `SaveRelicNumber` would skip the write.
    SetUseRelic(true);
    BattleBus().Emit(UseRelicEvent, id);
    AdventureService::SubRelicNumber(id, 1);
    ExecuteRelic(id);
    return true;
}

void RegisterRelicTemplates() {
    for (const RelicType type :
         {RelicType::AncientDrum, RelicType::FireSeal, RelicType::JusticeFlag, RelicType::KingClone}) {
        engine::Templates::Register(VisualPath(type), [type](engine::Object& object) {
            const auto& view = object.Add<engine::EffectView>(VisualLook(type), engine::TimeBase::Game);
            // A looping look has no end to wait for, so it gets 0 in place of its duration.
            object.Add<AutoDisable>(view.Loops() ? 0 : view.Duration());
        });
    }
}

} // namespace RelicAdventureService

// The relics held, in the player's adventure record.
namespace AdventureService {

int GetRelicNumber(int id) {
    return DataPlayer::GetModule<PlayerAdventureMode>().GetRelicNumber(id);
}

void SubRelicNumber(int id, int number) {
    DataPlayer::GetModule<PlayerAdventureMode>().SubRelicNumber(id, number);
}

Resource GetRelicGemPrice(int relicId) {
    return Resource::Money(MoneyType::Gem, RelicAdventureService::GetRelicConfig(relicId).gemPrice);
}

bool BuyRelic(int relicId) {
    // Checked first because the price lookup falls back to the last row, which would charge for an
    // id that does not exist.
    if (!RelicAdventureService::FindRelicConfig(relicId))
        return false;
    const Resource price = GetRelicGemPrice(relicId);
    if (!MoneyService::IsEnoughMoney(price, Shortfall::Tell))
        return false;
    DataPlayer::GetModule<PlayerAdventureMode>().AddAdventureRelic(relicId, 1);
    MoneyService::SubOne(price, "buy_relic", std::to_string(relicId));
    // Sent after both the count and the gems have changed, so a listener that reads them gets the
    // new values.
    AppBus().Emit(BoughtRelic);
    return true;
}

void AddRelic(int relicId, int number) {
    DataPlayer::GetModule<PlayerAdventureMode>().AddAdventureRelic(relicId, number);
    AppBus().Emit(BoughtRelic);
}

void SaveRelicNumber() {
    if (!RelicAdventureService::UseRelic())
        return;
    RelicAdventureService::SetUseRelic(false);
    DataPlayer::GetModule<PlayerAdventureMode>().Save();
}

} // namespace AdventureService
} // namespace duskhold
