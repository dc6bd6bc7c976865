// The effect test scene as a designer uses it: the flags it sets and clears, the list of what can be fired, the test
// enemies it puts out, and the points they stand at.
#include "battle/allies/weapons/weapon.h"
#include "battle/allies/weapons/weapon_service_in_game.h"
#include "battle/core/battle_manager.h"
#include "battle/core/characters/character_data_container.h"
#include "battle/core/damage.h"
#include "battle/editor/vfx_editor.h"
#include "battle/editor/views/vfx_editor_scene.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/inspect/stat_snapshot.h"
#include "battle/flow/stage/map_check.h"
#include "battle/flow/stage/stage_map.h"
#include "battle/flow/views/screen_stat_inspector.h"
#include "core/data/paths.h"
#include "core/events/events.h"
#include "core/scenes/scene_constant.h"
#include "driver/player.h"
#include "engine/data/assets.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "meta/cheat/cheat_entries.h"
#include "meta/cheat/cheat_service.h"
#include "meta/items/item_service.h"
#include "meta/perks/perk_service.h"
#include "support/game_test.h"
#include "ui/windows/modal_key.h"
#include "ui/windows/ui_loader.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace duskhold;
namespace Cheat = CheatService;

// Every test here calls Open first. The manager it returns by reference belongs to the running
// scene, so a test must not use it once that scene has been left.
class EffectTestScene : public GameTest {
protected:
    /// Opens the scene as the panel's entry does, with these items worn.
    static VfxEditorManager& Open(std::vector<std::pair<int, Rarity>> worn = {}) {
        Game::BootToHome();
        for (const auto& [id, rarity] : worn) {
            // The slot follows from the item's type, so two worn items of one type would replace
            // each other.
            const ItemType type = ItemService::ItemTypeEnum(id);
            const int slot = static_cast<int>(type);
            // Whatever already fills the slot comes off first; an empty slot skips this step.
            if (const auto old = ItemService::GetEquipped(type))
                ItemService::UnEquip(slot, old->inventoryId);
            // Equip gets the inventory id of the entry just added, not the item id, so exactly
            // this copy at this rarity is worn. This happens before the scene opens, since its
            // list is expected to hold the tiers of what is worn.
            ItemService::Equip(slot, ItemService::AddNewItem(id, 1, rarity).inventoryId);
        }
        CheatEntries::Find("Effect Test")->apply({}, {});
        Game::Until("vfx_editor_panel");
        Player::WaitUntilReady();
        // Calling front() on an empty result would be undefined, which is why the panel is awaited
        // first.
        VfxEditorManager* manager = engine::Scene::FindAll<VfxEditorManager>().front().Get();
        // The names are filled in some frames after the panel shows; a test that read the list at
        // once could find it empty.
        EXPECT_TRUE(Game::StepUntil([manager] { return !manager->perkNameList.empty(); }));
        return *manager;
    }
};

