/*
 * Carries out the cheats by calling the services that own the state, and holds the switches that
 * other code polls. Account cheats change the data at once, and those that must show a fresh scene
 * then start a coroutine that closes the windows before loading. Battle cheats first ask
 * `InBattle` and return without effect elsewhere. Numbers from the panel arrive as plain ints and
 * are cast to enums here, with range or table checks on items and cards.
 */
#include "meta/cheat/cheat_service.h"

#include <limits>

#include "battle/buildings/building_service.h"
#include "battle/core/battle_manager.h"
#include "battle/core/characters/character_data_container.h"
#include "battle/core/damage.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "core/base/enums.h"
#include "core/economy/money_service.h"
#include "core/economy/rewards_service.h"
#include "core/events/events.h"
#include "core/scenes/scene_constant.h"
#include "core/time/time_manager.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "meta/campaign/feature_service.h"
#include "meta/campaign/mode_service.h"
#include "meta/campaign/stage_id.h"
#include "meta/campaign/world_map_service.h"
#include "meta/cards/card_config.h"
#include "meta/cards/card_service.h"
#include "meta/items/item_config.h"
#include "meta/items/item_service.h"
#include "meta/items/player_item.h"
#include "meta/shop/quest_growth_fund.h"
#include "online/cloud_save.h"
#include "platform/settings.h"
#include "tutorial/tutorial_container.h"
#include "ui/scenes/scene_load_async.h"
#include "ui/windows/ui_loader.h"

