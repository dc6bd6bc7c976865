#include "meta/online_reward/lucky_wheel_service.h"

#include "core/data/res_loader.h"
#include "core/economy/money_service.h"
#include "core/text/localization.h"
#include "engine/base/random.h"
#include "meta/campaign/world_map_service.h"
#include "meta/online_reward/player_online_reward.h"
#include "online/ads_service.h"
#include "online/location_tracking.h"
#include "ui/windows/ui_loader.h"

namespace duskhold {

namespace {

constexpr int DefaultSlots = 8;

PlayerLuckyWheel& Wheel() {
    return DataPlayer::GetModule<PlayerLuckyWheel>();
}

/// The map of the world, from 1 before the first win to 12.
float MapOfWorld() {
    return static_cast<float>(WorldMapService::GetStageMaxReached() % 100000 / 1000);
}

std::optional<LuckyWheelService::Spin> spinning;

} // namespace

int LuckyWheelSubConfig::GetLastRate() const {
    const float counter = static_cast<float>(Wheel().GetBonusCount(id));
    return static_cast<int>(baseRate + bonusRate * counter);
}

Reward LuckyWheelSubConfig::GetReward() const {
    if (rewards.empty())
        return {};
    return RewardWithBonus{rewards.front(), valueBonus}.GetReward(MapOfWorld());
}

void PlayerLuckyWheel::InitData() {
    for (int slot = 0; slot < LuckyWheelService::GetWheelMaxSlots(); ++slot)
        dataBase.bonusRateDict[slot] = 0;
}

void PlayerLuckyWheel::AddSpins(int spins) {
    dataBase.spinCount += spins;
    for (int slot = 0; slot < LuckyWheelService::GetWheelMaxSlots(); ++slot)
        dataBase.bonusRateDict[slot] += spins;
    Save();
}

namespace LuckyWheelService {
namespace {

const std::vector<LuckyWheelSubConfig>& Slots() {
    static const std::vector<LuckyWheelSubConfig> none;
    const LuckyWheelConfig* wheel = GetLuckyWheelConfigs();
    return wheel ? wheel->luckyWheelConfigs : none;
}

void Refuse(std::string_view table, std::string_view key) {
    UILoader::ShowNotification(Localization::Get(table, key));
}

bool RefuseWhileSpinning() {
    if (!IsSpinning())
        return false;
    Refuse("lucky_wheel", "spinning");
    return true;
}

/// A hit slot's counter starts again.
int DrawAndReset() {
    const int slot = GetIndexTarget();
    if (slot >= 0)
        Wheel().ResetBonusCount(slot);
    return slot;
}

int WeightSum() {
    int sum = 0;
    for (const LuckyWheelSubConfig& slot : Slots())
        sum += slot.GetLastRate();
    return sum;
}

/// The weights add up to more than nothing, so that a draw lands on a slot.
bool CanDraw() {
    return WeightSum() > 0;
}

/// The wheel is to turn; what it pays is kept in the frame that charges for it, so that a run that ends before the
/// wheel stops leaves it to the next start.
void Begin(Spin spin) {
    const std::vector<LuckyWheelSubConfig>& slots = Slots();
    std::vector<Reward> rewards;
    for (const int slot : spin.slots)
        if (slot < std::ssize(slots))
            rewards.push_back(slots[slot].GetReward());
    Wheel().SetUnpaidRewards(RewardsService::FixDuplicateRewards(rewards));
    spinning = std::move(spin);
}

} // namespace

const LuckyWheelConfig* GetLuckyWheelConfigs() {
    const auto* collection = ResLoader::Find<LuckyWheelCollection>();
    return collection && !collection->dataGroups.empty() ? &collection->dataGroups.front() : nullptr;
}

int GetWheelMaxSlots() {
    const LuckyWheelConfig* wheel = GetLuckyWheelConfigs();
    return wheel ? static_cast<int>(wheel->luckyWheelConfigs.size()) : DefaultSlots;
}

int GetBonusRateCount(int index) {
    return Wheel().GetBonusCount(index);
}
int GetFreeCount() {
    return Wheel().GetFreeCount();
}
int GetSpinCount() {
    return Wheel().GetSpinCount();
}
bool IsFreeSpin() {
    return GetFreeCount() > 0;
}

int GetIndexTarget() {
    const std::vector<LuckyWheelSubConfig>& slots = Slots();
    const int sum = WeightSum();
    if (sum <= 0)
        return -1;
    int draw = engine::Random().Range(1, sum + 1);
    for (int index = 0; index < std::ssize(slots); ++index) {
        const int weight = slots[index].GetLastRate();
        if (weight >= draw)
            return index;
        draw -= weight;
    }
    return -1;
}

bool LuckyWheelIsNotification() {
    return MoneyService::Balance(MoneyType::Chip) > 0;
}

Resource SpinPrice() {
    return Resource::Money(MoneyType::Chip, 1);
}

Resource Spin10Price() {
    return Resource::Money(MoneyType::Chip, 10);
}

bool CanSpin() {
    return CanDraw() && MoneyService::IsEnoughMoney(SpinPrice());
}

bool CanSpin10() {
    return CanDraw() && MoneyService::IsEnoughMoney(Spin10Price());
}

bool IsSpinning() {
    return spinning.has_value();
}

const Spin* SpinUnderWay() {
    return spinning ? &*spinning : nullptr;
}

namespace {

/// The slot that a spin of `price` stops on, once its price is spent under the source id's `suffix`, or -1 once the
/// player has been told why the wheel does not turn. A wheel that cannot turn costs nothing.
int DrawAndSpend(const Resource& price, std::string_view suffix) {
    if (RefuseWhileSpinning())
        return -1;
    if (!CanDraw()) {
        Refuse("common", "not_available");
        return -1;
    }
    if (!MoneyService::IsEnoughMoney(price)) {
        Refuse("lucky_wheel", "not_enough_chip");
        return -1;
    }
    const int target = GetIndexTarget();
    if (target < 0) {
        Refuse("common", "not_available");
        return -1;
    }
    MoneyService::SubOne(price, LocationTracking::LuckyWheel,
                         std::string(LocationTracking::LuckyWheel) + std::string(suffix));
    return target;
}

/// A paid spin, or ten: the first slot is drawn with the counters before the spin, the other nine each after the
/// resets of the draws before them.
std::optional<Spin> PaidSpin(bool ten) {
    const int target = ten ? DrawAndSpend(Spin10Price(), "_spin_10") : DrawAndSpend(SpinPrice(), "_spin");
    if (target < 0)
        return std::nullopt;
    if (ten)
        Wheel().AddSpin10Count();
    else
        Wheel().AddSpinCount();
    Wheel().ResetBonusCount(target);
    Spin spin{{target}, ten};
    for (int draw = 1; ten && draw < 10; ++draw)
        if (const int slot = DrawAndReset(); slot >= 0)
            spin.slots.push_back(slot);
    Begin(std::move(spin));
    return spinning;
}

} // namespace

std::optional<Spin> StartSpin() {
    return PaidSpin(false);
}

std::optional<Spin> StartSpin10() {
    return PaidSpin(true);
}

bool StartFreeSpin(std::function<void(const Spin&)> started) {
    if (RefuseWhileSpinning())
        return false;
    if (!IsFreeSpin()) {
        Refuse("common", "not_available");
        return false;
    }
    AdsService::ShowRewardedVideo(LocationTracking::LuckyWheel, [started = std::move(started)] {
        // Another spin may have begun, or the day's free spin been used, while the video ran.
        if (IsSpinning() || !IsFreeSpin())
            return;
        const int target = GetIndexTarget();
        if (target < 0) {
            Refuse("common", "not_available");
            return;
        }
        Wheel().SetFreeCount(GetFreeCount() - 1);
        Wheel().AddSpinCount();
        Wheel().ResetBonusCount(target);
        Begin({{target}, false});
        if (started)
            started(*spinning);
    });
    return true;
}

std::vector<Reward> FinishSpin(RewardToken source, bool showPopup) {
    spinning.reset();
    std::vector<Reward> rewards = Wheel().GetUnpaidRewards();
    if (rewards.empty())
        return {};
    // Granted in the frame that forgets them, so that they come once.
    Wheel().SetUnpaidRewards({});
    RewardsService::RecieveManyRewards(rewards, {.type = PurchaseType::Currency,
                                                 .source = LocationTracking::LuckyWheel,
                                                 .sourceId = LocationTracking::LuckyWheel,
                                                 .sourceObject = source,
                                                 .showPopup = showPopup});
    return rewards;
}

} // namespace LuckyWheelService
} // namespace duskhold
