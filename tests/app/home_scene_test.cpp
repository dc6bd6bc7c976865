#include "app/home_layout.h"
#include "core/events/events.h"
#include "engine/anim/rig_view.h"
#include "engine/scene/scene.h"
#include "meta/campaign/world_map_collection.h"
#include "meta/campaign/world_map_service.h"
#include "meta/items/item_service.h"
#include "meta/items/views/equipped_rider.h"
#include "meta/items/views/screen_item_upgrade.h"
#include "support/game_test.h"
#include "ui/widgets/notification.h"

#include <fmt/format.h>

namespace duskhold {
namespace {

using namespace engine;
using namespace test;

using HomeScene = GameTest;

/// Wins every normal stage of the campaign in order, up to and including `last`.
void WinThrough(int last) {
    for (const WorldMapConfig& level : DataManager::WorldMaps().dataGroups)
        if (WorldMapService::GetDifficulty(level.stageId) == Difficulty::Easy && level.stageId <= last)
            WorldMapService::SetStagePlayingAfterWinning(level.stageId);
}

TEST_F(HomeScene, StandsInTheLandOfTheStageThatTheCampaignHasReached) {
    Game::BootToHome();
    // Each row wins on from the last, so the campaign only ever moves forward.
    const std::pair<int, std::string_view> rows[] = {
        {0, "meadow"},                           // a new game
        {103005, "meadow"},                      // the last meadow map still to play
        {104005, "autumn"},                      // its last stage won opens the first autumn map
        {112005, "desert"},                      // the first world done: the second world's first land
        {205004, "snow"},   {212005, "ashland"}, // everything won: the last stage's land stays
    };
    for (const auto& [last, land] : rows) {
        WinThrough(last);
        EXPECT_EQ(HomeBackdrop(), fmt::format("Graphics/Backdrops/home_{}", land)) << "won through " << last;
    }
}

TEST_F(HomeScene, ShowsTheEquippedRiderAndTheSceneComesToLife) {
    Game::BootToHome();
    const ItemResource mount = ItemService::AddNewItem(3002);
    if (const std::optional<ItemResource> worn = ItemService::GetEquipped(ItemType::Mount))
        ItemService::UnEquip(static_cast<int>(ItemType::Mount), worn->inventoryId);
    ItemService::Equip(static_cast<int>(ItemType::Mount), mount.inventoryId);
    // As the item's window does when the player equips it there, over the home screen.
    AppBus().Emit(ItemInventory::EquipItemWeapon);
    Game::Wait(0.2);

    const Ref<Object> home = Scene::Find("screen_main_menu");
    ASSERT_TRUE(home);
    const Ref<RigView> rider = home->Find("pedestal")->GetInChildren<RigView>();
    ASSERT_TRUE(rider);
    EXPECT_EQ(rider->RigPath(), "Graphics/Rigs/mount_3002");
    EXPECT_EQ(rider->RigPath("saddle"), EquippedRiderRigs().hero);

    // The sails turn and the walkers walk; the lookouts and flags stay where they stand, moving only their limbs.
    const Ref<Object> sails = home->Find("spinner");
    ASSERT_TRUE(sails);
    std::vector<Vec2> before;
    const auto figures = home->Find("scene")->GetAllInChildren<RigView>();
    ASSERT_GE(figures.size(), 8u);
    for (const Ref<RigView>& figure : figures)
        before.push_back(figure->Owner().LocalPosition());
    const float turn = sails->LocalRotation();
    Game::Wait(1);
    EXPECT_NE(sails->LocalRotation(), turn);
    int walked = 0;
    for (std::size_t i = 0; i < figures.size(); ++i)
        walked += figures[i]->Owner().LocalPosition() != before[i];
    EXPECT_EQ(walked, 2);
}

/// Which buttons of the home screen carry a red dot.
std::map<std::string, bool> HomeDots() {
    Game::Wait(0.2);
    std::map<std::string, bool> dots;
    const Ref<Object> home = Scene::Find("screen_main_menu");
    for (const Ref<NotificationView>& view : home->GetAllInChildren<NotificationView>(Search::IncludeInactive))
        dots[view->Owner().GetName()] = view->IsLit();
    return dots;
}

TEST_F(HomeScene, ANewPlayersRedDotsAreOnlyWhereSomethingCanBeDone) {
    Game::BootToHome();
    // Behind a padlock nothing can be done, though the feature itself has something waiting.
    for (const NotificationType behindLock :
         {NotificationType::FreeReward, NotificationType::LuckyWheelAndPlayReward, NotificationType::Adventure})
        ASSERT_TRUE(NotificationFactory::IsNotification(behindLock)) << static_cast<int>(behindLock);
    const std::map<std::string, bool> expected{
        // The money packs' free and video options of the day can be taken at once.
        {"money_Gem", true},
        {"money_Gold", true},
        {"money_Stamina", true},
        {"adventure_btn", false},
        {"building_research_btn", false},
        {"card_inventory", false},
        {"first_purchased_btn", false},
        {"free_reward_btn", false},
        {"growth_fund_btn", false},
        {"idle_reward_btn", false},
        {"item_inventory", false},
        {"lucky_wheel_btn", false},
        {"mail_btn", false},
        {"quest_btn", false},
        {"shop_btn", false},
    };
    EXPECT_EQ(HomeDots(), expected);
}

} // namespace
} // namespace duskhold
