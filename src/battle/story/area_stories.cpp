// The hazards that stories lay on the roads, at the places that the stage's map marks: hail that slows, burning cones
// that stun, lava that burns by night, and poison that slows and burns by night. They act on every unit that walks
// in, whichever side it is on, and stay until the battle ends.

#include <algorithm>

#include "battle/core/battle_manager.h"
#include "battle/core/damage.h"
#include "battle/core/effects/effect.h"
#include "battle/core/hits/battle_component.h"
#include "battle/core/units/unit_battle_interface.h"
#include "battle/story/story_lists.h"
#include "battle/story/story_logic.h"
#include "battle/story/story_places.h"
#include "core/text/format.h"
#include "engine/base/log.h"

namespace duskhold {
namespace {

using enum RPGStatType;

/// The scene object whose children are the hazards' places.
constexpr char AreaPlaces[] = "point_area_effect";

class AreaStory : public StoryBase {
public:
    using StoryBase::StoryBase;

protected:
    virtual void Enter(const UnitPtr& unit) = 0;
    virtual void Leave(const UnitPtr&) {}

    /// A hazard at every place of the map, each started with this story's enter and leave. The areas belong to the
    /// scene and may outlive the story.
    void PlaceAreas() {
        const std::string path = LogicTemplatePath(prefabName, theme);
        engine::Log::Info("path: " + path);
        const engine::Ref<AreaStory> self = this;
        for (const engine::Ref<StoryBaseView>& placed : StoryPlaces::StandAt(AreaPlaces, path, unit, config)) {
            const engine::Ref<StoryArea> area = placed->Owner().Get<StoryArea>();
            const engine::Vec2 point = placed->Owner().Position();
            BattleExtension::StartLogic(placed->Owner().Get<BattleComponent>(),
                                        {.OnTriggerAction =
                                             [self](const UnitPtr& inside) {
                                                 if (self)
                                                     self->Enter(inside);
                                             },
                                         .OnEndTriggerAction =
                                             [self](const UnitPtr& gone) {
                                                 if (self)
                                                     self->Leave(gone);
                                             },
                                         .OnStartLogic =
                                             [area, point] {
                                                 if (!area)
                                                     return;
                                                 area->Owner().SetPosition(point);
                                                 area->Reveal();
                                             },
                                         .isShowImpact = true});
        }
    }
};

/// Whoever is inside moves a (a negative share) faster.
class Story63 final : public AreaStory {
public:
    Story63() : AreaStory(StoryPrefabLogic::hail_storm) {}

private:
    void OnGenPrefab(int) override {}
    void OnInit() override {
        PlaceAreas();
        statModifier = U::GetRpgStatModifier(RPGStatModType::TotalPercent, config.aStat, this);
    }
    void Enter(const UnitPtr& inside) override { BattleManager::BonusStats(inside, MoveSpeed, statModifier); }
    void Leave(const UnitPtr& gone) override { BattleManager::RemoveStat(gone, MoveSpeed, statModifier); }

    ModifierPtr statModifier;
};

/// Whoever comes in is stunned for a seconds, again at every entry.
class Story64 final : public AreaStory {
public:
    Story64() : AreaStory(StoryPrefabLogic::exploding_cone) {}

private:
    void OnGenPrefab(int) override {}
    void OnInit() override {
        stun = EffectFactory::Get(EffectID::Stun);
        stun->SetDuration(config.aStat, this);
        PlaceAreas();
    }
    void Enter(const UnitPtr& inside) override { EffectInGameService::AddEffect(stun, inside); }

    EffectPtr stun;
};

/// Whoever is inside loses a share of their health every second of game time by night, through their defence. Its
/// timer is bound to the story's view, the template that the base stands at the storyteller.
class BurnStory : public AreaStory {
public:
    using AreaStory::AreaStory;

protected:
    virtual float HpReduce() const = 0;

    void OnInit() override { PlaceAreas(); }
    void Enter(const UnitPtr& inside) override { unitBattleInterface.push_back(inside); }
    void Leave(const UnitPtr& gone) override {
        if (const auto entry = std::ranges::find(unitBattleInterface, gone); entry != unitBattleInterface.end())
            unitBattleInterface.erase(entry);
    }
    void OnStartNight() override {
        thread.Dispose();
        thread = ThreadService::IntervalInBattle(1, Format("Story{0}", static_cast<int>(type)))
                     .Subscribe([this] { Execute(); })
                     .AddTo(engine::Ref<engine::Component>(view))
                     .Start();
    }
    void OnFinishNight() override {
        thread.Dispose();
        unitBattleInterface.clear();
    }
    void OnRemove() override { thread.Dispose(); }

    void Execute() {
        for (std::size_t index = unitBattleInterface.size(); index-- > 0;) {
            const UnitPtr inside = unitBattleInterface[index];
            if (BattleManager::IsDie(inside->UniqueId())) {
                unitBattleInterface.erase(unitBattleInterface.begin() + static_cast<std::ptrdiff_t>(index));
                continue;
            }
            BattleManager::TakeDamageRaw(inside->MaxHealth() * HpReduce(), inside->UniqueId(), 0,
                                         DamageType::MeleeDamage, false, 1);
        }
    }

    /// Once for each entry that has not left: a unit inside two areas is listed twice.
    UnitList unitBattleInterface;
    ProgressThread thread;
};

class Story65 final : public BurnStory {
public:
    Story65() : BurnStory(StoryPrefabLogic::lava) {}

private:
    float HpReduce() const override { return config.aStat; }
};

/// The poison also slows whoever is inside by a, and burns b.
class Story67 final : public BurnStory {
public:
    Story67() : BurnStory(StoryPrefabLogic::poison) {}

private:
    float HpReduce() const override { return config.bStat; }
    void OnInit() override {
        statModifier = U::GetRpgStatModifier(RPGStatModType::TotalPercent, config.aStat, this);
        BurnStory::OnInit();
    }
    void Enter(const UnitPtr& inside) override {
        BurnStory::Enter(inside);
        BattleManager::BonusStats(inside, MoveSpeed, statModifier);
    }
    void Leave(const UnitPtr& gone) override {
        BurnStory::Leave(gone);
        BattleManager::RemoveStat(gone, MoveSpeed, statModifier);
    }

    ModifierPtr statModifier;
};

} // namespace

std::vector<StoryLists::Member> StoryLists::Areas() {
    return {
        StoryLists::Stories::Of<Story63>(StoryType::Story63),
        StoryLists::Stories::Of<Story64>(StoryType::Story64),
        StoryLists::Stories::Of<Story65>(StoryType::Story65),
        StoryLists::Stories::Of<Story67>(StoryType::Story67),
    };
}

} // namespace duskhold
