/*
 * Judges an offer from two sources: its configured row, looked up at each call, and live state
 * from the shop, wallet and player modules. No answer is cached here, so each holds only for the
 * moment of the call. `EnablePacksWithCondition` therefore asks again on enabling and on each
 * event it was given; a change that raises none of them leaves its widget as it was.
 */
#include "meta/shop/condition_service.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/data/res_loader.h"
#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "core/player/data_player.h"
#include "core/time/player_time.h"
#include "meta/campaign/world_map_service.h"
#include "meta/shop/limited_packs.h"
#include "meta/shop/shop_service.h"

namespace duskhold {

const ConditionOfferConfig* ConditionOfferCollection::Find(OfferType type) const {
    const auto found = std::ranges::find(dataGroups, type, &ConditionOfferConfig::packType);
    return found == dataGroups.end() ? nullptr : &*found;
}

void ConditionOfferCollection::Convert() const {
    // Comparing addresses limits the check to the row that `Find` returns; a later duplicate of
    // the same offer is never consulted, so it may loop without a cooldown.
    for (const ConditionOfferConfig& row : dataGroups)
        if (row.loop && row.cooldown <= 0 && Find(row.packType) == &row)
            throw engine::DataError(fmt::format("{}: {} comes back without a cooldown", ConditionOfferCollection::file,
                                                engine::EnumName(row.packType)));
}

namespace ConditionService {

const ConditionOfferCollection& conditionOfferCollection() {
    return ResLoader::Load<ConditionOfferCollection>();
}

bool OfferIsValid(OfferType offerType) {
    return OfferIsValidInCsv(offerType) && CheckOtherCondition(offerType);
}

bool OfferIsValidInCsv(OfferType offerType) {
    const ConditionOfferConfig* row = conditionOfferCollection().Find(offerType);
    // The -1 test cannot be left to the threshold: any progress of 0 or more satisfies `>= -1`,
    // which would open an offer meant to be off.
    return row && row->mileStone != -1 && IsValid(row->conditionType, row->mileStone);
}

bool IsValid(ConditionType conditionType, int value) {
    switch (conditionType) {
    case ConditionType::PassedStageX: return WorldMapService::GetStageMaxReached() >= value;
    case ConditionType::LoginXDay: return DataPlayer::GetModule<PlayerTime>().GetDayLogin() >= value;
    case ConditionType::WatchXAds:
    case ConditionType::LoseX:
    case ConditionType::GachaXCard:
    case ConditionType::OwnedXCard: return true;
    }
    return false;
}

bool CheckOtherCondition(OfferType offerType) {
    switch (offerType) {
    case OfferType::StarterPack: return !ShopService::IsPurchasedStarterPack();
    case OfferType::FirstPurchase: return !ShopService::FirstPurchasedIsClaimed();
    case OfferType::GameSpeedX2: return MoneyService::Balance(MoneyType::GameSpeedX2) <= 0;
    case OfferType::GameSpeedX3: return MoneyService::Balance(MoneyType::GameSpeedX3) <= 0;
    // A limited offer holds while it is the one the shop reports running.
    case OfferType::LimitedOffer:
    case OfferType::LimitedLogin:
    case OfferType::LimitedGachaXCard:
    case OfferType::LimitedOwnedXCard:
    // The answer is compared with the enum's own number: at 8 `LimitedLogin` holds, while
    // `LimitedHero` (15) does not.
    case OfferType::LimitedHero: return ShopService::CheckLimitedOffersRunning() == static_cast<int>(offerType);
    case OfferType::WatchAds: return ShopService::GetPurchaseIAPCountWithType(ShopFamilies::LimitedPackWatchAds) < 1;
    default: return true;
    }
}

float GetDurationPack(OfferType offerType) {
    const ConditionOfferConfig* row = conditionOfferCollection().Find(offerType);
    // The int sentinel turns into a float here; -111111 is small enough to be held exactly, so a
    // comparison with `NoRow` still works.
    return row ? row->duration : NoRow;
}

std::int64_t GetCooldown(OfferType offerType) {
    const ConditionOfferConfig* row = conditionOfferCollection().Find(offerType);
    return row ? row->cooldown : NoRow;
}

bool GetLoop(OfferType offerType) {
    const ConditionOfferConfig* row = conditionOfferCollection().Find(offerType);
    return row && row->loop;
}

} // namespace ConditionService

void EnablePacksWithCondition::OnAttach() {
    // `OnEnable` cannot bring back a widget that `UpdateView` has hidden; these subscriptions can.
    // With an empty list, only enabling refreshes it.
    for (const engine::AnyEvent event : events)
        AppBus().Listen(event, this, [this] { UpdateView(); });
}

void EnablePacksWithCondition::UpdateView() {
    Owner().SetActive(ConditionService::OfferIsValid(type));
}

} // namespace duskhold