TEST_F(EffectTestScene, ListsTheWeaponsPartsThenEveryWornTierAndFiresThePickedOne) {
    VfxEditorManager& manager = Open({{1003, Rarity::Divine}, {2006, Rarity::Divine}});
    EXPECT_TRUE(Cheat::IsVfxEditor());
    EXPECT_TRUE(Cheat::IgnoreTakeDamage());
    WeaponBase* weapon = WeaponServiceInGame::CurrentWeapon();
    ASSERT_NE(weapon, nullptr);
    // These are raw pointers compared by identity, so the manager must list the very parts of the
    // worn weapon, the active one before the passive one.
    std::vector<ITest*> expected{weapon->active.get(), weapon->passive.get()};
    std::vector<std::string> names{"41003_active", "41003_passive"};
    // The tiers are gathered in the order of AllPerks, and the comparisons below are of whole
    // vectors, so a change of order fails as much as a missing tier.
    for (const auto& [unit, managers] : PerkInGamePlayService::AllPerks())
        for (const auto& perks : managers)
            for (const auto& tier : *perks->PerkList()) {
                expected.push_back(tier.get());
                names.push_back(VfxEditor::LastSegment(tier->PrefabKey()));
            }
    EXPECT_EQ(manager.iTestList, expected);
    EXPECT_EQ(manager.perkNameList, names);
    // The 2 are the weapon's parts, so at least six tiers must follow them.
    EXPECT_GT(names.size(), 2 + 5) << "both items' tiers are there";
    EXPECT_THAT(names, testing::Contains("42006_perk_divine")) << "names end their keys";

    // The picker hands its pick to the manager, which fires that part.
    int casts = 0;
    // Declared after casts and so destroyed before it, because the listener bound to it writes to
    // casts by reference.
    engine::Lifetime watching;
    BattleManager::MainHero()->Observer().Listen(UnitEventName::WeaponEvent::StartActiveSkill, &watching,
                                                 [&casts] { ++casts; });
    Player::Tap("vfx_picker/option_0");
    Player::Tap("vfx_picker/play_btn");
    Game::Step(2);
    EXPECT_EQ(casts, 1) << "the active part was fired";
    // A name that is not in the list fires nothing: the count stays at 1.
    manager.ClickBtnDropDown({}, "no_such_effect");
    Game::Step(2);
    EXPECT_EQ(casts, 1);

    // Of two entries with one name, the first is always the one played: here the skill, not the basic hit.
    manager.perkNameList[0] = manager.perkNameList[1] = "twin";
    // Index 0 is the active part, the only one of the two that raises casts. Two plays of it take
    // the count from 1 to 3; playing each twin in turn would leave it at 2.
    manager.ClickBtnDropDown({}, "twin");
    manager.ClickBtnDropDown({}, "twin");
    Game::Step(2);
    EXPECT_EQ(casts, 3);
}

TEST_F(EffectTestScene, PutsTestEnemiesOutThatNothingHurtsAndTheNightCannotEnd) {
    VfxEditorManager& manager = Open();
    ASSERT_EQ(manager.positionList.size(), VfxEditor::Points);
    ASSERT_TRUE(Game::StepUntil([] { return BattleManager::IsNight(); }));
    // With no wave of its own in the scene, the counts below come from the two buttons alone.
    EXPECT_TRUE(BattleManager::EnemyList().empty()) << "no wave comes";
    Player::Tap("gen_1_btn");
    Game::Step(2);
    ASSERT_EQ(BattleManager::EnemyList().size(), 1u);
    // A copy of the pointer, since the list grows when the next button is tapped.
    const CharacterPtr first = BattleManager::EnemyList().front();
    EXPECT_EQ(first->UnitId(), VfxEditor::EnemyId);
    EXPECT_EQ(first->Level(), 1);
    EXPECT_LT(engine::Distance(first->Position(), manager.positionList.front()), 0.5f);
    Player::Tap("gen_10_btn");
    Game::Step(2);
    // The second button adds one enemy for each point to the one already out, so the taken first
    // point is not skipped.
    EXPECT_EQ(BattleManager::EnemyList().size(), 1u + VfxEditor::Points);

    BattleManager::TakeDamageRaw(9999, first->UniqueId());
    // Three seconds give a death, and the end of the night after it, time to show if either were
    // to come.
    Game::Wait(3);
    EXPECT_FALSE(first->IsDie());
    EXPECT_TRUE(BattleManager::IsNight());
}

// The back key pauses the scene as a battle's, and the pause leads home.
TEST_F(EffectTestScene, TheBackKeyLeadsHome) {
    Open();
    // One command to a line. The script waits for the pause screen before it asks to go home.
    RunScript("back\nuntil screen_pause_ingame\ngo-home");
    EXPECT_TRUE(Game::IsPresent("screen_main_menu"));
}

TEST_F(EffectTestScene, GivesBothFlagsBackWhenItEnds) {
    Open();
    Game::Wait(1);
    // The home scene is loaded directly, without the pause screen, so the flags have to be cleared
    // by the end of the scene itself and not by a button.
    RunScript("load HomeScene\nuntil screen_main_menu 30");
    EXPECT_FALSE(Cheat::IsVfxEditor());
    EXPECT_FALSE(Cheat::IgnoreTakeDamage());
}

