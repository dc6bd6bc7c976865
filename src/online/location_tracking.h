/// The names under which features report their grants and spends.
#pragma once

namespace duskhold::LocationTracking {

// Holds nothing but text constants, one for each place that a grant or spend can come from. The
// text is what gets reported, so renaming a constant is harmless while changing its text splits
// the figures of that place in two. Several texts differ from their constants, so look up the
// value instead of deriving it from the name.
inline constexpr char BuildingResearch[] = "research";
// The one text here written with capitals; the others are lower case with underscores.
inline constexpr char QuickClaimIdleReward[] = "QuickClaimIdleReward";
inline constexpr char IdleReward[] = "idle_earn";
inline constexpr char DailyQuest[] = "daily_quest";
inline constexpr char WeeklyQuest[] = "weekly_quest";
inline constexpr char Achievement[] = "achievement";
inline constexpr char Quest[] = "quest";
inline constexpr char DailyDeal[] = "daily_deal";
inline constexpr char RawPack[] = "raw_pack";
inline constexpr char StaminaPack[] = "stamina_pack";
inline constexpr char GemPack[] = "gem_pack";
inline constexpr char GoldPack[] = "gold_pack";
inline constexpr char DailyPack[] = "daily_pack";
inline constexpr char WeeklyPack[] = "weekly_pack";
inline constexpr char MonthlyPack[] = "monthly_pack";
inline constexpr char ChapterPack[] = "chapter_pack";
inline constexpr char HeroShopPack[] = "hero_shop_pack";
inline constexpr char StarterPack[] = "starter_pack";
inline constexpr char FirstPurchased[] = "first_purchased";
inline constexpr char LimitedPack[] = "limited_pack";
inline constexpr char LimitedPackHero[] = "limited_pack_hero";
inline constexpr char LuckyWheel[] = "lucky_wheel";
inline constexpr char PlayReward[] = "play_reward";
// Reported as "campaign", which a search for the constant's name would not turn up.
inline constexpr char BattleResult[] = "campaign";
inline constexpr char FreeReward[] = "free_reward";
inline constexpr char ShopGacha[] = "shop_gacha";
// The six funds from here on share the prefix "shop_growth_fund_"; the quest fund after them does
// not, so a filter on that prefix misses it.
inline constexpr char GrowthFund[] = "shop_growth_fund_normal";
inline constexpr char GrowthFundHard[] = "shop_growth_fund_hard";
inline constexpr char GrowthFundNightMare[] = "shop_growth_fund_night_mare";
inline constexpr char GrowthFundWorld2Normal[] = "shop_growth_fund_normal_world_2";
inline constexpr char GrowthFundWorld2Hard[] = "shop_growth_fund_hard_world_2";
// Spelled "nightmare" in one word, where the fund without a world in its name has "night_mare"; a
// filter on either spelling finds only one of them.
inline constexpr char GrowthFundWorld2NightMare[] = "shop_growth_fund_nightmare_world_2";
inline constexpr char GrowthFundQuest[] = "shop_quest_growth_fund";
inline constexpr char MainMenu[] = "main_menu";
inline constexpr char Inventory[] = "inventory";
inline constexpr char CardUpgradeInventory[] = "card";
inline constexpr char LimitedPackLogin[] = "limited_pack_login";
inline constexpr char LimitedPackWatchAds[] = "limited_pack_watch_ads";
inline constexpr char GameSpeedPackX2[] = "game_speed_x2";
inline constexpr char GameSpeedPackX3[] = "game_speed_x3";
inline constexpr char NoAds[] = "no_ads";
inline constexpr char LimitedPackGacha[] = "limited_pack_gacha";
inline constexpr char LimitedPackOwnedCard[] = "limited_pack_owned_card";
inline constexpr char StoryGemReroll[] = "story_gem_reroll";
inline constexpr char StoryAdsReroll[] = "story_ads_reroll";
// The coin texts end in "_pack", whereas the game speed ones do not, although their constants say
// Pack.
inline constexpr char CoinX2[] = "coin_x2_pack";
inline constexpr char CoinX3[] = "coin_x3_pack";
inline constexpr char AdventurePack[] = "adventure_pack";
inline constexpr char AdventurePass[] = "adventure_pass";
inline constexpr char AdventureHeroPack[] = "adventure_hero_pack";
// Carries the suffix "_view", which keeps it apart from "play_reward" only when texts are compared
// whole, not by prefix.
inline constexpr char PlayRewardPack[] = "play_reward_pack_view";

} // namespace duskhold::LocationTracking
