/*
 * Turns game events and user properties into named parameters and hands them to the backend.
 * ParametersOf walks the described members of a config, and the Gather overload for each member's
 * type decides whether and how it is sent. Analytics events and user properties are dropped, not
 * queued, until StartBackend has set IsBackendInited, while attribution events do not wait for it.
 * ConnectCore hooks the reporting functions into the core's links, through which resource flows,
 * balances and online time arrive.
 */
#include "online/tracking_service.h"

#include "core/links.h"
#include "core/text/format.h"
#include "engine/base/log.h"
#include "engine/data/record.h"
#include "engine/scene/routine.h"
#include "online/cloud_utility.h"
#include "platform/backend.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace duskhold {

// The member names listed here are the parameter names that get reported: a member left off the
// list is never sent, and renaming one renames its parameter.
BOOST_DESCRIBE_STRUCT(AnalyticsEventConfig, (),
                      (item_category, item_name, item_id, source, sourceId, value, remain_value, total_spent_value,
                       total_earn_value, total_bought_value, category, name, id, event_id, step_id, step_name, quest_id,
                       ad_platform, ad_source, ad_unit_name, ad_format, currency, placement, battle_id, battle_type,
                       stage_id, battle_info_id, mode, win, play_time, boss_remaining_hp, silver_spent,
                       silver_remaining, silver_earn, item_level, items, health, attack, card_name, rarity, card_level,
                       star, position))
BOOST_DESCRIBE_STRUCT(UserPropertyConfig, (),
                      (player_id, install_id, created_timestamp, online_time, max_stage, iap_count, iaa_count,
                       iaa_revenue, remaining_gold, remaining_gem))
BOOST_DESCRIBE_STRUCT(AttributionEventConfig, (), (player_id, ads_type, ads_network, ad_location, revenue, currency))

