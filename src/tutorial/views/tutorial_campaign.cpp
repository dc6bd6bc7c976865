#include "tutorial/views/tutorial_campaign.h"

#include "battle/buildings/building_service.h"
#include "battle/buildings/on_map/build_slot.h"
#include "battle/buildings/on_map/building_base_unit_view.h"
#include "battle/buildings/views/pick_strait_manager.h"
#include "battle/core/battle_manager.h"
#include "battle/core/characters/character_data_container.h"
#include "battle/core/damage.h"
#include "battle/core/units/unit.h"
#include "battle/core/units/unit_event_name.h"
#include "battle/core/units/unit_queries.h"
#include "battle/enemies/enemy_service.h"
#include "battle/flow/hud/indicators.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "core/events/events.h"
#include "core/time/delay_service.h"
#include "engine/base/log.h"
#include "engine/data/assets.h"
#include "engine/draw/sprites.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/ui/input.h"
#include "meta/campaign/mode_service.h"
#include "meta/campaign/stage_id.h"
#include "meta/campaign/world_map_service.h"
#include "tutorial/tutorial_container.h"
#include "tutorial/views/tutorial_layer.h"

#include <boost/describe/class.hpp>

namespace duskhold {

BOOST_DESCRIBE_STRUCT(TutorialMapData, (), (heroStart, zone, zoneRadius, barrierFrom, barrierTo, enemySpawns))

using namespace engine;
using enum TutorialStep;
using BattleManager::Barrack, BattleManager::CastleList, BattleManager::HouseList, BattleManager::TowerList;
namespace Battle = EventName::GamePlay;
namespace Tutorial = TutorialContainer;
using DelayService::DelayFrame;

namespace {

constexpr char TutorialMapPath[] = "GamePlay/Maps/map_tutorial";
/// The goblin of the first fight.
constexpr int FirstFoe = 11000;
constexpr float BarrierThickness = 0.5f;

Ref<TutorialCampaignManager> instance;
/// The arrow that was aimed last, and where.
Ref<ObjectIndicator> lastArrow;
Vec2 lastPlace;

int OpenValue(Location location) {
    const std::optional<TutorialStep> step = Tutorial::GetTutorial(location);
    return step ? static_cast<int>(*step) : 0;
}

bool IsOpenStep(Location location, TutorialStep step) {
    return Tutorial::GetTutorial(location) == step;
}

template <std::size_t N>
bool IsIn(const std::array<int, N>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

Ref<ObjectIndicator> MakeArrow(const char* name) {
    const Ref<EnemyIndicatorManager> indicators = EnemyIndicatorManager::Instance();
    if (!indicators)
        return {};
    return indicators->AddChild<ObjectIndicator>(name).Hidden();
}

void PointAt(const Ref<ObjectIndicator>& arrow, Vec2 place) {
    if (!arrow)
        return;
    arrow->SetData(place);
    arrow->Show();
    lastArrow = arrow;
    lastPlace = place;
}

void HideArrow(const Ref<ObjectIndicator>& arrow) {
    if (arrow)
        arrow->Hide();
}

/// The slot that a building's arrow points at: its plot while it is unbuilt, otherwise the pad for its next level.
std::optional<Vec2> SlotPlace(const Unit& unit) {
    const Ref<BuildingBaseUnitView> view = unit.Owner().Get<BuildingBaseUnitView>();
    if (!view || !view->buildSlot)
        return std::nullopt;
    return view->buildSlot->GetCurrentBuild().Position();
}

void ShowObject(const Ref<Object>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void ShowNightButton(bool shown) {
    if (instance)
        ShowObject(instance->startNightBtn, shown);
}

void ClosePicker() {
    if (const auto picker = PickStraitManager::Existing())
        picker->SetDisable();
}

int CastleLevel() {
    const UnitPtr& castle = BattleManager::MainBuilding();
    return castle ? castle->Level() : 0;
}

int Price(const BuildingPtr& building) {
    return BuildingService::GetUpgradeCost(building->UniqueId());
}

bool CanAfford(const BuildingPtr& building) {
    return EconomyInGameService::GetCoin() >= static_cast<float>(Price(building));
}

std::vector<Ref<BuildSlot>> AllSlots() {
    return Scene::FindAll<BuildSlot>(Search::IncludeInactive);
}

/// Leaves only the slots that `keep` accepts usable, and lets play go on.
Task<> Narrow(std::vector<Ref<BuildSlot>> slots, std::function<bool(const BuildingPtr&)> keep) {
    co_await DelayFrame(2);
    ClosePicker();
    for (const Ref<BuildSlot>& slot : slots)
        if (slot && slot->Building() && keep(slot->Building()))
            slot->SetActive();
        else if (slot)
            slot->SetDeActive();
    co_await DelayFrame(1);
    BattleBus().Emit(Battle::UnPaused);
}

Task<> Release(std::vector<Ref<BuildSlot>> slots) {
    co_await DelayFrame(2);
    for (const Ref<BuildSlot>& slot : slots)
        if (slot && slot->Building())
            slot->SetActive();
}

std::function<bool(const BuildingPtr&)> OfKind(int unitId) {
    return [unitId](const BuildingPtr& building) { return building->UnitId() == unitId; };
}

} // namespace

// The first fight.

void TutorialTryNormalAttack::Execute() {
    const UnitPtr& hero = BattleManager::MainHero();
    if (!hero || enemySpawns.empty())
        return;
    if (!statModifier)
        statModifier = U::GetRpgStatModifier(RPGStatModType::BaseAdd, 10);
    if (!rangeStatModifier)
        rangeStatModifier = U::GetRpgStatModifier(RPGStatModType::BaseAdd, 4);
    BattleManager::BonusStats(hero, RPGStatType::Attack, statModifier);
    BattleManager::BonusStats(hero, RPGStatType::AttackRange, rangeStatModifier);
    BattleBus().Emit(EventName::Tutorial::UpdateRadius);
    if (const auto indicators = EnemyIndicatorManager::Instance())
        indicators->HideAll();
    Vec2 centre;
    for (const Vec2 place : enemySpawns)
        centre += place / static_cast<float>(enemySpawns.size());
    if (!objectIndicator)
        objectIndicator = MakeArrow("fight_arrow");
    PointAt(objectIndicator, centre);
    for (const Vec2 place : enemySpawns)
        if (const CharacterPtr enemy = EnemyService::SpawnEnemy(FirstFoe, 1, place))
            EmitBattleUnit(Battle::EnemySpawn, enemy);
    // He joins the battle's registry only at nightfall, and his blows count only from then on.
    BattleManager::AddUnitBattle(hero);
    isStart = true;
    BattleManager::EndBuffTutorial();
}

void TutorialTryNormalAttack::OnUpdate() {
    if (!isStart)
        return;
    if (BattleManager::EnemyList().empty()) {
        isStart = false;
        BattleBus().Emit(EventName::Tutorial::EndCampaignTutorial);
        Tutorial::SetTutorialStatus(try_normal_attack, TutorialStatus::Passed);
        AppBus().Emit(EventName::Tutorial::ShowTutorial, go_to_upgrade_castle);
        Step3HideTutorialNormalAttack();
        return;
    }
    for (const CharacterPtr& enemy : std::vector(BattleManager::EnemyList()))
        if (!enemy->IsDie())
            enemy->Observer().Emit(UnitEventName::CharacterEvent::Idle);
}

void TutorialTryNormalAttack::Step3HideTutorialNormalAttack() {
    for (const CharacterPtr& enemy : std::vector(BattleManager::EnemyList()))
        if (enemy->HasObject())
            enemy->HealthChange(-std::numeric_limits<float>::max());
    HideArrow(objectIndicator);
    isStart = false;
    if (const UnitPtr& hero = BattleManager::MainHero()) {
        if (statModifier)
            BattleManager::RemoveStat(hero, RPGStatType::Attack, statModifier);
        if (rangeStatModifier)
            BattleManager::RemoveStat(hero, RPGStatType::AttackRange, rangeStatModifier);
        BattleBus().Emit(EventName::Tutorial::UpdateRadius);
    }
}

void TutorialTryNormalAttack::OnDestroy() {
    if (isStart)
        BattleBus().Emit(EventName::Tutorial::EndCampaignTutorial);
}

// The castle.

void TutorialGotoUpgradeCastle::OnEnable() {
    BattleBus().Listen(Battle::BuildingPickStraitShowInfo, this, &TutorialGotoUpgradeCastle::OnShowInfo);
}

void TutorialGotoUpgradeCastle::OnDisable() {
    BattleBus().StopAll(this);
}

void TutorialGotoUpgradeCastle::Execute() {
    const UnitPtr& castle = BattleManager::MainBuilding();
    if (!arrow)
        arrow = MakeArrow(isSecond ? "castle_arrow_2" : "castle_arrow");
    if (isSecond) {
        isChecked = true;
        buildSlots = AllSlots();
        Run(Narrow(buildSlots, [](const BuildingPtr& building) { return IsIn(CastleList, building->UnitId()); }));
    }
    if (castle)
        if (const auto place = SlotPlace(castle->GetUnit()))
            PointAt(arrow, *place);
}

void TutorialGotoUpgradeCastle::OnShowInfo() {
    const auto* unit = BattleBus().Find<Ref<Unit>>(Battle::BuildingPickStraitShowInfo);
    if (!unit || !*unit || !IsIn(CastleList, (*unit)->unitId))
        return;
    if (!isSecond) {
        // A game started again during the castle's step is led back to the castle, and the step comes again there.
        if (IsOpenStep(Location::Campaign1, try_to_upgrade_castle) && !Tutorial::isRunning) {
            HideArrow(arrow);
            AppBus().Emit(EventName::Tutorial::ShowTutorial, try_to_upgrade_castle);
            return;
        }
        if (!IsOpenStep(Location::Campaign1, go_to_upgrade_castle))
            return;
        if (const auto indicators = EnemyIndicatorManager::Instance())
            indicators->ShowAll();
        HideArrow(arrow);
        Tutorial::SetTutorialStatus(go_to_upgrade_castle, TutorialStatus::Passed);
        AppBus().Emit(EventName::Tutorial::ShowTutorial, try_to_upgrade_castle);
        return;
    }
    if (!isChecked || !IsOpenStep(Location::Campaign1, go_to_upgrade_castle_2))
        return;
    isChecked = false;
    HideArrow(arrow);
    Tutorial::SetTutorialStatus(go_to_upgrade_castle_2, TutorialStatus::Passed);
    AppBus().Emit(EventName::Tutorial::ShowTutorial, try_to_upgrade_castle_2);
    ShowNightButton(true);
    Run(Release(buildSlots));
}

// Houses and towers.

void TutorialBuildGuide::OnEnable() {
    cache.clear();
    count = 0;
    BattleBus().Listen(Battle::Building::BuildOrUpgradeSuccess, this, &TutorialBuildGuide::OnBuilt);
}

void TutorialBuildGuide::OnDisable() {
    BattleBus().StopAll(this);
}

void TutorialBuildGuide::Execute() {
    if (!arrow)
        arrow = MakeArrow(IsIn(HouseList, unitId) ? "house_arrow" : "tower_arrow");
    isDone = false;
    count = 0;
    cache.clear();
    buildSlots.clear();
    if (IsIn(HouseList, unitId))
        ShowNightButton(false);
    // With nothing that the silver would pay for, there is nothing to show, and play goes on at once.
    const Ref<Unit> next = FindNext();
    const BuildingPtr building = next ? BuildingService::GetBuilding(next->uniqueId) : nullptr;
    if (!building || !CanAfford(building)) {
        BattleBus().Emit(Battle::UnPaused);
        Run(SetDoneTut());
        return;
    }
    buildSlots = AllSlots();
    if (IsIn(HouseList, unitId))
        // The houses are built around the castle, whose own slots would be in the way.
        Run(Narrow(buildSlots, [](const BuildingPtr& each) { return !IsIn(CastleList, each->UnitId()); }));
    else
        Run(Narrow(buildSlots, OfKind(unitId)));
    PointAtNext();
}

bool TutorialBuildGuide::PointAtNext() {
    const Ref<Unit> next = FindNext();
    if (!next)
        return false;
    cache.push_back(Ref<Object>(&next->Owner()));
    if (const auto place = SlotPlace(*next))
        PointAt(arrow, *place);
    return true;
}

Ref<Unit> TutorialBuildGuide::FindNext() const {
    Ref<Unit> found;
    for (const BuildingPtr& building : std::vector(BuildingService::AllBuildings())) {
        if (!building->IsOpen() || building->UnitId() != unitId || building->Level() > 0)
            continue;
        if (std::ranges::find(cache, Ref<Object>(&building->GetUnit().Owner())) != cache.end())
            continue;
        found = Ref<Unit>(&building->GetUnit());
    }
    return found;
}

void TutorialBuildGuide::OnBuilt() {
    const TutorialStep step = IsIn(HouseList, unitId) ? try_to_upgrade_house : try_to_upgrade_tower;
    const BuildingPtr building = GetBattleBuilding(Battle::Building::BuildOrUpgradeSuccess);
    if (isDone || !building || !IsOpenStep(Location::Campaign1, step))
        return;
    Run(AfterBuilt(building->UnitId() == unitId));
}

Task<> TutorialBuildGuide::AfterBuilt(bool wanted) {
    if (wanted && ++count >= limit)
        co_return co_await SetDoneTut();
    HideArrow(arrow);
    co_await DelayService::Delay(200);
    const Ref<Unit> next = FindNext();
    const BuildingPtr building = next ? BuildingService::GetBuilding(next->uniqueId) : nullptr;
    if (!building || !CanAfford(building))
        co_return co_await SetDoneTut();
    PointAtNext();
}

Task<> TutorialBuildGuide::SetDoneTut() {
    if (std::exchange(isDone, true))
        co_return;
    const bool houses = IsIn(HouseList, unitId);
    HideArrow(arrow);
    Tutorial::SetTutorialStatus(houses ? try_to_upgrade_house : try_to_upgrade_tower, TutorialStatus::Passed);
    AppBus().Emit(EventName::Tutorial::ShowTutorial, houses ? show_npc_content_house : show_npc_content_tower);
    ShowNightButton(true);
    ClosePicker();
    co_await Release(buildSlots);
}

// The barrack.

void TutorialGotoBarrack::OnEnable() {
    BattleBus().Listen(Battle::Building::BuildOrUpgradeSuccess, this, &TutorialGotoBarrack::OnBuilt);
}

void TutorialGotoBarrack::OnDisable() {
    BattleBus().StopAll(this);
}

void TutorialGotoBarrack::Execute(Ref<Unit> barrack) {
    target = barrack;
    isDone = false;
    if (!arrow)
        arrow = MakeArrow("barrack_arrow");
    if (const auto place = SlotPlace(*barrack))
        PointAt(arrow, *place);
    if (const BuildingPtr building = BuildingService::GetBuilding(barrack->uniqueId)) {
        const float missing = static_cast<float>(Price(building)) - EconomyInGameService::GetCoin();
        if (missing > 0)
            EconomyInGameService::AddCoin(missing);
    }
    buildSlots = AllSlots();
    Run(Narrow(buildSlots,
               [barrack](const BuildingPtr& building) { return barrack && &building->GetUnit() == barrack.Get(); }));
}

void TutorialGotoBarrack::OnBuilt() {
    const BuildingPtr building = GetBattleBuilding(Battle::Building::BuildOrUpgradeSuccess);
    if (!building)
        return;
    // Building up the castle in the barrack's battle asks for the barrack's step.
    if (OpenValue(Location::Campaign2) != 0 && IsIn(CastleList, building->UnitId()))
        Tutorial::CheckTutorial(Location::Campaign2, true);
    if (isDone || !target || !IsOpenStep(Location::Campaign2, try_to_upgrade_barrack))
        return;
    Run(AfterBuilt(&building->GetUnit() == target.Get()));
}

Task<> TutorialGotoBarrack::AfterBuilt(bool wanted) {
    if (!wanted) {
        co_await DelayFrame(1);
        const BuildingPtr building = target ? BuildingService::GetBuilding(target->uniqueId) : nullptr;
        if (building && CanAfford(building))
            co_return;
    }
    co_await SetDoneTut();
}

Task<> TutorialGotoBarrack::SetDoneTut() {
    if (std::exchange(isDone, true))
        co_return;
    HideArrow(arrow);
    Tutorial::SetTutorialStatus(try_to_upgrade_barrack, TutorialStatus::Passed);
    if (instance)
        ShowObject(instance->lureBtn, true);
    AppBus().Emit(EventName::Tutorial::ShowTutorial, try_to_command_barrack);
    ClosePicker();
    ShowNightButton(true);
    co_await Release(buildSlots);
}

// The manager.

Ref<TutorialCampaignManager> TutorialCampaignManager::Instance() {
    return instance;
}

void TutorialCampaignManager::OnCreate() {
    if (instance)
        return;
    instance = this;
    isInstance = true;
    lureBtn = Scene::Find("button_lure", Search::IncludeInactive);
    holdBtn = Scene::Find("button_action", Search::IncludeInactive);
    startNightBtn = Scene::Find("button_go_night", Search::IncludeInactive);
    BattleBus().Listen(Battle::AfterInitGamePlay, this, [this] { Run(AskOnceVisible()); });
    BattleBus().Listen(Battle::Building::BuildOrUpgradeSuccess, this, &TutorialCampaignManager::OnBuilt);
    BattleBus().Listen(Battle::FinishNight, this, &TutorialCampaignManager::UpdateTutorial);
    BattleBus().Listen(Battle::FinishNight, this, &TutorialCampaignManager::UpdateTutorial2);
    AppBus().Listen(EventName::Tutorial::CompleteTutorial, this, &TutorialCampaignManager::RestoreAll);
}

void TutorialCampaignManager::OnFirstFrame() {
    if (isInstance)
        Run(UpdateView());
}

Task<> TutorialCampaignManager::UpdateView() {
    co_await DelayFrame(1);
    ShowObject(holdBtn, OpenValue(Location::Campaign1) > 3 || OpenValue(Location::Campaign2) != 0);
    ShowObject(lureBtn, OpenValue(Location::Campaign2) > 13 || Tutorial::IsPassed(try_to_upgrade_barrack));
}

Task<> TutorialCampaignManager::AskOnceVisible() {
    co_await WaitUntilFieldShows();
    co_await DelayFrame(2);
    // The battle itself may have asked already.
    if (!Tutorial::isRunning && !Tutorial::IsShowing())
        UpdateTutorial();
}

void TutorialCampaignManager::OnBuilt() {
    // A castle built while its step was not on screen, as after a restart, passes the step all the same.
    const BuildingPtr building = GetBattleBuilding(Battle::Building::BuildOrUpgradeSuccess);
    if (!building || !IsIn(CastleList, building->UnitId()) || building->Level() != 1 || Tutorial::isRunning)
        return;
    if (IsOpenStep(Location::Campaign1, try_to_upgrade_castle))
        Tutorial::SetTutorialStatus(try_to_upgrade_castle, TutorialStatus::Passed);
    if (IsOpenStep(Location::Campaign1, try_go_to_night))
        Run(AskLater());
}

Task<> TutorialCampaignManager::AskLater() {
    co_await DelayFrame(5);
    UpdateTutorial();
}

void TutorialCampaignManager::UpdateTutorial() {
    Tutorial::CheckTutorial(Location::Campaign1, true);
}

void TutorialCampaignManager::UpdateTutorial2() {
    Tutorial::CheckTutorial(Location::Campaign2, true);
}

void TutorialCampaignManager::SetDoneTut2() {
    if (OpenValue(Location::Campaign2) != 0)
        Tutorial::SetTutorialDoneInLocation(Location::Campaign2);
}

void TutorialCampaignManager::RestoreAll() {
    ShowObject(holdBtn, true);
    ShowObject(lureBtn, true);
    if (!BattleManager::IsNight() && CastleLevel() > 0)
        ShowNightButton(true);
    SetCastleColliders(true);
    Run(Release(AllSlots()));
    if (const auto step3 = this->step3)
        step3->Step3HideTutorialNormalAttack();
    for (const auto& barrier : Scene::FindAll<Collider>(Search::IncludeInactive))
        if (barrier->Owner().GetName() == "tutorial_barrier")
            barrier->Owner().SetActive(false);
    Tutorial::ResetFingerInGamePlay();
}

void TutorialCampaignManager::OnDestroy() {
    if (!isInstance)
        return;
    instance = {};
    Tutorial::ResetFingerInGamePlay();
    Tutorial::SeekExceptionAndHideTutorial();
    Tutorial::SetTutorialDoneInLocation(Location::Campaign1);
    SetDoneTut2();
}

// The places of the map.

namespace {

/// Moves the hero to the tutorial's start while the first steps are open.
class HeroSpawnTutorial final : public Component {
    void OnCreate() override {
        BattleBus().Listen(Battle::SetHeroPositionDone, this, [this] { Run(Place()); });
        BattleBus().Listen(Battle::AfterInitGamePlay, this, [this] { Run(Place()); });
    }

    Task<> Place() {
        co_await DelayFrame(1);
        const int open = OpenValue(Location::Campaign1);
        if (open == 0 || open > static_cast<int>(try_normal_attack))
            co_return;
        if (const UnitPtr& hero = BattleManager::MainHero())
            hero->UnitTransform().SetPosition(Owner().Position());
    }
};

/// Ends the stick's step when the hero rides into it.
class TutorialCollisionStep2 final : public Component {
public:
    explicit TutorialCollisionStep2(float radius) : radius(radius) {}

private:
    void OnCreate() override { Owner().SetActive(!Tutorial::IsPassed(try_joystick)); }
    void OnUpdate() override {
        const UnitPtr& hero = BattleManager::MainHero();
        if (!hero || Distance(hero->Position(), Owner().Position()) > radius)
            return;
        Owner().SetActive(false);
        BattleBus().Emit(EventName::Tutorial::TutorialSeekHero);
    }

    const float radius;
};

/// Holds the hero back from the village until the first fight is over.
class TutorialStep3Collision final : public Component {
    void OnCreate() override {
        AppBus().Listen(EventName::Tutorial::ShowTutorial, this, &TutorialStep3Collision::UpdateView);
        Owner().SetActive(OpenValue(Location::Campaign1) != 0 &&
                          OpenValue(Location::Campaign1) <= static_cast<int>(try_normal_attack));
    }
    void UpdateView() {
        if (const auto* step = AppBus().Find<TutorialStep>(EventName::Tutorial::ShowTutorial))
            Owner().SetActive(static_cast<int>(*step) < static_cast<int>(go_to_upgrade_castle));
    }
};

/// A ring on the road where the stick's step ends.
class ZoneMark final : public Component {
    void OnAttach() override { Owner().AddChild("mark").Add<Sprite>("Graphics/Tutorial/zone", DrawLayer::Decals); }
};

} // namespace

Task<> WaitUntilFieldShows() {
    // Whichever overlay brought the player here, the splash or the loading screen, has to have gone.
    co_await WaitUntil(
        [] { return !Scene::Find("screen_loading") && !Scene::Find("screen_splash") && Input::IsEnabled(); });
}

bool IsTutorialBattle() {
    if (ModeService::GetModeType() != ModeType::Campaign || ModeService::CurrentStage() != FirstStage)
        return false;
    // The battle that the last home step led to has begun, even if its light has not yet faded.
    if (Tutorial::isRunning && Tutorial::currentStep == confirm_battle)
        Tutorial::SetTutorialStatus(confirm_battle, TutorialStatus::Passed);
    const int open = OpenValue(Location::Campaign1);
    if (open != 0 && open < static_cast<int>(try_to_upgrade_house))
        return true;
    if (WorldMapService::GetStageStatus(FirstStage) == StageStatus::Passed) {
        Tutorial::SetTutorialDoneInLocation(Location::Campaign2);
        return false;
    }
    return OpenValue(Location::Campaign2) != 0;
}

void BuildTutorialMap(Object& root) {
    const auto map = Assets::Load<TutorialMapData>(TutorialMapPath);
    auto& manager = root.Add<TutorialCampaignManager>();
    manager.step3 = root.AddChild("first_fight").Add<TutorialTryNormalAttack>(map.enemySpawns);
    manager.step4 = root.AddChild("to_the_castle").Add<TutorialGotoUpgradeCastle>(false);
    manager.step7 = root.AddChild("to_the_houses").Add<TutorialBuildGuide>(HouseList[0], 3);
    manager.step9 = root.AddChild("to_a_tower").Add<TutorialBuildGuide>(TowerList[0], 1);
    manager.step11 = root.AddChild("to_the_castle_again").Add<TutorialGotoUpgradeCastle>(true);
    manager.step13 = root.AddChild("to_the_barrack").Add<TutorialGotoBarrack>();

    Object& start = root.AddChild("hero_spawn_tutorial");
    start.SetPosition(map.heroStart);
    start.Add<HeroSpawnTutorial>();

    Object& zone = root.AddChild("tutorial_zone");
    zone.SetPosition(map.zone);
    zone.Add<ZoneMark>();
    zone.Add<TutorialCollisionStep2>(map.zoneRadius);

    Object& barrier = root.AddChild("tutorial_barrier");
    const Vec2 along = map.barrierTo - map.barrierFrom;
    const Vec2 across = Vec2{-along.y, along.x}.Normalized() * (BarrierThickness / 2);
    barrier.SetLayer(static_cast<int>(GameLayers::Building));
    barrier.Add<Collider>(Shape::Polygon({map.barrierFrom + across, map.barrierTo + across, map.barrierTo - across,
                                          map.barrierFrom - across}),
                          Collider::Solid);
    barrier.Add<TutorialStep3Collision>();
}

std::optional<Vec2> TutorialArrowTarget() {
    if (lastArrow && lastArrow->Owner().IsActive())
        return lastPlace;
    return std::nullopt;
}

void SetCastleColliders(bool on) {
    const UnitPtr& castle = BattleManager::MainBuilding();
    if (!castle)
        return;
    for (const Ref<Collider>& collider : castle->GetUnit().Owner().GetAllInChildren<Collider>(Search::IncludeInactive))
        collider->SetEnabled(on);
}

} // namespace duskhold
