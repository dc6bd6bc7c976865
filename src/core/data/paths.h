/// Where the shipped templates, pictures and configuration collections are.
#pragma once

#include <string>
#include <string_view>

#include "core/text/format.h"

namespace duskhold {

/// The path of one member of a family: `id` fills the pattern's "{0}", or is appended where there is none.
inline std::string PathOf(std::string_view pattern, const FormatArgument& id) {
    return pattern.find("{0}") == pattern.npos ? std::string(pattern) + id.text : Format(pattern, id);
}

namespace PathResourceUtils {

inline constexpr char pathEffect[] = "GamePlay/Effect/effect_{0}";
inline constexpr char pathUnit[] = "GamePlay/Unit/";
inline constexpr char pathIndicators[] = "GamePlay/Indicators/";
inline constexpr char pathMap[] = "GamePlay/Maps/map_loader/";
inline constexpr char pathMapAstar[] = "GamePlay/Maps/map_astar/";
inline constexpr char pathDecorMap[] = "GamePlay/Maps/map_decor/";
inline constexpr char pathRadar[] = "GamePlay/Radars/";
inline constexpr char pathPerks[] = "GamePlay/Perks/perk_";
inline constexpr char pathBuildings[] = "GamePlay/Building/{0}";
inline constexpr char pathMount[] = "GamePlay/Mount/4{0}";
inline constexpr char pathEventStory[] = "GamePlay/Story/Event/";
inline constexpr char pathLogicStory[] = "GamePlay/Story/LogicPrefab/";
inline constexpr char pathCharacter[] = "GamePlay/Character/4{0}";
inline constexpr char pathWeaponInGame[] = "GamePlay/Weapon/4{0}";
inline constexpr char dmgTxt[] = "GamePlay/Misc/DmgText";
inline constexpr char pathExplosion[] = "GamePlay/Explosion/{0}";
inline constexpr char pathWeapon[] = "GamePlay/Item/Item{0}/{1}";
inline constexpr char pathBuildingSkill[] = "GamePlay/Building/{0}";
inline constexpr char pathScreen[] = "Screen/";
inline constexpr char pathCard[] = "GamePlay/Cards/";
inline constexpr char prefabPath[] = "Prefabs/";
inline constexpr char prefabMapMainMenuPath[] = "GamePlay/Maps/map_main_menu";
inline constexpr char prefabRelicAdventure[] = "GamePlay/Adventure/Relic/relic_";

inline constexpr char iconBgSlot[] = "Graphics/IconBuildGround/icon_";
inline constexpr char iconStrait[] = "Graphics/IconTrait/";
inline constexpr char iconMaps[] = "Graphics/IconMaps/";
inline constexpr char iconResources[] = "Graphics/IconCurrency/currency_icon_{0}";
inline constexpr char iconItems[] = "Graphics/IconItems/4{0}";
inline constexpr char iconItemRarityUpgrade[] = "Graphics/IconItemRarityUpgrade/icon_circle_rarity_{0}";
inline constexpr char iconItemGrade[] = "Graphics/IconItemGrade/icon_grade_";
inline constexpr char iconRarity[] = "Graphics/IconRarity/icon_rarity_{0}";
inline constexpr char iconCircleRarity[] = "Graphics/IconItemRarityUpgrade/icon_circle_rarity_{0}";
inline constexpr char iconCards[] = "Graphics/IconCards/{0}";
inline constexpr char iconShrines[] = "Graphics/IconShrines/{0}";
inline constexpr char iconRelics[] = "Graphics/IconRelics/{0}";
inline constexpr char iconBlessCurse[] = "Graphics/IconBlessCurse/{0}";
inline constexpr char iconEnemy[] = "Graphics/IconEnemy/unit_";
inline constexpr char iconEffects[] = "Graphics/IconEffects/icon_effect_{0}";
inline constexpr char iconBorderCards[] = "Graphics/IconCardCommon/card_border_{0}";
inline constexpr char iconLevelBorderCards[] = "Graphics/IconCardCommon/card_level_frame_{0}";
inline constexpr char iconBuildingResearches[] = "Graphics/IconTrait/";
inline constexpr char iconBuildingTabResearches[] = "Graphics/IconBuildingResearchTab/icon_tab_building_research_{0}";
inline constexpr char iconDifficultyCards[] = "Graphics/IconDifficulties/icon_difficulty_{0}";
inline constexpr char iconTroopPreview[] = "Graphics/IconTroopPreview/";
inline constexpr char iconBuilding[] = "Graphics/IconBuilding/unit_";
inline constexpr char iconFusion[] = "Graphics/IconFusions/";
inline constexpr char iconStatistic[] = "Graphics/IconStatistic/icon_";
inline constexpr char iconStatGame[] = "Graphics/IconStat/iconStat_";
inline constexpr char iconFeatures[] = "Graphics/IconMain/feature_";
inline constexpr char iconMutator[] = "Graphics/IconMutator/mutator_";
inline constexpr char iconStory[] = "Graphics/IconStory/";
inline constexpr char iconSkill[] = "Graphics/IconSkill/icon_skill_4";
inline constexpr char iconTroop[] = "Graphics/IconTroop/unit_";
inline constexpr char iconRawPackGem[] = "Graphics/IconRawPack/Icon_raw_gem_";
inline constexpr char iconMapsDifficulty[] = "Graphics/IconFlagMap/flag_diff_";
inline constexpr char iconHeroSplash[] = "Graphics/IconHeroSplash/4";
inline constexpr char iconBannerWorldCampaign[] = "Graphics/IconBanner/";
inline constexpr char BlessingIcon[] = "ShrineIcon/";

} // namespace PathResourceUtils

namespace PathUtils {

inline constexpr char defineCollection[] = "Collection/define_collection";

inline constexpr char levelConfig[] = "Collection/level/level_config";
inline constexpr char adsConfig[] = "Collection/ads/ads_config";

inline constexpr char shopDailyDeal[] = "Collection/shop/shop_daily_deal";
inline constexpr char shopConditionOffer[] = "Collection/shop/shop_condition_offer";
inline constexpr char shopDailyPack[] = "Collection/shop/shop_daily_pack";
inline constexpr char shopWeeklyPack[] = "Collection/shop/shop_weekly_pack";
inline constexpr char shopMonthlyPack[] = "Collection/shop/shop_monthly_pack";
inline constexpr char shopChapterPack[] = "Collection/shop/shop_chapter_pack";
inline constexpr char shopStarterPackConfig[] = "Collection/shop/shop_starter_pack_config";
inline constexpr char shopFirstPurchased[] = "Collection/shop/shop_first_purchased";
inline constexpr char shopLimitedPack[] = "Collection/shop/shop_limited_pack";
inline constexpr char shopLimitedPackLogin[] = "Collection/shop/shop_limited_pack_login";
inline constexpr char shopLimitedPackWatchAds[] = "Collection/shop/shop_limited_pack_watch_ads";
inline constexpr char shopLimitedPackGacha[] = "Collection/shop/shop_limited_pack_gacha";
inline constexpr char shopLimitedPackOwnedCard[] = "Collection/shop/shop_limited_pack_owned_card";
inline constexpr char shopLimitedPackHero[] = "Collection/shop/shop_limited_pack_hero";
inline constexpr char shopRawPack[] = "Collection/shop/shop_raw_pack";
inline constexpr char shopSlotCard[] = "Collection/shop/shop_slot_card";
inline constexpr char shopGrowthFund[] = "Collection/shop/shop_growth_fund";
inline constexpr char shopGrowthPurchase[] = "Collection/shop/shop_growth_purchase";
inline constexpr char shopGameSpeedPackX2[] = "Collection/shop/shop_game_speed_pack_x2";
inline constexpr char shopGameSpeedPackX3[] = "Collection/shop/shop_game_speed_pack_x3";
inline constexpr char shopGemConfig[] = "Collection/shop/shop_gem_config";
inline constexpr char shopGoldConfig[] = "Collection/shop/shop_gold_config";
inline constexpr char shopGrowthFundQuest[] = "Collection/shop/shop_growth_fund_quest";
inline constexpr char shopGrowthPurchaseQuest[] = "Collection/shop/shop_growth_purchase_quest";
inline constexpr char shopDailyDealReroll[] = "Collection/shop/shop_daily_deal_reroll";
inline constexpr char shopNoAdsConfig[] = "Collection/shop/shop_no_ads_config";
inline constexpr char shopX2CoinConfig[] = "Collection/shop/shop_x2_coin_config";
inline constexpr char shopX3CoinConfig[] = "Collection/shop/shop_x3_coin_config";
inline constexpr char shopGrowthFundHard[] = "Collection/shop/shop_growth_fund_hard";
inline constexpr char shopGrowthHardPurchase[] = "Collection/shop/shop_growth_hard_purchase";
inline constexpr char shopGrowthFundNightmare[] = "Collection/shop/shop_growth_fund_nightmare";
inline constexpr char shopGrowthNightmarePurchase[] = "Collection/shop/shop_growth_nightmare_purchase";
inline constexpr char shopStaminaConfig[] = "Collection/shop/shop_stamina_config";
inline constexpr char adventurePackCollection[] = "Collection/shop/adventure_pack_collection";
inline constexpr char shopHeroPack[] = "Collection/shop/shop_hero_pack";
inline constexpr char shopPlayRewardPack[] = "Collection/shop/shop_play_reward_pack";
inline constexpr char shopGrowthFundWorld2[] = "Collection/shop/shop_growth_fund_world_2";
inline constexpr char shopGrowthPurchaseWorld2[] = "Collection/shop/shop_growth_purchase_world_2";
inline constexpr char shopGrowthFundHardWorld2[] = "Collection/shop/shop_growth_fund_hard_world_2";
inline constexpr char shopGrowthPurchaseHardWorld2[] = "Collection/shop/shop_growth_purchase_hard_world_2";
inline constexpr char shopGrowthFundNightmareWorld2[] = "Collection/shop/shop_growth_fund_nightmare_world_2";
inline constexpr char shopGrowthPurchaseNightmareWorld2[] = "Collection/shop/shop_growth_purchase_nightmare_world_2";

inline constexpr char dailyQuestConfig[] = "Collection/quest/daily_quest_config";
inline constexpr char achievementConfig[] = "Collection/quest/achievement_config";
inline constexpr char dailyChestConfig[] = "Collection/quest/daily_chest_config";
inline constexpr char dailyQuestCommonConfig[] = "Collection/quest/daily_quest_common_config";
inline constexpr char weeklyChestConfig[] = "Collection/quest/weekly_chest_config";
inline constexpr char weeklyQuestConfig[] = "Collection/quest/weekly_quest_config";
inline constexpr char dailyUnlockConfig[] = "Collection/quest/daily_unlock_config";
inline constexpr char weeklyUnlockConfig[] = "Collection/quest/weekly_unlock_config";
inline constexpr char dailyRandomQuestPoolConfig[] = "Collection/quest/daily_random_quest_pool_config";

inline constexpr char staminaConfig[] = "Collection/gameplay/stamina_config";
inline constexpr char buildingStatConfig[] = "Collection/gameplay/building/building_stat_config";
inline constexpr char enemyStatConfig[] = "Collection/gameplay/enemy/enemy_stat_config";
inline constexpr char enemyTargetPriority[] = "Collection/gameplay/enemy/enemy_target_priority";
inline constexpr char enemySkillConfig[] = "Collection/gameplay/enemy/enemy_skill_config";
inline constexpr char enemyAbilityConfig[] = "Collection/gameplay/enemy/enemy_ability_config";
inline constexpr char worldMapConfig[] = "Collection/gameplay/world_map/world_map_config";
inline constexpr char stageRewardBonus[] = "Collection/gameplay/world_map/stage_reward_bonus";
inline constexpr char waveRewardBonus[] = "Collection/gameplay/world_map/wave_reward_bonus";
inline constexpr char waveLoseRewardBonus[] = "Collection/gameplay/world_map/wave_lose_reward_bonus";
inline constexpr char stageStaminaConfig[] = "Collection/gameplay/world_map/stage_stamina_config";
inline constexpr char heroConfig[] = "Collection/gameplay/hero/hero_config";
inline constexpr char heroTargetPriority[] = "Collection/gameplay/hero/hero_target_priority";
inline constexpr char skillConfig[] = "Collection/gameplay/skills/skill_config";
inline constexpr char allySkillConfig[] = "Collection/gameplay/ally/ally_skill_config";
inline constexpr char allyStatConfig[] = "Collection/gameplay/ally/ally_stat_config";
inline constexpr char allyTargetPriority[] = "Collection/gameplay/ally/ally_target_priority";
inline constexpr char allyAbilityConfig[] = "Collection/gameplay/ally/ally_ability_config";
inline constexpr char challengeInfoConfig[] = "Collection/gameplay/challenge/challenge_info_config";
inline constexpr char chattingConfig[] = "Collection/gameplay/chatting/chatting_config";
inline constexpr char scaleVfx[] = "Collection/gameplay/scale_vfx/scale_vfx";

inline constexpr char itemConfig[] = "Collection/item/item_config";
inline constexpr char itemUpgradeConfig[] = "Collection/item/item_upgrade_config";
inline constexpr char itemGradeConfig[] = "Collection/item/item_grade_config";
inline constexpr char itemUpgradeRarityConfig[] = "Collection/item/item_upgrade_rarity_config";

inline constexpr char gachaItemNormalConfig[] = "Collection/gacha/gacha_item_normal_config";
inline constexpr char gachaItemPremiumConfig[] = "Collection/gacha/gacha_item_premium_config";
inline constexpr char gachaTypeConfig[] = "Collection/gacha/gacha_type_config";
inline constexpr char gachaCardNormalConfig[] = "Collection/gacha/gacha_card_normal_config";
inline constexpr char gachaCardPremiumConfig[] = "Collection/gacha/gacha_card_premium_config";
inline constexpr char gachaCardTypeConfig[] = "Collection/gacha/gacha_card_type_config";
inline constexpr char gachaHeroPremiumConfig[] = "Collection/gacha/gacha_hero_premium_config";
inline constexpr char gachaHeroNormalConfig[] = "Collection/gacha/gacha_hero_normal_config";
inline constexpr char gachaHeroTypeConfig[] = "Collection/gacha/gacha_hero_type_config";
inline constexpr char gachaArtifactNormalConfig[] = "Collection/gacha/gacha_artifact_normal_config";
inline constexpr char gachaArtifactPremiumConfig[] = "Collection/gacha/gacha_artifact_premium_config";
inline constexpr char gachaArtifactTypeConfig[] = "Collection/gacha/gacha_artifact_type_config";
inline constexpr char gachaMountNormalConfig[] = "Collection/gacha/gacha_mount_normal_config";
inline constexpr char gachaMountPremiumConfig[] = "Collection/gacha/gacha_mount_premium_config";
inline constexpr char gachaMountTypeConfig[] = "Collection/gacha/gacha_mount_type_config";
inline constexpr char gachaGuaranteedItemPremiumConfig[] = "Collection/gacha/gacha_guaranteed_item_premium_config";
inline constexpr char gachaCardCommonConfig[] = "Collection/gacha/random_equipment/gacha_card_common_config";
inline constexpr char gachaCardEpicConfig[] = "Collection/gacha/random_equipment/gacha_card_epic_config";
inline constexpr char gachaCardUniqueConfig[] = "Collection/gacha/random_equipment/gacha_card_unique_config";
inline constexpr char gachaCardRareConfig[] = "Collection/gacha/random_equipment/gacha_card_rare_config";
inline constexpr char gachaCardLegendaryConfig[] = "Collection/gacha/random_equipment/gacha_card_legendary_config";
inline constexpr char gachaCardDivineConfig[] = "Collection/gacha/random_equipment/gacha_card_divine_config";
inline constexpr char gachaRandomEquipmentConfig[] = "Collection/gacha/random_equipment/gacha_random_equipment_config";

inline constexpr char cardInfoConfig[] = "Collection/card/card_info_config";
inline constexpr char cardSlotConfig[] = "Collection/card/card_slot_config";
inline constexpr char buildingResearchConfig[] = "Collection/building/building_research_config";
inline constexpr char talentTreeUtility[] = "Collection/building/talent_tree_utility";
inline constexpr char skipBuildingResearchConfig[] = "Collection/building/skip_building_research_config";

inline constexpr char freeRewardConfig[] = "Collection/free_reward_ads/free_reward_config";
inline constexpr char playRewardConfig[] = "Collection/online_reward/play_reward_config";
inline constexpr char luckyWheelConfig[] = "Collection/online_reward/lucky_wheel_config";
inline constexpr char quickEarnIdleRewardConfig[] = "Collection/idle/quick_earn_idle_reward_config";
inline constexpr char notiUnlockFeatureCollection[] = "Collection/unlock_feature/noti_unlock_feature_collection";
inline constexpr char unlockFeature[] = "Collection/unlock_feature/unlock_feature";
inline constexpr char storyConfig[] = "Collection/story/story_config";
inline constexpr char storyPoolConfig[] = "Collection/story/story_pool_config";
inline constexpr char storyVersionConfig[] = "Collection/story/story_version_config";
inline constexpr char currencyRarityConfig[] = "Collection/currency/currency_rarity_config";

inline constexpr char adventureStageConfig[] = "Collection/adventure_mode/adventure_stage_config";
inline constexpr char adventureProgress[] = "Collection/adventure_mode/adventure_progress";
inline constexpr char gateTimeConfig[] = "Collection/adventure_mode/gate_time_config";
inline constexpr char adventureHeroRewardConfig[] = "Collection/adventure_mode/adventure_hero_reward_config";
inline constexpr char adventureChestRewardConfig[] = "Collection/adventure_mode/adventure_chest_reward_config";
inline constexpr char adventureNodeTemplateConfig[] = "Collection/adventure_mode/adventure_node_template_config";
inline constexpr char adventureStageRewardConfig[] = "Collection/adventure_mode/adventure_stage_reward_config";
inline constexpr char adventurePass[] = "Collection/adventure_mode/adventure_pass";
inline constexpr char adventureCommonConfig[] = "Collection/adventure_mode/adventure_common_config";
inline constexpr char adventureLevelConfig[] = "Collection/adventure_mode/adventure_level_config";
inline constexpr char adventurePowerConfig[] = "Collection/adventure_mode/adventure_power_config";
inline constexpr char adventureHeroPackCollection[] = "Collection/adventure_mode/adventure_hero_pack_collection";
inline constexpr char shrineInfoConfig[] = "Collection/adventure_mode/shrine_buff/shrine_info_config";
inline constexpr char relicInfoConfig[] = "Collection/adventure_mode/relic/relic_info_config";
inline constexpr char blessingCurseConfig[] = "Collection/adventure_mode/blessing/blessing_curse_config";

} // namespace PathUtils
} // namespace duskhold
