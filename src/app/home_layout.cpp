/*
 * Describes the home screen as data: a backdrop, money bars, panels and rows of buttons, which
 * ScreenMainMenu receives as one HomeLayout. The layout is put together when the main menu is
 * built, from the campaign's progress and the growth funds of that moment. Small helpers supply
 * icon paths, refresh events and the functions that finish a button. HomeBackdrop stands apart
 * because the home scene uses it too, for the landscape behind the menu.
 */
#include "app/home_layout.h"

#include "battle/flow/stage/stage_map.h"
#include "battle/flow/views/screen_pre_battle.h"
#include "core/data/paths.h"
#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "core/time/player_time.h"
#include "core/time/time_manager.h"
#include "engine/data/assets.h"
#include "meta/adventure/adventure_service.h"
#include "meta/adventure/views/adventure_map_view.h"
#include "meta/adventure/views/hero_pack_gate.h"
#include "meta/campaign/feature_service.h"
#include "meta/campaign/research/building_research_service.h"
#include "meta/campaign/views/feature_views.h"
#include "meta/campaign/views/screen_world_map.h"
#include "meta/campaign/world_map_collection.h"
#include "meta/campaign/world_map_service.h"
#include "meta/cards/card_events.h"
#include "meta/cards/card_service.h"
#include "meta/cards/views/card_screens.h"
#include "meta/free_reward/free_reward_service.h"
#include "meta/gacha/gacha_service.h"
#include "meta/gacha/views/gacha_screens.h"
#include "meta/idle/idle_reward_service.h"
#include "meta/idle/views/idle_screens.h"
#include "meta/items/views/equipped_rider.h"
#include "meta/items/views/screen_item_upgrade.h"
#include "meta/mail/views/screen_mail.h"
#include "meta/online_reward/lucky_wheel_service.h"
#include "meta/quests/views/screen_quest.h"
#include "meta/shop/daily_deals.h"
#include "meta/shop/views/growth_fund_views.h"
#include "meta/shop/views/offer_views.h"
#include "ui/home/living_scene.h"
#include "ui/home/screen_main_menu.h"
#include "ui/widgets/feature_lock.h"

