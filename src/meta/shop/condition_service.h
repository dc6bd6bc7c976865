/// Which special offers of the shop are on. One table, "Collection/shop/shop_condition_offer", gives each offer the
/// progress that opens it and, for a timed offer, how long it runs, whether it comes back and after what cooldown; a
/// fixed rule per offer adds a state of the game (the starter pack not taken yet, a speed not owned yet).
///
///     if (ConditionService::OfferIsValid(OfferType::FirstPurchase)) ...
///
/// The first row of an offer counts; an offer without a row, or with a milestone of -1, is off.
#pragma once

#include <cstdint>
#include <vector>

#include <boost/describe/enum.hpp>

#include "core/economy/resource.h"
#include "engine/base/enum_list.h"
#include "engine/base/event.h"
#include "engine/ui/views.h"

namespace duskhold {

// The numbers are the rows' `packType` in the data.
// clang-format off
#define DUSKHOLD_OFFER_TYPES(X) \
    X(StarterPack, 0) \
    X(FirstPurchase, 1) \
    X(ChapterPack, 2) \
    X(LimitedOffer, 3) \
    X(MonthlyCard, 4) \
    X(DailyDeal, 5) \
    X(DailyWeeklyPack, 6) \
    X(LimitedLogin, 8) \
    X(LimitedLoseX, 10) \
    X(LimitedGachaXCard, 11) \
    X(LimitedOwnedXCard, 12) \
    X(WatchAds, 13) \
    X(LimitedHero, 15) \
    X(GrowthFund, 16) \
    X(GameSpeedX2, 17) \
    X(GameSpeedX3, 18) \
    X(QuestGrowthFund, 19) \
    X(HeroShop, 20) \
    X(PlayReward, 21)
// clang-format on
ENGINE_ENUM_FROM_LIST(OfferType, DUSKHOLD_OFFER_TYPES)

enum class ConditionType { PassedStageX, LoginXDay, WatchXAds, LoseX, GachaXCard, OwnedXCard };
BOOST_DESCRIBE_ENUM(ConditionType, PassedStageX, LoginXDay, WatchXAds, LoseX, GachaXCard, OwnedXCard)

struct ConditionOfferConfig {
    OfferType packType = OfferType::StarterPack;
    ConditionType conditionType = ConditionType::PassedStageX;
    /// The condition's threshold: for `PassedStageX` a stage id (world × 100000 + map × 1000 + stage). -1 is off.
    int mileStone = -1;
    /// A timed offer's run, in seconds.
    float duration = 0;
    /// A timed offer comes back `cooldown` seconds after its end.
    bool loop = false;
    std::int64_t cooldown = 0;
};
BOOST_DESCRIBE_STRUCT(ConditionOfferConfig, (), (packType, conditionType, mileStone, duration, loop, cooldown))

struct ConditionOfferCollection {
    static constexpr std::string_view file = "Collection/shop/shop_condition_offer";

    std::vector<ConditionOfferConfig> dataGroups;

    /// The row that counts, or null.
    const ConditionOfferConfig* Find(OfferType type) const;
    /// Throws a `DataError` on a looping offer without a cooldown.
    void Convert() const;
};
BOOST_DESCRIBE_STRUCT(ConditionOfferCollection, (), (dataGroups))

namespace ConditionService {

/// What the duration and cooldown answer for an offer without a row.
inline constexpr int NoRow = -111111;

const ConditionOfferCollection& conditionOfferCollection();

/// `OfferIsValidInCsv`, then `CheckOtherCondition`.
bool OfferIsValid(OfferType offerType);
/// The table's condition: the offer has a row, is not off, and its condition reaches the row's milestone.
bool OfferIsValidInCsv(OfferType offerType);
/// `PassedStageX`: the highest normal stage passed is at least `value`; `LoginXDay`: the days played are at least
/// `value`; the other kinds hold always, as the timed offers decide when they start.
bool IsValid(ConditionType conditionType, int value);
/// The fixed rule of the offer: the starter pack not yet taken with one press, the first-purchase bonus not yet
/// claimed, a speed not yet owned. The limited offers and the video packs are off while the game has no such packs;
/// any other offer holds.
bool CheckOtherCondition(OfferType offerType);
float GetDurationPack(OfferType offerType);
std::int64_t GetCooldown(OfferType offerType);
bool GetLoop(OfferType offerType);

} // namespace ConditionService

/// Shows its widget exactly while an offer is valid: when it is shown and after each of its events.
///
///     tab.With<EnablePacksWithCondition>(OfferType::DailyWeeklyPack, std::vector<engine::AnyEvent>{...});
class EnablePacksWithCondition final : public engine::Component {
public:
    EnablePacksWithCondition(OfferType type, std::vector<engine::AnyEvent> events = {})
        : type(type), events(std::move(events)) {}

    void UpdateView();

    const OfferType type;

private:
    void OnAttach() override;
    void OnEnable() override { UpdateView(); }

    std::vector<engine::AnyEvent> events;
};

} // namespace duskhold
