/// Everything that the player has a balance of: currencies, counters, the flags of owned packs and random boxes.
#pragma once

#include <array>

#include "engine/base/enum_list.h"

namespace duskhold {

// A box's number is its family's base plus its rarity. A pack's flag counts as owned above 0.
// clang-format off
#define DUSKHOLD_MONEY_TYPES(X) \
    X(Gold, 0) \
    X(Gem, 1) \
    X(Stamina, 2) \
    X(AdventureTicket, 3) \
    X(NormalKeyItemKey, 7) \
    X(GoldenItemKey, 8) \
    X(GoldenCardKey, 10) \
    X(Chip, 11) \
    X(SkipTicket, 12) \
    X(CampaignStar, 13) \
    X(WeaponScroll, 14) \
    X(ArtifactScroll, 15) \
    X(MountScroll, 16) \
    X(HeroScroll, 17) \
    X(QuestGrowthFundPoint, 21) \
    X(DailyChestPoint, 22) \
    X(Silver, 23) \
    X(RandomScrollItem, 24) \
    X(WeekChestPoint, 25) \
    X(Ads, 102) \
    X(PremiumCardSlot, 104) \
    X(RemoveAds, 400) \
    X(GameSpeedX2, 401) \
    X(GameSpeedX3, 402) \
    X(CoinX2, 403) \
    X(CoinX3, 404) \
    X(X2RewardAdventure, 405) \
    X(X2SpeedGateAdventure, 406) \
    X(XPlayReward, 407) \
    X(RandomEquipmentCommon, 500) \
    X(RandomEquipmentRare, 501) \
    X(RandomEquipmentEpic, 502) \
    X(RandomEquipmentUnique, 503) \
    X(RandomEquipmentLegendary, 504) \
    X(RandomEquipmentDivine, 505) \
    X(RandomWeaponCommon, 510) \
    X(RandomWeaponRare, 511) \
    X(RandomWeaponEpic, 512) \
    X(RandomWeaponUnique, 513) \
    X(RandomWeaponLegendary, 514) \
    X(RandomWeaponDivine, 515) \
    X(RandomArtifactCommon, 520) \
    X(RandomArtifactRare, 521) \
    X(RandomArtifactEpic, 522) \
    X(RandomArtifactUnique, 523) \
    X(RandomArtifactLegendary, 524) \
    X(RandomArtifactDivine, 525) \
    X(RandomMountCommon, 530) \
    X(RandomMountRare, 531) \
    X(RandomMountEpic, 532) \
    X(RandomMountUnique, 533) \
    X(RandomMountLegendary, 534) \
    X(RandomMountDivine, 535) \
    X(RandomHeroCommon, 540) \
    X(RandomHeroRare, 541) \
    X(RandomHeroEpic, 542) \
    X(RandomHeroUnique, 543) \
    X(RandomHeroLegendary, 544) \
    X(RandomHeroDivine, 545) \
    X(RandomCardCommon, 600) \
    X(RandomCardRare, 601) \
    X(RandomCardEpic, 602) \
    X(RandomCardUnique, 603) \
    X(RandomCardLegendary, 604) \
    X(RandomCardDivine, 605) \
    X(None, -1)
// clang-format on
ENGINE_ENUM_FROM_LIST(MoneyType, DUSKHOLD_MONEY_TYPES)

/// The balances that the resource list shows, in its order.
inline constexpr std::array moneyTypeShowList{MoneyType::Gold,
                                              MoneyType::Gem,
                                              MoneyType::Stamina,
                                              MoneyType::AdventureTicket,
                                              MoneyType::NormalKeyItemKey,
                                              MoneyType::GoldenItemKey,
                                              MoneyType::GoldenCardKey,
                                              MoneyType::Chip,
                                              MoneyType::SkipTicket,
                                              MoneyType::CampaignStar,
                                              MoneyType::WeaponScroll,
                                              MoneyType::ArtifactScroll,
                                              MoneyType::MountScroll,
                                              MoneyType::HeroScroll,
                                              MoneyType::QuestGrowthFundPoint};

} // namespace duskhold
