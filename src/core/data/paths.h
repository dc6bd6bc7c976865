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
inline constexpr char pathMap[] = "GamePlay/Maps/map_loader/";
inline constexpr char pathMapAstar[] = "GamePlay/Maps/map_astar/";
inline constexpr char pathDecorMap[] = "GamePlay/Maps/map_decor/";
inline constexpr char pathBuildings[] = "GamePlay/Building/{0}";
inline constexpr char dmgTxt[] = "GamePlay/Misc/DmgText";
inline constexpr char pathExplosion[] = "GamePlay/Explosion/{0}";
inline constexpr char pathWeapon[] = "GamePlay/Item/Item{0}/{1}";
inline constexpr char pathBuildingSkill[] = "GamePlay/Building/{0}";
inline constexpr char pathScreen[] = "Screen/";
inline constexpr char prefabPath[] = "Prefabs/";

inline constexpr char iconBgSlot[] = "Graphics/IconBuildGround/icon_";
inline constexpr char iconStrait[] = "Graphics/IconTrait/";
inline constexpr char iconResources[] = "Graphics/IconCurrency/currency_icon_{0}";
inline constexpr char iconItems[] = "Graphics/IconItems/4{0}";
inline constexpr char iconItemGrade[] = "Graphics/IconItemGrade/icon_grade_";
inline constexpr char iconRarity[] = "Graphics/IconRarity/icon_rarity_{0}";
inline constexpr char iconCircleRarity[] = "Graphics/IconItemRarityUpgrade/icon_circle_rarity_{0}";
inline constexpr char iconCards[] = "Graphics/IconCards/{0}";
inline constexpr char iconRelics[] = "Graphics/IconRelics/{0}";
inline constexpr char iconEffects[] = "Graphics/IconEffects/icon_effect_{0}";
inline constexpr char iconTroopPreview[] = "Graphics/IconTroopPreview/";
inline constexpr char iconBuilding[] = "Graphics/IconBuilding/unit_";
inline constexpr char iconStatGame[] = "Graphics/IconStat/iconStat_";
inline constexpr char iconFeatures[] = "Graphics/IconMain/feature_";
inline constexpr char iconTroop[] = "Graphics/IconTroop/unit_";

} // namespace PathResourceUtils

namespace PathUtils {

inline constexpr char dailyChestConfig[] = "Collection/quest/daily_chest_config";
inline constexpr char weeklyChestConfig[] = "Collection/quest/weekly_chest_config";
inline constexpr char dailyUnlockConfig[] = "Collection/quest/daily_unlock_config";
inline constexpr char weeklyUnlockConfig[] = "Collection/quest/weekly_unlock_config";
inline constexpr char dailyRandomQuestPoolConfig[] = "Collection/quest/daily_random_quest_pool_config";

inline constexpr char staminaConfig[] = "Collection/gameplay/stamina_config";
inline constexpr char buildingStatConfig[] = "Collection/gameplay/building/building_stat_config";
inline constexpr char enemyStatConfig[] = "Collection/gameplay/enemy/enemy_stat_config";
inline constexpr char enemyTargetPriority[] = "Collection/gameplay/enemy/enemy_target_priority";
inline constexpr char enemyAbilityConfig[] = "Collection/gameplay/enemy/enemy_ability_config";
inline constexpr char worldMapConfig[] = "Collection/gameplay/world_map/world_map_config";
inline constexpr char stageRewardBonus[] = "Collection/gameplay/world_map/stage_reward_bonus";
inline constexpr char waveRewardBonus[] = "Collection/gameplay/world_map/wave_reward_bonus";
inline constexpr char waveLoseRewardBonus[] = "Collection/gameplay/world_map/wave_lose_reward_bonus";
inline constexpr char heroConfig[] = "Collection/gameplay/hero/hero_config";
inline constexpr char allyStatConfig[] = "Collection/gameplay/ally/ally_stat_config";
inline constexpr char allyAbilityConfig[] = "Collection/gameplay/ally/ally_ability_config";
inline constexpr char chattingConfig[] = "Collection/gameplay/chatting/chatting_config";
inline constexpr char scaleVfx[] = "Collection/gameplay/scale_vfx/scale_vfx";

inline constexpr char itemConfig[] = "Collection/item/item_config";
inline constexpr char itemUpgradeConfig[] = "Collection/item/item_upgrade_config";
inline constexpr char itemGradeConfig[] = "Collection/item/item_grade_config";
inline constexpr char itemUpgradeRarityConfig[] = "Collection/item/item_upgrade_rarity_config";

inline constexpr char buildingResearchConfig[] = "Collection/building/building_research_config";
inline constexpr char skipBuildingResearchConfig[] = "Collection/building/skip_building_research_config";

inline constexpr char notiUnlockFeatureCollection[] = "Collection/unlock_feature/noti_unlock_feature_collection";
inline constexpr char unlockFeature[] = "Collection/unlock_feature/unlock_feature";
inline constexpr char currencyRarityConfig[] = "Collection/currency/currency_rarity_config";

} // namespace PathUtils
} // namespace duskhold
