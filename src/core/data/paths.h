/// Where the shipped templates and pictures are. A configuration collection names its own file
/// (`core/data/res_loader.h`).
#pragma once

#include <string>
#include <string_view>

#include "core/text/format.h"

namespace duskhold {

/// The path of one member of a family: `id` fills the pattern's "{0}", or is appended where there is none.
inline std::string PathOf(std::string_view pattern, const FormatArgument& id) {
    // An id of 3 turns iconRarity into "Graphics/IconRarity/icon_rarity_3" and is appended to
    // iconFeatures as "Graphics/IconMain/feature_3". A pattern without "{0}" must therefore end in
    // the slash or underscore that comes before the id.
    return pattern.find("{0}") == pattern.npos ? std::string(pattern) + id.text : Format(pattern, id);
}

namespace PathResourceUtils {

inline constexpr char pathEffect[] = "GamePlay/Effect/effect_{0}";
inline constexpr char pathUnit[] = "GamePlay/Unit/";
inline constexpr char pathMap[] = "GamePlay/Maps/map_loader/";
inline constexpr char pathMapAstar[] = "GamePlay/Maps/map_astar/";
inline constexpr char pathDecorMap[] = "GamePlay/Maps/map_decor/";
inline constexpr char pathBuildings[] = "GamePlay/Building/{0}";
// A whole path, not a family: PathOf would append the id straight after "DmgText".
inline constexpr char dmgTxt[] = "GamePlay/Misc/DmgText";
inline constexpr char pathExplosion[] = "GamePlay/Explosion/{0}";
// Has two places to fill, while PathOf gives Format a single argument, so this one needs Format
// with both.
inline constexpr char pathWeapon[] = "GamePlay/Item/Item{0}/{1}";
// The same pattern as pathBuildings, so a building and a building skill with equal ids would share
// one path.
inline constexpr char pathBuildingSkill[] = "GamePlay/Building/{0}";
inline constexpr char pathScreen[] = "Screen/";
inline constexpr char prefabPath[] = "Prefabs/";

inline constexpr char iconBgSlot[] = "Graphics/IconBuildGround/icon_";
inline constexpr char iconStrait[] = "Graphics/IconTrait/";
inline constexpr char iconResources[] = "Graphics/IconCurrency/currency_icon_{0}";
// The 4 belongs to the file name and stands right before the id: 1001 gives
// "Graphics/IconItems/41001".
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

} // namespace duskhold