namespace duskhold {
namespace {

void AddLogo(engine::Widget& slot) {
    slot.AddChild<engine::Image>("logo", "Graphics/Brand/logo").Height(Theme::IconSize::Large);
}

// The rider is a component of the pedestal's stage, not of the slot itself.
void AddHero(engine::Widget& slot) {
    AddPedestal(slot).Stage().Add<EquippedRider>();
}

// The file is found by the enumerator's number, so renumbering FeatureType would make buttons look
// for other icons.
std::string FeatureIcon(FeatureType feature) {
    return PathOf(PathResourceUtils::iconFeatures, static_cast<int>(feature));
}

// For a button with no FeatureType of its own, such as the growth funds', which shares the Shop's
// feature and finds its icon by name.
std::string FeatureIcon(std::string_view name) {
    return PathOf(PathResourceUtils::iconFeatures, name);
}

/// What may light the dot of the growth funds: any fund's claims and premium takes, and the campaign's progress.
std::vector<engine::AnyEvent> AllGrowthFundRefreshers() {
    // Starts with the unlock event alone and then appends each fund's events. Two funds with three
    // events each would give seven entries; with no funds, the unlock event remains. Events that
    // funds have in common are not filtered out.
    std::vector<engine::AnyEvent> events{FeatureLock::UnlockFeature};
    for (const GrowthFund* fund : GrowthFunds::Stage)
        std::ranges::copy(GrowthFundRefreshers(*fund), std::back_inserter(events));
    return events;
}

// Returns a function instead of adding the gate at once, because the button does not exist yet
// while the layout is being written. The feature is captured by value, so the function can outlive
// this call.
std::function<void(Theme::IconButton&)> AnnouncedOnUnlock(FeatureType feature) {
    return [feature](Theme::IconButton& button) { AddFeatureGate(button, feature); };
}

/// The idle camp's button keeps the count's timer going while it is on screen; the first time, that starts the count.
class IdleRewardBtn final : public engine::Component {
    // Subscribes and then also calls Start directly, since the unlock or the clock's
    // synchronisation may have happened before the button was shown, and neither event would come
    // again for it.
    void OnEnable() override {
        AppBus().Listen(FeatureLock::UnlockFeature, this, &IdleRewardBtn::Start);
        AppBus().Listen(TimeManager::ConnectTimeSuccess, this, &IdleRewardBtn::Start);
        Start();
    }
    // The listeners go first, so that no event can start the timer again once it is removed.
    // Showing the button again runs OnEnable, which restores both.
    void OnDisable() override {
        AppBus().StopAll(this);
        if (FeatureService::IsUnlockFeature(FeatureType::IdleReward))
            IdleRewardService::RemoveThread();
    }
    // Does nothing while the feature is locked; the unlock event calls it again later. It can run
    // several times during one showing, for instance at the start and again with each
    // synchronisation of the clock, so StartThread has to bear repeated calls.
    void Start() {
        if (FeatureService::IsUnlockFeature(FeatureType::IdleReward))
            IdleRewardService::StartThread();
    }
};

// Takes the place of AnnouncedOnUnlock in the idle camp's row: it adds the same gate, and then the
// two components that only this button needs.
void AddIdleRewardBtn(Theme::IconButton& button) {
    AddFeatureGate(button, FeatureType::IdleReward);
    button.Owner().Add<IdleRewardBtn>();
    button.Owner().Add<IdleRewardInfoView>();
}

} // namespace

std::string HomeBackdrop() {
    // The stage after the last won is where the campaign stands, and after the last stage of all, that one.
    const int won = WorldMapService::GetStageMaxReached();
    // If stage 7 is the last won and the next is 8, the land of stage 8 is shown. If GetNextStage
    // answers NULL_NUMBER, there is nothing further and stage 7 itself counts.
    const int next = DataManager::WorldMaps().GetNextStage(won);
    const int reached = next == GameConstant::NULL_NUMBER ? won : next;
    // Only the land's name enters the path, so all stages of one land share a backdrop.
    std::string path = "Graphics/Backdrops/home_" + StageMap::LandOf(reached);
    // The test asks for the file that LifePath derives from the picture's path, not for the
    // picture itself. A land without that file therefore gets the meadow, even if its picture
    // exists.
    return engine::Assets::Exists(LivingScene::LifePath(path)) ? path : "Graphics/Backdrops/home_meadow";
}

namespace {

// A button's row is filled by position: slot, object name, icon, text key, window, feature,
// notification, refreshing events, a function that finishes the button and, in a few rows, one
// that opens the window. A row may stop early, as the settings' does after its window, and the
// rest keep their defaults. To reach a later field, the ones before it must be written out, which
// is why some rows carry std::nullopt, NotificationType::None or empty braces.
HomeLayout TheHomeLayout() {
    using enum FeatureType;
    using MoneyService::UpdateResource;
    // Because of the using enum above, a bare Quest or Shop in a row is a FeatureType value. In
    // Quest::ClaimChest the same word means something else: a name before a double colon is looked
    // up only among types and namespaces, so the enumerator does not get in the way. Rows with the
    // same slot need not stand together, as those of the FeatureBar show, so a row's place in the
    // screen has to be read from its first field.
    return {
        .backdropPath = HomeBackdrop(),
        .moneyBars = {MoneyType::Stamina, MoneyType::Gold, MoneyType::Gem},
        .panels =
            {
                {HomeSlot::TopLeft, AddLogo},
                {HomeSlot::Hero, AddHero},
                {HomeSlot::Battle, AddPreBattleButton},
                {HomeSlot::LeftTop, [](engine::Widget& slot) { slot.AddChild<WorldMapInMainMenu>("world_map"); }},
                {HomeSlot::Right,
                 [](engine::Widget& slot) { slot.AddChild<QuestGrowthInMainMenu>("quest_growth_fund"); }},
            },
        // A row whose window is not registered stays off the screen until its feature is built.
        .buttons =
            {
                // Beside the settings, where the letters of the keep are looked for, and clear of the land.
                {HomeSlot::TopRight,
                 "mail_btn",
                 Theme::Glyph("mail"),
                 "",
                 ModalKey::ScreenMail,
                 std::nullopt,
                 NotificationType::Mail,
                 {Mail::OpenMail, Mail::ClaimRewardMail}},
                {HomeSlot::TopRight, "setting_btn", Theme::Glyph("settings"), "", ModalKey::Setting},

                {HomeSlot::FeatureBar,
                 "card_inventory",
                 FeatureIcon(CardEquipment),
                 "cardequipment",
                 ModalKey::CardInventory,
                 CardEquipment,
                 NotificationType::CardInventory,
                 {UpdateResource, CardInventory::EquipCard, CardInventory::UnEquipCard,
                  CardInventory::UpgradeCardSuccess, CardInventory::AddSlotCard, FeatureLock::UnlockFeature},
                 AnnouncedOnUnlock(CardEquipment)},
                {HomeSlot::FeatureBar,
                 "shop_btn",
                 FeatureIcon(Shop),
                 "shop",
                 ModalKey::Shop,
                 Shop,
                 NotificationType::ShopNoti,
                 {PlayerTime::ResetDailyFeature, FeatureLock::UnlockFeature, GachaService::UpdateNotiGacha,
                  GachaService::GachaItem, GachaService::GachaCard, ShopService::PackTaken,
                  DailyDeals::RerollDailyDeal}},

                {HomeSlot::Left,
                 "free_reward_btn",
                 FeatureIcon(FreeReward),
                 "freereward",
                 ModalKey::FreeReward,
                 FreeReward,
                 NotificationType::FreeReward,
                 {PlayerTime::ResetDailyFeature, FreeRewardService::WatchRewardSuccess, FeatureLock::UnlockFeature},
                 AnnouncedOnUnlock(FreeReward)},
                {HomeSlot::Left,
                 "lucky_wheel_btn",
                 FeatureIcon(LuckyWheel),
                 "luckywheel",
                 ModalKey::Wheel,
                 LuckyWheel,
                 NotificationType::LuckyWheelAndPlayReward,
                 {UpdateResource, PlayerTime::ResetDailyFeature, LuckyWheelService::PlayRewardAdsSuccess,
                  FeatureLock::UnlockFeature},
                 AnnouncedOnUnlock(LuckyWheel)},
                {HomeSlot::Left,
                 "idle_reward_btn",
                 FeatureIcon(IdleReward),
                 "idlereward",
                 ModalKey::IdleReward,
                 IdleReward,
                 NotificationType::IdleReward,
                 {IdleRewardService::ClaimIdleReward, IdleRewardService::IdleHourPassed, FeatureLock::UnlockFeature},
                 AddIdleRewardBtn},

                {HomeSlot::Right,
                 "adventure_btn",
                 FeatureIcon(AdventureMode),
                 "adventuremode",
                 ModalKey::ScreenAdventureMode,
                 AdventureMode,
                 NotificationType::Adventure,
                 {UpdateResource, AdventureService::PassNode, PlayerTime::ResetDailyFeature,
                  TimeManager::ConnectTimeSuccess, FeatureLock::UnlockFeature},
                 AnnouncedOnUnlock(AdventureMode),
                 AdventureButton::OpenAdventure},
                // There while the season's heroes have opened their packs, and gone again with the season.
                {HomeSlot::Right,
                 "adventure_hero_pack_btn",
                 FeatureIcon(AdventureHeroPack),
                 "adventureheropack",
                 ModalKey::ScreenAdventureHeroPack,
                 std::nullopt,
                 NotificationType::None,
                 {},
                 [](Theme::IconButton& button) { button.Owner().Add<FeatureAdventureHeroMode>(AdventureHeroPack); }},
                {HomeSlot::Right, "growth_fund_btn", FeatureIcon("growth_fund"), "growth_fund", ModalKey::AllGrowthFund,
                 Shop, NotificationType::AllGrowthFund, AllGrowthFundRefreshers()},
                {HomeSlot::Right,
                 "first_purchased_btn",
                 "Graphics/IconShop/first_purchased",
                 "firstpurchase",
                 ModalKey::OfferFirstPurchased,
                 std::nullopt,
                 NotificationType::FirstPurchased,
                 {ShopService::PurchasedIapSuccess, ShopService::PackTaken},
                 AddFirstPurchasedEntry},
                {HomeSlot::Right,
                 "limited_pack_btn",
                 "Graphics/IconShop/limited_pack",
                 "limitedoffer",
                 ModalKey::OfferLimitedPack,
                 std::nullopt,
                 NotificationType::None,
                 {},
                 AddLimitedOfferEntry,
                 OpenLimitedOffer},
                {HomeSlot::Right, "treasury_btn", Theme::Glyph("chest_shut"), "treasury", ModalKey::ListResources},
                {HomeSlot::FeatureBar,
                 "item_inventory",
                 FeatureIcon(ItemEquipment),
                 "itemequipment",
                 ModalKey::ItemInventory,
                 ItemEquipment,
                 NotificationType::ItemInventory,
                 {UpdateResource, ItemInventory::UpgradeItemSuccess, ItemInventory::EquipItemWeapon,
                  FeatureLock::UnlockFeature},
                 AnnouncedOnUnlock(ItemEquipment)},
                {HomeSlot::FeatureBar,
                 "quest_btn",
                 FeatureIcon(Quest),
                 "quest",
                 ModalKey::Quest,
                 Quest,
                 NotificationType::AllQuest,
                 {UpdateResource, Quest::ClaimDailyQuestReward, Quest::ClaimWeeklyQuestReward, Quest::ClaimAchievement,
                  Quest::ClaimChest, FeatureLock::UnlockFeature},
                 AnnouncedOnUnlock(Quest)},
                {HomeSlot::FeatureBar,
                 "building_research_btn",
                 FeatureIcon(BuildingResearch),
                 "buildingresearch",
                 ModalKey::BuildingResearch,
                 BuildingResearch,
                 NotificationType::TabResearch,
                 {BuildingResearchService::ResearchSuccess, FeatureLock::UnlockFeature},
                 AnnouncedOnUnlock(BuildingResearch)},
            },
    };
}

} // namespace

// Registers the builder under the path of the main menu's key. TheHomeLayout is called inside the
// lambda, so each new menu gets a fresh layout: after a stage is won that leads into another land,
// the next menu built shows the new backdrop. Calling it out here instead would freeze the
// progress as it stood at registration.
void RegisterHomeScreen() {
    engine::Templates::Register(UILoader::PathOfKey(ScreenKey::MainMenu),
                                [](engine::Object& root) { root.Add<ScreenMainMenu>(TheHomeLayout()); });
}

} // namespace duskhold