namespace duskhold::CheatService {
namespace {

// The defaults double as the reset state, since `Destroy` assigns a fresh `Switches`. A new switch
// that defaults to false is therefore covered without touching `Destroy`.
struct Switches {
    bool isModeTest = false;
    bool ignoreTakeDamage = false;
    bool isSkillNoCooldown = false;
    bool isVfxEditor = false;
    bool isCheat = false;
};

Switches switches;

} // namespace

bool IsModeTest() {
    return switches.isModeTest;
}

void SetModeTest(bool on) {
    switches.isModeTest = on;
}

bool IgnoreTakeDamage() {
    return switches.ignoreTakeDamage;
}

// Sets the flag in any scene, while `SetIgnoreDamage` writes the same flag only during a battle.
void SetIgnoreTakeDamage(bool on) {
    switches.ignoreTakeDamage = on;
}

bool IsSkillNoCooldown() {
    return switches.isSkillNoCooldown;
}

void SetSkillNoCooldown(bool on) {
    switches.isSkillNoCooldown = on;
}

bool IsVfxEditor() {
    return switches.isVfxEditor;
}

void SetVfxEditor(bool on) {
    switches.isVfxEditor = on;
}

bool IsCheat() {
    return switches.isCheat;
}

void SetCheat(bool on) {
    switches.isCheat = on;
}

void CheatAllCurrency(float amount) {
    for (const MoneyType type : EnumService::Values<MoneyType>())
        MoneyService::AddOne(type, amount);
}

// The number is cast without a check, so callers must pass a real `MoneyType`; the panel's entry
// gets it from the enumerator's name.
void CheatCurrencyWith(float amount, int type) {
    MoneyService::AddOne(static_cast<MoneyType>(type), amount);
}

// Calls the service once per item and rarity, at level 1: 10 rows and 5 rarities would make 50
// calls.
void CheatAllItem() {
    for (const Rarity rarity : EnumService::Values<Rarity>())
        for (const ItemConfig& row : DataManager::Items().dataGroups)
            ItemService::AddNewItem(row.id, 1, rarity);
}

void CheatItem(int itemId, int level, int rarity) {
    // An item that the table does not know would break every screen that lists the inventory.
    const int rarities = static_cast<int>(EnumService::Values<Rarity>().size());
    // The rarity test relies on the enumerators running from 0 without gaps: with 5 rarities, 4 is
    // accepted and 5 is not. A level has no upper limit here.
    if (ItemService::GetItemConfig(itemId) && rarity >= 0 && rarity < rarities && level >= 0)
        ItemService::AddNewItem(itemId, level, static_cast<Rarity>(rarity));
}

void CheatCard(int itemId, int fragment) {
    if (DataManager::Cards().GetCardInfo(itemId))
        CardService::AddCard(itemId, static_cast<float>(fragment));
}

namespace {

// The windows are gone before the scene load begins, because the second await starts only when the
// first has finished.
engine::Task<> GoHome() {
    co_await UILoader::RemoveAll();
    co_await SceneLoadAsync::LoadAndShowLoading(SceneConstant::HomeScene);
}

} // namespace

// Both the fund and the clock move before the trip home is started, so the home scene loads with
// the new date already in place.
void NextDay() {
    QuestGrowthFundService::CheatNextDay();
    TimeManager::Instance().Add1Day();
    engine::RunInApp(GoHome());
}

void Next2Week() {
    QuestGrowthFundService::CheatNextWeek();
    TimeManager::Instance().Add15Day();
    engine::RunInApp(GoHome());
}

void CheatDoneAllTutorial() {
    TutorialContainer::DoneAllTutorial();
    // The lambda is a temporary that is destroyed while its coroutine may still be suspended. It
    // captures nothing, and must stay that way, since a capture would be read after its closure is
    // gone.
    engine::RunInApp([]() -> engine::Task<> {
        co_await GoHome();
        using engine::Search;
        // Looked up only after the home scene has loaded, and among inactive objects too, so a
        // hidden joystick is also removed. Finding none is fine.
        if (const engine::Ref<engine::Object> stick = engine::Scene::Find("variable_joystick", Search::IncludeInactive))
            stick->Destroy();
    }());
}

void OpenEffectTest() {
    engine::RunInApp([]() -> engine::Task<> {
        co_await UILoader::RemoveAll();
        co_await SceneLoadAsync::LoadAndShowLoading(SceneConstant::VfxEditor);
    }());
}

void CheatAllCard() {
    CardService::AddCard();
}

void CheatUnlockAllFeature() {
    FeatureService::UnlockAllFeature();
}

void CheatAllStage() {
    CheatUnlockAllFeature();
    WorldMapService::CheatWinAll();
}

void CheatWinStageWithId(int stageId, int status) {
    FeatureService::CheckUnlockFeature(stageId, Condition::Win);
    WorldMapService::AddStageInfo(stageId, static_cast<StageStatus>(status));
}

void CheatClearResource() {
    MoneyService::Clear();
}

// Items are compared by `inventoryId`, not by the id of the item type, so of two copies of the
// same sword only the worn one stays. The single save after the loop writes the final inventory
// instead of one state per removal.
void CheatRemoveAllItem() {
    PlayerItem& inventory = DataPlayer::GetModule<PlayerItem>();
    const std::vector<ItemResource> equipped = ItemService::GetAllItemEquips();
    for (const ItemResource& item : ItemService::GetAllItem())
        if (std::ranges::none_of(equipped,
                                 [&](const ItemResource& worn) { return worn.inventoryId == item.inventoryId; }))
            inventory.RemoveItemWithoutSave(item.inventoryId);
    inventory.Save();
}

// The type and rarity are cast unchecked, so the caller must give values that exist in both enums.
void CheatReward(int resType, int resId, int resNumber, int resRarity, int resLevel) {
    const Reward reward{static_cast<ResourceType>(resType), resId, static_cast<float>(resNumber),
                        static_cast<Rarity>(resRarity), resLevel};
    RewardsService::RecieveReward(
        reward, {.type = PurchaseType::None, .source = "cheat", .sourceId = "cheat", .showPopup = true});
}

void ClearData() {
    // As signing out does it: the wipe waits for the loading screen that the reload puts up.
    engine::RunInApp(LoginActionWrapper::ResetScene());
    engine::RunInApp(LoginActionWrapper::ResetAllData());
}

// The map editor's play scene and the effect test scene count as battles too, so the battle cheats
// work there as well.
bool InBattle() {
    const std::string_view scene = engine::Scene::ActiveName();
    return SceneConstant::IsInAnyBattle() || scene == SceneConstant::PlayEditor || scene == SceneConstant::VfxEditor;
}

void KillAlly() {
    // The list must be checked before `front()`, which needs at least one element.
    if (!InBattle() || BattleManager::AllyList().empty())
        return;
    BattleManager::TakeDamageRaw(9999, BattleManager::AllyList().front()->UniqueId());
}

void KillAllEnemy() {
    if (!InBattle())
        return;
    // Walks a local vector, so a death that changes the manager's list cannot upset the loop.
    // `lowest()` is the most negative finite float; `min()` would be a tiny positive number and
    // would not hurt anyone.
    const std::vector<CharacterPtr> enemies = BattleManager::EnemyList();
    for (auto each = enemies.rbegin(); each != enemies.rend(); ++each)
        (*each)->HealthChange(std::numeric_limits<float>::lowest());
}

void SetWinLose(int isWin) {
    if (InBattle())
        BattleBus().Emit(isWin == 1 ? Battle::Win : Battle::Lose);
}

void RemoveAllItem(int isWin) {
    SetWinLose(isWin);
}

// The wave number is set before the two events go out, so whatever reacts to the end of the night
// or the start of the day finds the new wave.
void SetWave(int wave) {
    if (!InBattle())
        return;
    ModeService::SetWave(wave);
    BattleBus().Emit(Battle::FinishNight);
    BattleBus().Emit(Battle::StartDay);
}

void AddCoin(int amount) {
    if (InBattle())
        EconomyInGameService::AddCoin(static_cast<float>(amount));
}

void SetGameSpeed(float speed) {
    if (InBattle())
        engine::Time::SetScale(speed);
}

void BuildAllBuilding() {
    if (InBattle())
        BuildingService::CheatAllBuilding();
}

// Outside a battle the flag keeps its value; it is not switched off.
void SetIgnoreDamage(int value) {
    if (InBattle())
        switches.ignoreTakeDamage = value == 1;
}

// Without the test for an empty password, an empty field would match when none is configured.
bool CheckPassword(const std::string& text) {
    const std::string& password = platform::CurrentSettings().cheatPassword;
    return !password.empty() && text == password;
}

void Destroy() {
    switches = {};
}

} // namespace duskhold::CheatService
