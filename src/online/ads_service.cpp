/*
 * Shows rewarded videos, pays their rewards and reports their revenue. `Init` creates the one
 * `AdsManager` and hands it the network; from then on its update takes the network's events and
 * turns them into loads, retries, rewards and reports. `Show` stores the reward and the source of
 * a request, and the reward is paid later, when the network's event arrives. Owners of the no-ads
 * pack are paid at once, without the network.
 */
#include "online/ads_service.h"

#include <fmt/format.h>

#include "core/economy/money_service.h"
#include "core/links.h"
#include "core/objects/singleton.h"
#include "core/text/localization.h"
#include "meta/quests/publisher_service.h"
#include "online/player_ads.h"
#include "online/tracking_service.h"
#include "platform/ad_network.h"
#include "platform/backend.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace duskhold {
namespace {

using platform::AdEvent;

constexpr char adsType[] = "reward_ads";
constexpr char currency[] = "USD";
/// Seconds before a failed load is tried again. The wait doubles with each failure in a row.
constexpr float firstRetry = 2;
// With the first wait of 2, failures in a row wait 2, 4, 8, 16, 32 and 64 seconds, and 64 from
// then on.
constexpr float longestRetry = 64;

const std::string& AdUnit() {
    return platform::CurrentSettings().rewardedAdUnit;
}

// Fixed notation keeps tiny revenues out of exponent form: 0.5 becomes "0.50000000000000000000".
std::string Dollars(double amount) {
    return fmt::format("{:.20f}", amount);
}

// The watch is counted even when the caller gave no reward function.
void Pay(const std::function<void()>& onReward) {
    if (onReward)
        engine::Log::Guarded("an advertisement's reward", onReward);
    PublisherService::NotifyListener(SubjectType::WatchAds);
}

class AdsManager final : public SingletonBehaviour<AdsManager> {
public:
    // The network must not be null: it is used here at once and then at every update without a
    // test. It is started before the first load is asked of it.
    void Connect(std::unique_ptr<platform::AdNetwork> newNetwork) {
        network = std::move(newNetwork);
        network->Start(platform::CurrentSettings().adNetworkKey, {.hasUserConsent = true, .collectsLocation = true});
        Load();
    }

    void Show(const std::string& sourceId, std::function<void()> onReward) {
        TrackingService::Send(AnalyticsEvent::ad_click);
        if (MoneyService::Balance(MoneyType::RemoveAds) > 0) {
            // The owner of the no-ads pack skips the video: the watch is counted first, then the reward is paid.
            PublisherService::NotifyListener(SubjectType::WatchAds);
            if (onReward)
                engine::Log::Guarded("an advertisement's reward", onReward);
            return;
        }

        // The source is kept because the revenue event comes later and the attribution report
        // reads it from here.
        source = sourceId;
        // One reward can wait at a time, so a new request replaces the one before.
        pendingReward = std::move(onReward);
        if (platform::CurrentDevice().IsNetworkReachable() && network->IsReady(AdUnit()))
            return network->Show(AdUnit(), source);
        // Reached when the device is offline or no video is ready. The player is told, and a load
        // is asked for at once instead of after the retry's wait.
        CoreLinks::Windows().showNotification(Localization::Get("common", "load_ads_fail"));
        Load();
    }

private:
    void OnUpdate() override {
        for (const AdEvent& event : network->TakeEvents()) {
            switch (event.kind) {
            // A successful load ends the row of failures, so the next failure waits the short time
            // again.
            case AdEvent::Kind::Loaded: retryDelay = firstRetry; break;
            case AdEvent::Kind::LoadFailed: RetryLoad(); break;
            case AdEvent::Kind::Displayed: break;
            case AdEvent::Kind::RevenuePaid: ReportImpression(event); break;
            case AdEvent::Kind::RewardReceived: Reward(); break;
            // Either way this showing is over, so the next video is loaded ahead of the next
            // request.
            case AdEvent::Kind::DisplayFailed:
            case AdEvent::Kind::Hidden: Load(); break;
            }
        }
    }

    // Stops a waiting retry first, or it would ask for a second load later. The delay is left
    // alone, since only a loaded video resets it.
    void Load() {
        retry.Stop();
        network->Load(AdUnit());
    }

    void RetryLoad() {
        retry.Stop();
        // The current delay is passed on before it is doubled: the first failure waits 2 seconds
        // and leaves 4 for the next.
        retry = Run(LoadAfter(retryDelay));
        retryDelay = std::min(retryDelay * 2, longestRetry);
    }

    engine::Task<> LoadAfter(float seconds) {
        co_await engine::WaitRealSeconds(seconds);
        network->Load(AdUnit());
    }

    void Reward() {
        // The slot is emptied before the reward is paid, so a repeated event pays nothing, and a
        // reward function that asks for another video can store its own reward safely.
        if (const auto onReward = std::exchange(pendingReward, std::nullopt)) {
            TrackingService::Send(AnalyticsEvent::ad_reward);
            Pay(*onReward);
        }
    }

    // Runs on the revenue event, apart from the reward. The impression is added to `PlayerAds`
    // first, because the user properties sent at the end are read from the same module.
    void ReportImpression(const AdEvent& paid) const {
        auto& ads = DataPlayer::GetModule<PlayerAds>();
        ads.AddImpression(paid.revenue);

        TrackingService::Send(
            AttributionEvent::af_ad_complete,
            {platform::CurrentDevice().UniqueId(), adsType, paid.networkName, source, Dollars(paid.revenue), currency});
        platform::CurrentBackend().LogAdRevenue({{"network", paid.networkName},
                                                 {"mediation", platform::CurrentSettings().adPlatform},
                                                 {"revenue", paid.revenue},
                                                 {"currency", currency},
                                                 {"country", "US"},
                                                 {"ad_unit", paid.adUnit},
                                                 {"ad_type", adsType},
                                                 {"placement", paid.placement}});
        TrackingService::Send(AnalyticsEvent::ad_impression, {.value = paid.revenue,
                                                              .ad_platform = platform::CurrentSettings().adPlatform,
                                                              .ad_source = paid.networkName,
                                                              .ad_unit_name = paid.adUnit,
                                                              .ad_format = paid.adFormat,
                                                              .currency = currency,
                                                              .placement = paid.placement});
        TrackingService::SetUserProperty(
            {.iaa_count = ads.dataBase.watchAdsCount, .iaa_revenue = Dollars(ads.dataBase.revenueAds)});
    }

    std::unique_ptr<platform::AdNetwork> network;
    /// Of the latest request. Its reward stays pending when the video is hidden, since a network may tell of the two
    /// in either order.
    std::string source;
    // Two kinds of empty differ here: no value means that no reward is due, while an empty
    // function is a request without a reward, which still counts as a watch.
    std::optional<std::function<void()>> pendingReward;
    engine::Routine retry;
    float retryDelay = firstRetry;
};

} // namespace

void AdsService::Init(std::unique_ptr<platform::AdNetwork> network) {
    AdsManager::Instance().Connect(std::move(network));
}

// Before `Init` there is no manager, and the request is dropped: no video, no notice and no call
// of `onReward`.
void AdsService::ShowRewardedVideo(const std::string& sourceId, std::function<void()> onReward) {
    if (const auto manager = AdsManager::Existing())
        manager->Show(sourceId, std::move(onReward));
}

int AdsService::GetWatchAdsCount() {
    return DataPlayer::GetModule<PlayerAds>().dataBase.watchAdsCount;
}

} // namespace duskhold