TEST_F(EffectTestScene, TheHerosPanelFollowsHimLeavingOutWhatIsNoughtThatTheWindowShows) {
    Open();
    Game::Until("hero_stat_panel");
    const UnitPtr hero = BattleManager::MainHero();
    // Brings the stat list up to date before it is copied; at() would throw if the hero had no
    // entry.
    GamePlayLifeCycle::CheckHero();
    const RPGStatDict stats = GamePlayLifeCycle::Stats().at(hero->UniqueId());
    // Turns the first stat that passes the test into the name of its row: a match at position 3
    // gives stat_3. With no match it gives the size of the list, which is how the check for a stat
    // at 0 can tell that none was found.
    const auto index = [&](auto test) {
        return fmt::format("stat_{}", std::ranges::find_if(stats, test) - stats.begin());
    };
    const std::string nought = index([](const RpgStatInEditor& each) { return each.lastValue == 0; });
    const std::string attack =
        index([](const RpgStatInEditor& each) { return each.rpgStatType == RPGStatType::Attack; });
    ASSERT_NE(nought, fmt::format("stat_{}", stats.size())) << "the hero has a stat at 0";
    Game::Step(2);
    EXPECT_FALSE(Game::IsPresent("hero_stat_panel/" + nought));
    EXPECT_TRUE(Game::IsPresent("hero_stat_panel/" + attack));

    // The fraction makes the bonus easy to recognise: 1000.5 is looked for below as text in the
    // list of modifiers.
    BattleManager::BonusStats(hero, RPGStatType::Attack, U::GetRpgStatModifier(RPGStatModType::BaseAdd, 1000.5f));
    Game::Step(2);
    EXPECT_TRUE(Player::Sees(fmt::format("{}", hero->GetStat(RPGStatType::Attack)))) << "refreshed every frame";
    Player::Tap("hero_stat_panel/" + attack);
    Game::Step(2);
    EXPECT_TRUE(Game::IsPresent("hero_stat_panel/modifiers"));
    EXPECT_TRUE(Player::Sees("1000.5"));

    // The window numbers its rows by the same positions as the panel, so the name of the row that
    // the panel leaves out can be looked up here too.
    ShowHeroStat();
    Game::Until(ModalKey::ToolTipTest);
    Player::WaitUntilReady();
    EXPECT_TRUE(Game::IsPresent(std::string(ModalKey::ToolTipTest) + "/" + nought)) << "the window shows it";
}

// Needs no running game: the map and its grid are read straight from the assets.
TEST(EffectTestPoints, StandOnOpenGroundApartAndNearTheWayIn) {
    const std::string path = std::string(PathResourceUtils::pathMap) + VfxEditor::MapName;
    const MapTemplate map = engine::Assets::Load<MapTemplate>(path);
    const MapGrid grid = MapCheck::GridOf(VfxEditor::MapName);
    const std::vector<engine::Vec2> points = VfxEditor::TestPoints(map, grid);
    ASSERT_EQ(points.size(), VfxEditor::Points);
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_TRUE(grid.Open(grid.Cell(points[i]))) << i;
        // Checks each pair once. With cells 1 wide, two points must be 1.5 apart, less 0.001 for
        // rounding.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_GE(engine::Distance(points[i], points[j]), grid.cellSize * 1.5f - 1e-3f);
    }
    // The first entry of the map's data is taken as the castle. The first test point must lie
    // nearer to it than the first spawn point does.
    const engine::Vec2 castle = map.dataList.front().pos.XY();
    EXPECT_LT(engine::Distance(points.front(), castle), engine::Distance(map.spawnPoints.front().pos, castle));
    // A map with no data and no spawn points gives an empty list instead of failing.
    EXPECT_TRUE(VfxEditor::TestPoints(MapTemplate{}, grid).empty());
}

TEST(EffectTestNames, AreWhatFollowsTheLastSlash) {
    EXPECT_EQ(VfxEditor::LastSegment("GamePlay/Item/Item41003/41003_active"), "41003_active");
    EXPECT_EQ(VfxEditor::LastSegment("plain"), "plain");
    // A key that ends in a slash has an empty last segment, not the one before the slash.
    EXPECT_EQ(VfxEditor::LastSegment("ends/"), "");
}

} // namespace
} // namespace test
