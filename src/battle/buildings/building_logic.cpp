/*
 * Drives what a building does of its own accord and how it gains a level. A finished hold only
 * asks for a choice of options; `BuyOption` then calls the request's success callback, which sends
 * `Upgrade` and the pick over the unit's bus back to the logic. Income buildings and towers add
 * listeners to the nights of the battle bus, and their routines run under the logic's own key, so
 * that `RemoveUnit` can stop them. `GetBuildingLogic` chooses the kind by unit id.
 */
#include "battle/buildings/building_logic.h"

#include "battle/buildings/building_events.h"
#include "battle/buildings/building_service.h"
#include "battle/buildings/logic_troops_building.h"
#include "battle/buildings/traits/trait_service.h"
#include "battle/core/battle_manager.h"
#include "battle/core/damage.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "battle/flow/silver/income_service.h"
#include "battle/flow/stage/night_and_day_manager.h"
#include "core/events/events.h"
#include "core/sound/sound_manager.h"
#include "core/text/format.h"
#include "meta/campaign/mode_service.h"
#include "meta/quests/publisher_service.h"
#include "online/tracking_service.h"
#include "ui/windows/battle_pause.h"

namespace duskhold {
namespace {

namespace Own = UnitEventName::BuildingEvent;

void ResumePlay() {
    BattleBus().Emit(Battle::UnPaused);
    // Dropped between the two events: listeners to `UnPaused` still find the flag set, those to
    // `FinishStopPlayer` find it cleared.
    BattleManager::State().isPickingTrait = false;
    BattleBus().Emit(Battle::FinishStopPlayer);
}

/// Pays the building's income at the end of every night that it has lasted.
class LogicIncomeBuilding final : public IBuildingLogic {
public:
    // What differs between the kinds of income building: the wait before the payout, and the
    // events that report it.
    struct Payout {
        int delayFrames;
        /// For each coin that is seen to fly, and for the sum.
        engine::Event<CoinFlyDelivery> coin;
        engine::Event<float> total;
    };

    explicit LogicIncomeBuilding(Payout payout) : payout(payout) {}

private:
    static constexpr int FramesBetweenCoins = 10;

    void OnStartLogic() override {
        BattleBus().Listen(Battle::FinishNight, this, [this] { engine::Run(this, Execute()); });
    }

    engine::Task<> Execute() {
        co_await engine::WaitFrames(payout.delayFrames);
        // Asked after the wait, so a building that is gone by then pays nothing.
        if (!container->IsStanding())
            co_return;
        const float silver = container->GetStat(RPGStatType::Income);
        // The whole sum is in the purse before the first coin flies. If `RemoveUnit` stops the
        // routine halfway, only the show and the total event are lost, not silver.
        EconomyInGameService::AddCoin(silver);
        SoundManager::Play(SoundGamePlay::coin_generate);
        // The coins are counted from the displayed income, rounded up: 2.5 gives 3 coins, 10
        // frames apart, and the total event follows 30 frames after the first. The count is taken
        // once, as the loop starts.
        for (int left = engine::CeilToInt(BuildingService::GetIncomeDisplay(*container)); left > 0; --left) {
            BattleBus().Emit(payout.coin, CoinFlyDelivery{container->UnitId(), {container->Position()}});
            co_await engine::WaitFrames(FramesBetweenCoins);
        }
        BattleBus().Emit(payout.total, silver);
    }

    const Payout payout;
};

constexpr LogicIncomeBuilding::Payout HousePayout{0, Battle::Building::HouseBuildIncome,
                                                  Battle::Building::TotalHouseBuildIncome};
constexpr LogicIncomeBuilding::Payout FarmPayout{5, Battle::Building::FarmBuildIncome,
                                                 Battle::Building::TotalFarmBuildIncome};

/// A tower fights by night. While the first stage is played for the first time, it does so half as strong again.
class LogicTowerBuilding final : public IBuildingLogic {
    static constexpr float TutorialBoost = 0.5f;

