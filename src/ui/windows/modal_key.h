/// The keys that windows are opened by. A key's template is "Screen/" and the key.
#pragma once

namespace duskhold {

namespace ScreenKey {
// The namespace does not choose the container. Push goes by its ScreenType argument, so this key
// pushed as a Modal would land among the modals.
inline constexpr char MainMenu[] = "screen_main_menu";
}

namespace ModalKey {

// The text, not the constant's name, finds the template, so a changed value needs a template
// registered under the new one. OpenByItself refuses a key that has none.
inline constexpr char ResourceInfo[] = "screen_resource_info";
inline constexpr char GemPack[] = "screen_gem_pack";
inline constexpr char GoldPack[] = "screen_gold_pack";
inline constexpr char AllGrowthFund[] = "screen_all_growth_fund";
inline constexpr char QuestGrowthFund[] = "screen_quest_growth_fund";
inline constexpr char GameSpeedX2[] = "screen_game_speed_pack_x2";
inline constexpr char GameSpeedX3[] = "screen_game_speed_pack_x3";
// The same text as ShowRewardCard, so both open one template. It is a window, unlike the passing
// line of ShowNotification, which goes by an OverlayKey.
inline constexpr char Toast[] = "screen_show_reward";
inline constexpr char ScrollToast[] = "screen_show_scroll_toast";
inline constexpr char OfferStaminaPack[] = "screen_stamina_pack";
inline constexpr char OfferEndlessTicketPack[] = "screen_endless_ticket_pack";
inline constexpr char OfferHeroModeTicketPack[] = "screen_hero_mode_ticket_pack";
inline constexpr char OfferDailyWeeklyPack[] = "screen_dwm_pack";
inline constexpr char OfferStarterPack[] = "screen_starter_pack";
inline constexpr char OfferFirstPurchased[] = "screen_first_purchased";
inline constexpr char OfferLimitedPack[] = "screen_limited_pack_passed_stage";
inline constexpr char OfferLimitedPackLogin[] = "screen_limited_pack_login";
// The limited offers follow no single pattern: this one and the next two leave out `pack`, so a
// key cannot be put together from the name of its offer.
inline constexpr char OfferLimitedPackWatchAds[] = "screen_limited_watch_ads";
inline constexpr char OfferLimitedPackGacha[] = "screen_limited_gacha";
inline constexpr char OfferLimitedPackOwnedPack[] = "screen_limited_owned_card";
inline constexpr char OfferLimitedPackHero[] = "screen_limited_pack_hero";
// The gacha targets of GoToService lead here too: OpenShop opens this window and then clicks the
// tab.
inline constexpr char Shop[] = "screen_shop";
inline constexpr char Quest[] = "screen_quest";
inline constexpr char PickStrait[] = "screen_pick_strait";
inline constexpr char WorldMap[] = "screen_world_map";
inline constexpr char ListResources[] = "screen_list_resource";
// The back key opens it at home, with a ConfirmProperty whose yes quits the game.
inline constexpr char Confirm[] = "screen_confirm";
inline constexpr char MergeAllConfirm[] = "screen_merge_item_confirm";
// Takes a ConfirmProperty as Confirm does: yes goes home, no resumes. The battle is paused before
// it opens, so a failed opening has to lift the pause.
inline constexpr char ScreenPaused[] = "screen_pause_ingame";
// A quest leads here only with ItemEquipment unlocked; otherwise a notification gives the
// condition.
inline constexpr char ItemInventory[] = "screen_item_inventory";
inline constexpr char ItemUpgrade[] = "screen_item_upgrade";
inline constexpr char ItemFusion[] = "screen_item_fusion";
// Shares its template with Toast, so a change to that window shows under both keys.
inline constexpr char ShowRewardCard[] = "screen_show_reward";
inline constexpr char RateInfo[] = "screen_rate_info";
// Behind CardEquipment when reached from a quest.
inline constexpr char CardInventory[] = "screen_card_inventory";
inline constexpr char CardUpgradeEquip[] = "screen_card_upgrade_equip";
inline constexpr char CardInfo[] = "screen_card_info";
inline constexpr char ItemInfo[] = "screen_item_info";
inline constexpr char BuildingResearch[] = "screen_building_research";
inline constexpr char BuildingResearchConfirm[] = "screen_building_research_confirm";
inline constexpr char BuildingResearchConfirmPrevious[] = "screen_building_research_confirm_previous";
inline constexpr char ToolTipTest[] = "screen_toop_tip_test";
inline constexpr char Victory[] = "screen_victory";
inline constexpr char Lose[] = "screen_lose";
// The quest route picks the next stage before it opens this window.
inline constexpr char PreBattle[] = "screen_pre_battle";
inline constexpr char Result[] = "screen_research";
inline constexpr char Setting[] = "screen_setting";
// Begins with the text of Setting, but keys are looked up whole, so the two are separate
// templates.
inline constexpr char Language[] = "screen_setting_language";
inline constexpr char FreeReward[] = "screen_free_reward";
inline constexpr char Wheel[] = "screen_lucky_wheel";
inline constexpr char PlayReward[] = "screen_play_reward";
inline constexpr char QuickEarning[] = "screen_quick_earning";
inline constexpr char IdleReward[] = "screen_idle_reward";
// Not what the quest targets GachaCard and GachaItem open: those go to Shop and one of its tabs.
inline constexpr char Gacha[] = "screen_gacha";
inline constexpr char GradeDown[] = "screen_item_grade_down";
inline constexpr char NotiUnlockFeature[] = "screen_noti_unlock_feature";
inline constexpr char PickStory[] = "screen_pick_story";
inline constexpr char Cheat[] = "screen_cheat";
inline constexpr char EnemyInfo[] = "screen_enemy_info";
inline constexpr char RevertDataWave[] = "screen_revert_wave_in_game";
inline constexpr char ScreenForceUpdate[] = "screen_force_update";
inline constexpr char ForceQuit[] = "screen_force_quit";
inline constexpr char ScreenRating[] = "screen_rating";
inline constexpr char ScreenMail[] = "screen_mail";
inline constexpr char ScreenOpenMail[] = "screen_mail_open";
inline constexpr char ScreenAdventureMode[] = "screen_adventure_mode";
inline constexpr char ScreenAdventureNodeBattle[] = "screen_adventure_node_battle";
inline constexpr char ScreenAdventureNodeGate[] = "screen_adventure_node_gate";
inline constexpr char ScreenAdventureNodeShop[] = "screen_adventure_node_shop";
inline constexpr char ScreenAdventureNodeShrine[] = "screen_adventure_node_shrine";
inline constexpr char ScreenAdventureNodeHero[] = "screen_adventure_node_hero";
inline constexpr char ScreenAdventureNodeChest[] = "screen_adventure_node_chest";
inline constexpr char ScreenAdventureRelicInfo[] = "screen_adventure_relic_info";
inline constexpr char ScreenAdventureShrineInfo[] = "screen_adventure_shrine_info";
inline constexpr char ScreenAllSourceOwn[] = "screen_all_source_own";
inline constexpr char ScreenAdventurePass[] = "screen_adventure_pass";
inline constexpr char ScreenShopHero[] = "screen_shop_hero";
inline constexpr char ScreenAdventureHeroPack[] = "screen_adventure_hero_pack";
// A template apart from WorldMap, whose text it only extends.
inline constexpr char WorldMapCampaign[] = "screen_world_map_campaign";

} // namespace ModalKey
} // namespace duskhold
