/// What the game reports about its play: analytics events, user properties and attribution events.
///
///     TrackingService::Send(AnalyticsEvent::rating, {.star = "5", .position = "home"});
///
/// A field's name is its parameter's. An empty text and an unset number are not sent. No report ever fails its caller,
/// and analytics are dropped until the backend is ready.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/base/game_constant.h"
#include "engine/base/enum_list.h"
#include "online/location_tracking.h"

namespace duskhold {

// clang-format off
#define DUSKHOLD_ANALYTICS_EVENTS(X) \
    X(button_click, 0) X(earn_resource, 2) X(buy_resource, 3) X(spent_resource, 4) X(tutorial, 5) X(ad_impression, 7) \
    X(battle_end, 8) X(rating, 13) X(ad_click, 18) X(ad_reward, 19) X(upgrade_battle, 20) X(hero_battle, 21) \
    X(card_battle, 22) X(play_first_adventure, 23)
#define DUSKHOLD_ATTRIBUTION_EVENTS(X) \
    X(af_first_open, 0) X(af_ad_complete, 1) X(af_complete_tut, 3) X(af_completed_stage_1, 4) \
    X(af_completed_stage_2, 5) X(af_completed_stage_3, 6) X(af_completed_quest_0, 7) X(af_completed_quest_2, 8) \
    X(af_completed_quest_3, 9)
#define DUSKHOLD_GAME_CATEGORIES(X) X(none, -1) X(main_menu, 0) X(battle, 1)
// clang-format on
ENGINE_ENUM_FROM_LIST(AnalyticsEvent, DUSKHOLD_ANALYTICS_EVENTS)
ENGINE_ENUM_FROM_LIST(AttributionEvent, DUSKHOLD_ATTRIBUTION_EVENTS)

/// The area that a button is in, and the feature that it opens.
ENGINE_ENUM_FROM_LIST(GameCategory, DUSKHOLD_GAME_CATEGORIES)
BOOST_DEFINE_ENUM_CLASS(GameName, none, research, shop, free_reward, card, lucky_wheel, quest, equipment, idle, mail)

struct AnalyticsEventConfig {
    static constexpr int Unset = GameConstant::NULL_NUMBER;

    /// Sent as "item_1", "item_1_level" and "item_1_rarity". The numbers go with every event, as 0 unless set.
    struct ItemSlot {
        std::string name;
        int level = 0;
        int rarity = 0;
    };

    std::string item_category;
    std::string item_name;
    int item_id = Unset;
    std::string source;
    std::string sourceId;
    double value = Unset;
    double remain_value = Unset;
    double total_spent_value = Unset;
    double total_earn_value = Unset;
    double total_bought_value = Unset;
    std::string category;
    std::string name;
    std::string id;
    std::string event_id;
    std::string step_id;
    std::string step_name;
    std::string quest_id;
    std::string ad_platform;
    std::string ad_source;
    std::string ad_unit_name;
    std::string ad_format;
    std::string currency;
    std::string placement;
    std::string battle_id;
    std::string battle_type;
    int stage_id = Unset;
    int battle_info_id = Unset;
    std::string mode;
    /// 0 lost, 1 won, 2 left from the pause menu, 3 quit the application.
    int win = Unset;
    double play_time = Unset;
    float boss_remaining_hp = Unset;
    int silver_spent = Unset;
    int silver_remaining = Unset;
    int silver_earn = Unset;
    int item_level = Unset;
    std::array<ItemSlot, 6> items;
    int health = Unset;
    int attack = Unset;
    std::string card_name;
    std::string rarity;
    std::string card_level;
    std::string star;
    std::string position;
};

/// Only what is set is sent, even an empty text.
struct UserPropertyConfig {
    std::optional<std::string> player_id;
    std::optional<std::string> install_id;
    std::int64_t created_timestamp = GameConstant::NULL_NUMBER;
    std::int64_t online_time = GameConstant::NULL_NUMBER;
    int max_stage = GameConstant::NULL_NUMBER;
    int iap_count = GameConstant::NULL_NUMBER;
    int iaa_count = GameConstant::NULL_NUMBER;
    std::optional<std::string> iaa_revenue;
    float remaining_gold = GameConstant::NULL_NUMBER;
    float remaining_gem = GameConstant::NULL_NUMBER;
};

struct AttributionEventConfig {
    std::string player_id;
    std::string ads_type;
    std::string ads_network;
    std::string ad_location;
    std::string revenue;
    std::string currency;
};

namespace TrackingService {

/// Starts the backend and the attribution. A frame or more later the backend is ready, whatever became of its check,
/// and the remote configuration is fetched.
void Init();

void Send(AnalyticsEvent event);
void Send(AnalyticsEvent event, const AnalyticsEventConfig& config);
void Send(AttributionEvent event, const AttributionEventConfig& config);
void SetUserProperty(const UserPropertyConfig& config);

/// Has the core's grants, spends and times reported here.
void ConnectCore();

} // namespace TrackingService
} // namespace duskhold