    void OnStartLogic() override {
        // The level is read at nightfall, so an unbuilt plot starts no routine that night.
        BattleBus().Listen(Battle::StartNight, this, [this] {
            if (container->Level() > 0)
                engine::Run(this, BoostInTutorial());
        });
    }

    /// Once its attacks are armed for the night. One modifier, which a stat holds once however many nights it is given.
    engine::Task<> BoostInTutorial() {
        co_await engine::WaitFrames(3);
        if (!BattleManager::CanBuffTutorial())
            co_return;
        if (!tutorialBoost)
            tutorialBoost = U::GetRpgStatModifier(RPGStatModType::BasePercent, TutorialBoost);
        const UnitPtr tower = container->shared_from_this();
        BattleManager::BonusStats(tower, RPGStatType::Attack, tutorialBoost);
        BattleManager::BonusStats(tower, RPGStatType::Health, tutorialBoost);
    }

    ModifierPtr tutorialBoost;
};

} // namespace

void IBuildingLogic::SetUnit(BuildingDataContainer& owner) {
    // A plain pointer is enough, as the record owns this logic and outlives it.
    container = &owner;
    owner.Observer().Listen(Own::Upgrade, this, &IBuildingLogic::Upgrade);
    owner.Observer().Listen(Own::PickStraitBuilding, this, &IBuildingLogic::PickStraitBuilding);
    owner.Observer().Listen(Own::FinishHoldUpgrade, this, &IBuildingLogic::FinishHoldUpgrade);
    // Comes after `container` is set, because the listeners that the kinds add here read it.
    OnStartLogic();
}

void IBuildingLogic::RemoveUnit() {
    if (container->HasObject())
        container->Observer().StopAll(this);
    BattleBus().StopAll(this);
    // A payout or a boost may still be waiting for its frames, and would go on to use `container`
    // after the removal.
    engine::Routines::StopAll(this);
    OnRemoveLogic();
}

void IBuildingLogic::FinishHoldUpgrade() {
    const int id = container->UnitId();
    // At the top level there is nothing to offer, so the hold is called off before the player is
    // stopped or the picking flag is set.
    if (BuildingService::BuildingIsUpgradeMax(container->UniqueId(), id)) {
        BattleBus().Emit(BuildingRequest::CancelHold);
        BattleBus().Emit(Battle::UnPaused);
        return;
    }
    // Both answers below undo this through `ResumePlay`. Until one of them is called the player
    // stays stopped.
    BattleManager::State().isPickingTrait = true;
    BattleBus().Emit(Battle::StopPlayer);

    const engine::Ref<Unit> unit = container->GetUnit();
    // The order matters: `Upgrade` raises the level, and `PickStraitBuilding` files the pick under
    // the level it then finds. Going from 2 to 3 with option 1 records 1 for level 3; the other
    // way round it would overwrite the pick of level 2.
    const auto picked = [unit](int pick) {
        ResumePlay();
        unit->Observer().Emit(Own::Upgrade);
        unit->Observer().Emit(Own::PickStraitBuilding, pick);
        unit->Observer().Emit(Own::UpdateView);
    };
    // Level and picks are untouched here. `BuildOrUpgradeFail` makes `BuildHoldService` give back
    // what the completed hold took: 5 paid cells return 5 coins.
    const auto dismissed = [unit] {
        ResumePlay();
        BattleBus().Emit(Battle::Building::BuildOrUpgradeFail);
        unit->Observer().Emit(Own::UpdateView);
    };
    // The level on offer, not the present one: an unbuilt plot at 0 asks for the options of level
    // 1.
    const int level = container->Level() + 1;
    BattleBus().Emit(BuildingRequest::ShowStrait,
                     PickStraitProperty{unit, container->UniqueId(), id, level, picked, dismissed,
                                        BuildingService::HasToNewTrait(id, level), container->Position()});
}

void IBuildingLogic::Upgrade() {
    // What was paid for this level; it is only reported.
    const int price = BuildingService::GetUpgradeCost(container->UniqueId());
    // Raised only after the price is read, since the price of going from 1 to 2 sits on row 1, and
    // before the events, so that their listeners see the new level.
    const int level = ++container->buildingPack.level;
    const UnitPtr building = container->shared_from_this();
    BattleBus().Emit(Battle::Building::BuildOrUpgradeSuccess, building);
    if (level > 1)
        PublisherService::NotifyListener(SubjectType::UpgradeBuilding);
    // Reaching level 1 counts as a build, later levels as upgrades. The quest for reaching a
    // level, further down, hears of both.
    BattleBus().Emit(level > 1 ? Battle::Building::IsUpgradeSuccess : Battle::Building::IsBuildSuccess, building);
    TrackingService::Send(AnalyticsEvent::upgrade_battle, {.item_name = Format("unit_{0}", container->UnitId()),
                                                           .value = static_cast<double>(price),
                                                           .battle_id = BattleManager::BattleId(),
                                                           .stage_id = ModeService::CurrentStage(),
                                                           .item_level = level});
    PublisherService::NotifyListener(SubjectType::UpgradeBuildingReachLevel, 1, QuestLocation::All,
                                     {static_cast<float>(level)});
}

void IBuildingLogic::PickStraitBuilding(int pick) {
    container->buildingPack.straitDict[container->Level()] = pick;
}

std::unique_ptr<IBuildingLogic> BuildingService::GetBuildingLogic(int id) {
    // Any income building other than the house reports through the farm's events and waits its 5
    // frames.
    if (U::IsUnitFaction(id, GameConstant::Faction::Building::Income))
        return std::make_unique<LogicIncomeBuilding>(id == BuildingId::House ? HousePayout : FarmPayout);
    if (id == BuildingId::ArcheryRange || id == BuildingId::Barrack)
        return std::make_unique<LogicTroopsBuilding>();
    if (id == BuildingId::Tower || id == BuildingId::Bastion || id == BuildingId::StoryTower)
        return std::make_unique<LogicTowerBuilding>();
    // The remaining kinds get the base logic, which handles holds, upgrades and picks.
    return std::make_unique<IBuildingLogic>();
}

bool BuildingService::CanBuyOption(const PickStraitProperty& request, const TraitInfoContainer& option) {
    return !IsOptionLocked(request.buildingId, request.level, *option.traitInfo) && CanAffordUpgrade(request.uniqueId);
}

bool BuildingService::BuyOption(const PickStraitProperty& request, const TraitInfoContainer& option) {
    // Checked again at the moment of buying: if the option is locked or the silver short by now,
    // nothing has been sent and the level stands.
    if (!CanBuyOption(request, option))
        return false;
    // Has to be read before `pickSuccess`, which raises the level and so moves on to the next
    // row's price.
    const int price = GetUpgradeCost(request.uniqueId);
    // Runs first, so that `AddTrait` below meets a building that already has its new level and
    // pick.
    request.pickSuccess(option.traitInfo->indexStrait);
    BattleBus().Emit(Battle::PickStraitSuccess, option.traitInfo->strait);
    TraitService::AddTrait(*request.unit, option, request.isNewTrait);
    request.unit->Observer().Emit(Own::PickTraitSuccess, option.traitInfo->strait);
    EconomyInGameService::SubCoin(static_cast<float>(price));
    return true;
}

float BuildingService::GetIncomeDisplay(const BuildingDataContainer& building) {
    // Starts from the table's base income, while the silver paid at dawn is the `Income` stat with
    // its modifiers, so the two can differ.
    return IncomeService::GetLastIncomeDisplay(building.GetUnit(),
                                               GetBaseStatWithType(building.UniqueId(), BuildingStatTypeInCsv::Income));
}

} // namespace duskhold
