/// The relics' table: one row for each relic that the adventure sells, in the order in which the relic bar and the
/// relic window list them. A row's id keys the held count in the adventure's save, its texts and its icon.
#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "meta/adventure/bonus_values.h"

namespace duskhold {

/// Which behaviour a row makes. The numbers are the relics' own: they name the icons and the looks on the field.
enum class RelicType { AncientDrum = 1, FireSeal = 2, JusticeFlag = 3, KingClone = 4 };
BOOST_DESCRIBE_ENUM(RelicType, AncientDrum, FireSeal, JusticeFlag, KingClone)

/// Its four values are the relic's own, as each kind reads them.
struct RelicConfig : BonusValues {
    int id = 0;
    RelicType relicType = RelicType::AncientDrum;
    /// Of one relic.
    float gemPrice = 0;

    /// The description "relic_des_<id>" of the table "relic", with the four values in the colour `hexa` (given
    /// without its "#"), unsigned and times 100 where their type is "%".
    std::string GetLocalize(std::string_view hexa) const;
};
BOOST_DESCRIBE_STRUCT(RelicConfig, (BonusValues), (id, relicType, gemPrice))

struct RelicAdventureCollection {
    static constexpr std::string_view file = "Collection/adventure_mode/relic/relic_info_config";

    std::vector<RelicConfig> dataGroups;
};
BOOST_DESCRIBE_STRUCT(RelicAdventureCollection, (), (dataGroups))

/// What the relics' table answers, and whether a relic has been used since the held counts were last saved. The
/// relics at work in a battle are in `meta/adventure/relics.h`.
namespace RelicAdventureService {

/// The colour of the values in a relic's description.
inline constexpr char valueColour[] = "43A926";

const RelicAdventureCollection& relicCollection();
/// The row of that id; the last row when none has it. Throws on an empty table.
const RelicConfig& GetRelicConfig(int relicId);
const std::vector<RelicConfig>& GetAllRelicConfig();
/// Null when no row has the id.
const RelicConfig* FindRelicConfig(int relicId);
/// "name_<id>" of the table "relic".
std::string GetNameLocalize(int id);
/// The row's description with its values coloured; "Localize-Error" for an id without a row.
std::string GetDesLocalize(int id);

/// A relic was used since the held counts were last written.
bool UseRelic();
void SetUseRelic(bool used);

} // namespace RelicAdventureService
} // namespace duskhold
