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
#include "engine/base/event.h"
#include "engine/ui/views.h"

namespace duskhold {

enum class OfferType {
    StarterPack = 0,
    FirstPurchase = 1,
    ChapterPack = 2,
    LimitedOffer = 3,
    MonthlyCard = 4,
    DailyDeal = 5,
    DailyWeeklyPack = 6,
    LimitedLogin = 8,
    LimitedLoseX = 10,
    LimitedGachaXCard = 11,
    LimitedOwnedXCard = 12,
    WatchAds = 13,
    LimitedHero = 15,
    GrowthFund = 16,
    GameSpeedX2 = 17,
    GameSpeedX3 = 18,
    QuestGrowthFund = 19,
    HeroShop = 20,
    PlayReward = 21,
};
BOOST_DESCRIBE_ENUM(OfferType, StarterPack, FirstPurchase, ChapterPack, LimitedOffer, MonthlyCard, DailyDeal,
                    DailyWeeklyPack, LimitedLogin, LimitedLoseX, LimitedGachaXCard, LimitedOwnedXCard, WatchAds,
                    LimitedHero, GrowthFund, GameSpeedX2, GameSpeedX3, QuestGrowthFund, HeroShop, PlayReward)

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
    std::vector<ConditionOfferConfig> dataGroups;

    /// The row that counts, or null.
    const ConditionOfferConfig* Find(OfferType type) const;
    /// Throws a `DataError` on a looping offer without a cooldown.
    void Convert() const;
};
BOOST_DESCRIBE_STRUCT(ConditionOfferCollection, (), (dataGroups))

namespace ConditionService {

inline constexpr char conditionPath[] = "Collection/shop/shop_condition_offer";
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
