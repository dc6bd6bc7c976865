/// What the cards are: their identities, what each star of a card gives, and the equipment slots that progress opens.
///
/// A card is named by its id everywhere outside a battle: in these tables, in the saved record, in rewards and texts.
#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/base/enums.h"
#include "core/economy/resource.h"
#include "engine/base/enum_list.h"
#include "engine/base/ordered_map.h"

namespace duskhold {

// clang-format off
#define DUSKHOLD_CARD_IDS(X) \
    X(WeaponPractice, 50001) X(LeatherArmor, 50002) X(SharpEdge, 50003) X(IronArrows, 50004) \
    X(PowerTower, 50005) X(CastleArcher, 50006) X(CombatTraining, 50007) X(ArcherySkills, 50008) \
    X(CloseCombat, 50009) X(PropertyTax, 50010) X(HarvestFestival, 50011) X(WarSpirit, 50012) \
    X(HeavyArrows, 50013) X(FatalBlows, 50014) X(Inheritance, 50015) X(Garrisons, 50016) \
    X(ShootingGround, 50017) X(CloudyDay, 50018) X(MuddyGround, 50019) X(DamascusSteel, 50020) \
    X(EliteCitizens, 50021) X(BerryFields, 50022) X(WoodBuilder, 50023) X(HeavyRain, 50024) \
    X(BrokenArrows, 50025) X(RustyArmor, 50026) X(WealthyWarrior, 50027) X(MatyrTribute, 50028) \
    X(DivineIntervention, 50029) X(HeftyTax, 50030) X(MoraleBoost, 50031) X(EarlyOutposts, 50032) \
    X(EnchantedAir, 50033) X(ForbiddenGate, 50034) X(GladiatorTraining, 50035) X(FortifiedCastle, 50036) \
    X(HighCommander, 50037) X(ArcaneTowers, 50038) X(RoyalVineyards, 50039) X(FatefulBolts, 50040) \
    X(FineCraftsmanship, 50041)
// clang-format on
ENGINE_ENUM_FROM_LIST(CardId, DUSKHOLD_CARD_IDS)

/// The values of one star. A value's unit says how texts show it: "%" shows a fraction as a percentage.
struct CardStatContainer {
    /// Its place among the card's rows, from 0: the row of star s has `star` s - 1.
    int star = 0;
    /// Spent to go from this row's star to the next; the last row's is never charged.
    int fragmentStar = 0;
    float a = 0, b = 0, c = 0, d = 0;
    std::string aType, bType, cType, dType;

    /// The card's rarity, written into the row each time the row is handed out.
    Rarity GetRarity() const { return rarity; }
    void SetRarity(Rarity value) const { rarity = value; }

    /// "item_des_<id>" of the "item" table with the four values, each in a colour tag of `hexa`.
    std::string GetLocalizeCard(int cardId, std::string_view hexa) const;

    /// Not configured: the card's own, set whenever the row is handed out.
    mutable Rarity rarity = Rarity::Common;
};
BOOST_DESCRIBE_STRUCT(CardStatContainer, (), (star, fragmentStar, a, b, c, d, aType, bType, cType, dType))

struct CardInfoConfig {
    int id = 0;
    Rarity rarity = Rarity::Common;
    /// One row for each star, in order.
    std::vector<CardStatContainer> data;

    /// The row of that star, counted from 1; star 0 gives the first row, one past the last gives the last. Null
    /// without rows.
    const CardStatContainer* GetCardStatContainer(int star) const;
};
BOOST_DESCRIBE_STRUCT(CardInfoConfig, (), (id, rarity, data))

struct CardCollection {
    static constexpr std::string_view file = "Collection/card/card_info_config";

    /// In the order of the inventory.
    std::vector<CardInfoConfig> dataGroups;

    /// Null for an id that the table lacks.
    const CardInfoConfig* GetCardInfo(int id) const;
    /// The fragments that take the card from star 1 to its highest; 9999 for an unknown id.
    int GetFragmentMax(int id) const;
    /// Its highest star; 9999 for an unknown id.
    int GetLevelMax(int id) const;
    Rarity GetRarity(int id) const;
    std::vector<int> GetListId() const;

    /// Builds the lookups once the table is read, and refuses a card that is there twice.
    void Convert();

    /// Derived from the rows by `Convert`.
    engine::OrderedMap<int, int> fragmentMaxDict;
};
BOOST_DESCRIBE_STRUCT(CardCollection, (), (dataGroups))

/// One slot level. A level opens slots 0 to `slotOpen`.
struct CardSlotConfig {
    int id = 0;
    /// The level itself: levels are consecutive, from 0.
    int count = 0;
    int slotOpen = 0;
    /// The price of the next level, while at this one.
    CostRequire cost;
    /// Once this stage is passed, the level is the player's.
    int mileStone = 0;
};
BOOST_DESCRIBE_STRUCT(CardSlotConfig, (), (id, count, slotOpen, cost, mileStone))

struct CardSlotCollection {
    static constexpr std::string_view file = "Collection/card/card_slot_config";

    std::vector<CardSlotConfig> dataGroups;

    /// The row of that level, the last row past the table, null for an empty table.
    const CardSlotConfig* GetCardSlotConfig(int count) const;
    bool IsBuyMax(int count) const;
};
BOOST_DESCRIBE_STRUCT(CardSlotCollection, (), (dataGroups))

namespace DataManager {

const CardCollection& Cards();
const CardSlotCollection& CardSlots();

} // namespace DataManager
} // namespace duskhold