namespace TrackingService {
namespace {

using platform::CurrentBackend;
using Parameters = platform::Backend::Parameters;

// Empty text counts as not set, which is how ReportFlow leaves out the name of anything but money.
void Gather(Parameters& parameters, const std::string& name, const std::string& text) {
    if (!text.empty())
        parameters.emplace_back(name, text);
}

// Here only the missing value is skipped; a text that is present but empty is sent.
void Gather(Parameters& parameters, const std::string& name, const std::optional<std::string>& text) {
    if (text)
        parameters.emplace_back(name, *text);
}

template <class Number>
    requires std::is_arithmetic_v<Number>
void Gather(Parameters& parameters, const std::string& name, Number number) {
    // NULL_NUMBER marks a number as not set. The rest are widened to the two number types used for
    // parameters: whole numbers to std::int64_t, the others to double.
    if (number != GameConstant::NULL_NUMBER)
        parameters.emplace_back(name, std::conditional_t<std::is_integral_v<Number>, std::int64_t, double>(number));
}

// The member's own name goes unused, as each slot makes its own names, counted from one: slot 0
// gives "item_1", "item_1_level" and "item_1_rarity". All names come first, then all levels, then
// all rarities.
void Gather(Parameters& parameters, const std::string&, const decltype(AnalyticsEventConfig::items)& slots) {
    using Slot = AnalyticsEventConfig::ItemSlot;
    const auto gatherEach = [&](std::string_view pattern, auto Slot::* field) {
        for (std::size_t index = 0; index < slots.size(); ++index)
            Gather(parameters, Format(pattern, index + 1), slots[index].*field);
    };
    gatherEach("item_{0}", &Slot::name);
    gatherEach("item_{0}_level", &Slot::level);
    gatherEach("item_{0}_rarity", &Slot::rarity);
}

template <class Config>
Parameters ParametersOf(const Config& config) {
    Parameters parameters;
    // The lambda only serves to unpack the list of described members; the comma fold then calls
    // Gather for each, in the order of the list.
    [&]<template <class...> class List, class... Field>(List<Field...>) {
        (Gather(parameters, Field::name, config.*Field::pointer), ...);
    }(boost::describe::describe_members<Config, boost::describe::mod_public>{});
    return parameters;
}

/// A report that the backend refuses is only logged.
template <class Action>
void Report(const std::string& what, Action action) {
    try {
        action();
    } catch (const std::exception& error) {
        engine::Log::Error(what + " was not reported: " + error.what());
    }
}

void LogEvent(AnalyticsEvent event, const Parameters& parameters) {
    const std::string name = engine::EnumName(event);
    // The parameters are already gathered by now, so an early event costs that work and is then
    // dropped.
    if (CloudUtility::IsBackendInited)
        Report(name, [&] { CurrentBackend().LogEvent(name, parameters); });
}

engine::Task<> StartBackend() {
    co_await CloudUtility::Answer(CurrentBackend().CheckDependencies());
    // Opens the way for LogEvent and SetUserProperty, one frame after Init at the earliest,
    // because Answer waits at least that long.
    CloudUtility::IsBackendInited = true;
    CloudUtility::InitRemoteConfig();
}

void ReportFlow(const ResourceFlow& flow) {
    // The id is a MoneyType only for this resource type, so the cast below depends on this check.
    const bool isMoney = flow.type == ResourceType::MoneyType;
    AnalyticsEventConfig config{.item_category = engine::EnumName(flow.type),
                                .item_name = isMoney ? engine::EnumName(static_cast<MoneyType>(flow.id)) : "",
                                .item_id = flow.id,
                                .source = flow.source,
                                .sourceId = flow.sourceId,
                                .value = flow.value,
                                .remain_value = flow.remain,
                                .event_id = flow.eventId};
    // The running total goes into the one field that matches the kind. Spending 50 with a total of
    // 300 sends spent_resource with value 50 and total_spent_value 300.
    switch (flow.kind) {
    case ResourceFlow::Kind::Earned:
        config.total_earn_value = flow.total;
        return Send(AnalyticsEvent::earn_resource, config);
    case ResourceFlow::Kind::Bought:
        config.total_bought_value = flow.total;
        return Send(AnalyticsEvent::buy_resource, config);
    case ResourceFlow::Kind::Spent:
        config.total_spent_value = flow.total;
        return Send(AnalyticsEvent::spent_resource, config);
    }
}

void ReportBalance(MoneyType type, float balance) {
    // Gold has its own property; every other type lands in remaining_gem.
    SetUserProperty(type == MoneyType::Gold ? UserPropertyConfig{.remaining_gold = balance}
                                            : UserPropertyConfig{.remaining_gem = balance});
}

void ReportFirstOnline(std::int64_t time) {
    const std::string player = platform::CurrentDevice().UniqueId();
    SetUserProperty({.player_id = player, .install_id = CurrentBackend().InstallId(), .created_timestamp = time});
    Send(AttributionEvent::af_first_open, {.player_id = player});
}

} // namespace

void Init() {
    // Runs on in the background, so attribution starts below without waiting for the backend's
    // answer.
    engine::RunInApp(StartBackend());
    CurrentBackend().StartAttribution(platform::CurrentSettings().attributionKey);
}

void Send(AnalyticsEvent event) {
    LogEvent(event, {});
}

void Send(AnalyticsEvent event, const AnalyticsEventConfig& config) {
    LogEvent(event, ParametersOf(config));
}

// Gathers the parameters inside the reported action, so an exception thrown there is logged as
// well.
void Send(AttributionEvent event, const AttributionEventConfig& config) {
    const std::string name = engine::EnumName(event);
    Report(name, [&] { CurrentBackend().LogAttribution(name, ParametersOf(config)); });
}

void SetUserProperty(const UserPropertyConfig& config) {
    if (!CloudUtility::IsBackendInited)
        return;
    for (const auto& [name, value] : ParametersOf(config)) {
        // User properties are sent as text, so each number is formatted first.
        const std::string text = std::visit([](const auto& each) { return FormatArgument(each).text; }, value);
        // Each property has its own Report, so one that the backend refuses does not stop those
        // after it.
        Report(name, [&] { CurrentBackend().SetUserProperty(name, text); });
    }
}

void ConnectCore() {
    CoreLinks::AnalyticsLinks& links = CoreLinks::Analytics();
    links.resourceFlow = ReportFlow;
    links.balance = ReportBalance;
    links.firstOnline = ReportFirstOnline;
    // Sets this one property alone; fields left at the not-set mark are skipped by Gather.
    links.onlineTime = [](std::int64_t seconds) { SetUserProperty({.online_time = seconds}); };
}

} // namespace TrackingService
} // namespace duskhold
