#include "app/home_layout.h"

#include "battle/flow/stage/stage_map.h"
#include "battle/flow/views/screen_pre_battle.h"
#include "core/data/paths.h"
#include "core/events/events.h"
#include "engine/data/assets.h"
#include "meta/campaign/views/feature_views.h"
#include "meta/campaign/views/screen_world_map.h"
#include "meta/campaign/world_map_collection.h"
#include "meta/campaign/world_map_service.h"
#include "meta/items/views/equipped_rider.h"
#include "ui/home/living_scene.h"
#include "ui/home/screen_main_menu.h"

namespace duskhold {
namespace {

void AddLogo(engine::Widget& slot) {
    slot.AddChild<engine::Image>("logo", "Graphics/Brand/logo").Height(Theme::IconSize::Large);
}

void AddHero(engine::Widget& slot) {
    AddPedestal(slot).Stage().Add<EquippedRider>();
}

std::string FeatureIcon(FeatureType feature) {
    return PathOf(PathResourceUtils::iconFeatures, static_cast<int>(feature));
}

namespace Events = EventName;

std::function<void(Theme::IconButton&)> AnnouncedOnUnlock(FeatureType feature) {
    return [feature](Theme::IconButton& button) { AddFeatureGate(button, feature); };
}

} // namespace

std::string HomeBackdrop() {
    // The stage after the last won is where the campaign stands, and after the last stage of all, that one.
    const int won = WorldMapService::GetStageMaxReached();
    const int next = DataManager::WorldMaps().GetNextStage(won);
    const int reached = next == GameConstant::NULL_NUMBER ? won : next;
    std::string path = "Graphics/Backdrops/home_" + StageMap::LandOf(reached);
    return engine::Assets::Exists(LivingScene::LifePath(path)) ? path : "Graphics/Backdrops/home_meadow";
}

namespace {

HomeLayout TheHomeLayout() {
    using enum FeatureType;
    using Events::Resources::UpdateResource;
    using Events::Time::ResetDailyFeature;
    return {
        .backdropPath = HomeBackdrop(),
        .moneyBars = {MoneyType::Stamina, MoneyType::Gold, MoneyType::Gem},
        .panels =
            {
                {HomeSlot::TopLeft, AddLogo},
                {HomeSlot::Hero, AddHero},
                {HomeSlot::Battle, AddPreBattleButton},
                {HomeSlot::Left, [](engine::Widget& slot) { slot.AddChild<WorldMapInMainMenu>("world_map"); }},
            },
        // A row whose window is not registered stays off the screen until its feature is built.
        .buttons =
            {
                {HomeSlot::TopRight, "setting_btn", Theme::Glyph("settings"), "", ModalKey::Setting},

                {HomeSlot::FeatureBar,
                 "card_inventory",
                 FeatureIcon(CardEquipment),
                 "cardequipment",
                 ModalKey::CardInventory,
                 CardEquipment,
                 NotificationType::CardInventory,
                 {UpdateResource, Events::CardInventory::UpgradeCardSuccess, Events::Feature::UnlockFeature}},
                {HomeSlot::FeatureBar,
                 "shop_btn",
                 FeatureIcon(Shop),
                 "shop",
                 ModalKey::Shop,
                 Shop,
                 NotificationType::ShopNoti,
                 {Events::Shop::UpdateNotiGacha, ResetDailyFeature, Events::Feature::UnlockFeature}},

                {HomeSlot::Left,
                 "free_reward_btn",
                 FeatureIcon(FreeReward),
                 "freereward",
                 ModalKey::FreeReward,
                 FreeReward,
                 NotificationType::FreeReward,
                 {Events::FreeRewards::WatchRewardSuccess, ResetDailyFeature, Events::Feature::UnlockFeature}},
                {HomeSlot::Left,
                 "lucky_wheel_btn",
                 FeatureIcon(LuckyWheel),
                 "luckywheel",
                 ModalKey::Wheel,
                 LuckyWheel,
                 NotificationType::LuckyWheelAndPlayReward,
                 {UpdateResource, Events::LuckySpin::SpinSuccess, Events::LuckySpin::PlayRewardAdsSuccess}},
                {HomeSlot::Left,
                 "idle_reward_btn",
                 FeatureIcon(IdleReward),
                 "idlereward",
                 ModalKey::IdleReward,
                 IdleReward,
                 NotificationType::IdleReward,
                 {Events::Menu::IdleRewardIn1Minute, Events::Menu::ClaimIdleReward, Events::Feature::UnlockFeature}},

                {HomeSlot::Right, "adventure_btn", FeatureIcon(AdventureMode), "adventuremode",
                 ModalKey::ScreenAdventureMode, AdventureMode},
                {HomeSlot::Right, "treasury_btn", Theme::Glyph("chest_shut"), "treasury", ModalKey::ListResources},
                {HomeSlot::Right,
                 "mail_btn",
                 Theme::Glyph("mail"),
                 "mail",
                 ModalKey::ScreenMail,
                 std::nullopt,
                 NotificationType::Mail,
                 {Events::Mail::OpenMail, Events::Mail::ClaimRewardMail}},
                {HomeSlot::FeatureBar,
                 "item_inventory",
                 FeatureIcon(ItemEquipment),
                 "itemequipment",
                 ModalKey::ItemInventory,
                 ItemEquipment,
                 NotificationType::ItemInventory,
                 {UpdateResource, Events::ItemInventory::UpgradeItemSuccess, Events::ItemInventory::EquipItemWeapon,
                  Events::Feature::UnlockFeature},
                 AnnouncedOnUnlock(ItemEquipment)},
                {HomeSlot::FeatureBar,
                 "quest_btn",
                 FeatureIcon(Quest),
                 "quest",
                 ModalKey::Quest,
                 Quest,
                 NotificationType::AllQuest,
                 {UpdateResource, Events::Quest::ClaimDailyQuestReward, Events::Quest::ClaimWeeklyQuestReward,
                  Events::Quest::ClaimAchievement, Events::Quest::ClaimChest, Events::Feature::UnlockFeature},
                 AnnouncedOnUnlock(Quest)},
                {HomeSlot::FeatureBar,
                 "building_research_btn",
                 FeatureIcon(BuildingResearch),
                 "buildingresearch",
                 ModalKey::BuildingResearch,
                 BuildingResearch,
                 NotificationType::TabResearch,
                 {Events::Ui::ResearchSuccess, Events::Feature::UnlockFeature},
                 AnnouncedOnUnlock(BuildingResearch)},
            },
    };
}

} // namespace

void RegisterHomeScreen() {
    engine::Templates::Register(UILoader::PathOfKey(ScreenKey::MainMenu),
                                [](engine::Object& root) { root.Add<ScreenMainMenu>(TheHomeLayout()); });
}

} // namespace duskhold
