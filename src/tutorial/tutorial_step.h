/// The steps by which a new player is led, and the places where they show.
#pragma once

#include "engine/base/enum_list.h"

namespace duskhold {

// clang-format off
#define DUSKHOLD_TUTORIAL_STEPS(X) \
    X(welcome_first, 1) \
    X(try_joystick, 2) \
    X(try_normal_attack, 3) \
    X(go_to_upgrade_castle, 4) \
    X(try_to_upgrade_castle, 5) \
    X(try_go_to_night, 6) \
    X(try_to_upgrade_house, 7) \
    X(show_npc_content_house, 8) \
    X(try_to_upgrade_tower, 9) \
    X(show_npc_content_tower, 10) \
    X(go_to_upgrade_castle_2, 11) \
    X(try_to_upgrade_castle_2, 12) \
    X(try_to_upgrade_barrack, 13) \
    X(try_to_command_barrack, 14) \
    X(go_to_building_research, 16) \
    X(upgrade_in_building_research, 17) \
    X(confirm_research, 18) \
    X(go_to_battle, 19) \
    X(confirm_battle, 20) \
    X(go_to_shop, 30) \
    X(go_to_gacha_card_tab, 31) \
    X(gacha_card_success, 32) \
    X(equip_card, 35) \
    X(go_to_shop_2, 36) \
    X(go_to_gacha_item_tab, 37) \
    X(gacha_hero_success, 38) \
    X(equip_hero, 39) \
    X(go_to_equip_card, 40) \
    X(go_to_equip_item, 41) \
    X(confirm_equip_card, 42) \
    X(confirm_equip_item, 43)
// clang-format on
ENGINE_ENUM_FROM_LIST(TutorialStep, DUSKHOLD_TUTORIAL_STEPS)

enum class Location {
    Custom,
    /// The first battle.
    Campaign1,
    UI,
    BuildingResearch,
    CardInventory,
    Shop,
    ItemEquipment,
    /// The second battle and the home screen are one location.
    Campaign2,
    Home = Campaign2,
    BuildingResearchConfirm,
    PreBattle,
    ShopCard,
    ItemInventory,
    CardEquipment,
    ItemEquipment2,
};

/// The places of the home screen where a tutorial may wait, in the order in which they are offered.
inline constexpr Location HomePlaces[] = {Location::UI, Location::CardInventory, Location::ItemEquipment,
                                          Location::Home};

/// A step only ever moves forwards through these.
enum class TutorialStatus { Lock, Open, Passed };

} // namespace duskhold
