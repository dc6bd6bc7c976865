/// The tables of the adventure's battle bonuses: the blessings and curses that a battle slot draws, and the shrines
/// that a shrine slot offers and that act in every later battle of the season once taken.
///
/// A row's four values are `BonusValues`: a curse's carry the sign with which they act.
#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/base/enum.h"
#include "meta/adventure/bonus_values.h"

namespace duskhold {

BOOST_DEFINE_ENUM_CLASS(BlessingCurseType, None, BlessCurse1, BlessCurse2, BlessCurse3, BlessCurse4, BlessCurse5,
                        BlessCurse6, BlessCurse7, BlessCurse8, BlessCurse9, BlessCurse10, BlessCurse11, BlessCurse12,
                        BlessCurse13, BlessCurse14)
BOOST_DEFINE_ENUM_CLASS(BlessCurseOption, Bless, Curse)
BOOST_DEFINE_ENUM_CLASS(ShrineBuffType, None, KingVision, KingPower, SharpenSword, Mighty, Fortitude, HonedArrows,
                        Precision, StrengthTraining, Thrive, Powerhouse, FatalBlow, GainInterest, Sovereignty, Monopoly)
/// How a shrine is paid for: a rewarded video (the small one of a slot) or gems (the big one).
BOOST_DEFINE_ENUM_CLASS(ShrineType, Ads, Gem)

/// The colours of the values in a bonus's words (without "#"): a blessing's and a shrine's for the player, a curse's
/// against.
namespace BonusColours {
inline constexpr char Blessing[] = "43A926";
inline constexpr char Curse[] = "A92642";
} // namespace BonusColours

struct BlessingCurseAdventureConfig : BonusValues {
    /// The key of its texts.
    int id = 0;
    /// One draw never holds two rows of the same group, blessings and curses counted together.
    int sortType = 0;
    int rarity = 0;
    BlessingCurseType type = BlessingCurseType::None;
    BlessCurseOption option = BlessCurseOption::Bless;

    bool IsCurse() const { return option != BlessCurseOption::Bless; }
    /// The colour of its values: a curse's reads as one wherever it is listed.
    std::string_view ValueColour() const { return IsCurse() ? BonusColours::Curse : BonusColours::Blessing; }
    /// "blessing_des_<id>" of the "blessing" table, its values in the colour `hexa` (without "#").
    std::string GetLocalize(std::string_view hexa) const;
    /// "blessing_name_<id>".
    std::string GetLocalizeName() const;
    /// "Graphics/IconBlessCurse/<type>".
    std::string IconPath() const;
};
BOOST_DESCRIBE_STRUCT(BlessingCurseAdventureConfig, (BonusValues), (id, sortType, rarity, type, option))

struct BlessingCurseAdventureCollection {
    static constexpr std::string_view file = "Collection/adventure_mode/blessing/blessing_curse_config";

    std::vector<BlessingCurseAdventureConfig> dataGroups;

    /// Built by `Convert` from the rows, in table order: the blessings and the curses.
    std::vector<BlessingCurseAdventureConfig> buffs;
    std::vector<BlessingCurseAdventureConfig> debuffs;

    void Convert();
    /// The row with that id; the last row when there is none. Throws on an empty table.
    const BlessingCurseAdventureConfig& GetConfig(int id) const;
};
BOOST_DESCRIBE_STRUCT(BlessingCurseAdventureCollection, (), (dataGroups))

struct ShrineBuffConfig : BonusValues {
    /// The real id, as the adventure save owns it and the shrine template names it; the key of its texts.
    int id = 0;
    int rarity = 0;
    ShrineBuffType shrineBuffType = ShrineBuffType::None;
    /// The price of a `Gem` shrine.
    int gemPrice = 0;
    ShrineType shrineType = ShrineType::Ads;

    std::string_view ValueColour() const { return BonusColours::Blessing; }
    /// "shrine_des_<id>" of the "shrine" table, its values in the colour `hexa` (without "#").
    std::string GetLocalize(std::string_view hexa) const;
    /// "shrine_<id>".
    std::string GetLocalizeName() const;
    /// "Graphics/IconShrines/<type>".
    std::string IconPath() const;
};
BOOST_DESCRIBE_STRUCT(ShrineBuffConfig, (BonusValues), (id, rarity, shrineBuffType, gemPrice, shrineType))

struct ShrineBuffCollection {
    static constexpr std::string_view file = "Collection/adventure_mode/shrine_buff/shrine_info_config";

    std::vector<ShrineBuffConfig> dataGroups;

    /// Null for an id without a row: an owned shrine that the table no longer has does nothing.
    const ShrineBuffConfig* GetShrineConfig(int shrineId) const;
};
BOOST_DESCRIBE_STRUCT(ShrineBuffCollection, (), (dataGroups))

namespace DataManager {
const BlessingCurseAdventureCollection& BlessingCurses();
const ShrineBuffCollection& ShrineBuffs();
} // namespace DataManager

} // namespace duskhold
