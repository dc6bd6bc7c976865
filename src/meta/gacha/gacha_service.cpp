#include "meta/gacha/gacha_service.h"

#include <algorithm>
#include <climits>
#include <map>

#include "core/base/feature_type.h"
#include "core/data/res_loader.h"
#include "core/economy/money_service.h"
#include "core/economy/rewards_service.h"
#include "core/events/events.h"
#include "core/links.h"
#include "core/registry/registry.h"
#include "core/text/localization.h"
#include "engine/base/log.h"
#include "meta/campaign/feature_service.h"
#include "meta/cards/card_config.h"
#include "meta/cards/card_service.h"
#include "meta/gacha/player_gacha.h"
#include "meta/quests/publisher_service.h"
#include "online/ads_service.h"
#include "online/cloud_utility.h"
#include "online/location_tracking.h"

namespace duskhold {
namespace {

constexpr char Source[] = "shop_gacha";
constexpr char GuaranteedSource[] = "GuaranteedReward";

GachaService::Reveal& RevealLink() {
    static GachaService::Reveal reveal;
    return reveal;
}

/// The draw's writes are all made, so the cloud copy can follow.
void PushDraw() {
    engine::RunInApp(CloudUtility::PushData(false, false, true, "none", false));
}

void Notice(const std::string& category, const std::string& key) {
    CoreLinks::Windows().showNotification(Localization::Get(category, key));
}

std::vector<RateInfo> RatesOf(const GachaCollection& table, const std::string& prefix) {
    std::vector<RateInfo> rates;
    const GachaContainer* last = table.GetContainer(INT_MAX);
    if (!last)
        return rates;
    if (const RarityRateGachaDictionary* shares = table.rarityDict.Find(last->count))
        for (const auto& [rarity, rate] : *shares)
            rates.push_back({prefix, rarity, rate});
    return rates;
}

/// The table that each way of drawing draws from.
enum class DrawWay { Paid, Ten, Free, Video };

/// What the two systems share: their settings and their counters, and the one sequence of every draw, which each
/// system shapes by where its count is raised, its tables and its pity and first draws. A draw announces itself
/// (`OnGachaSuccess`) once its counts, flags and charge are all written, so that a copy of the save taken then holds
/// the draw paid for.
class GachaSystemBase : public IGachaSystem {
public:
    bool IsGachaFree(GachaType type, GachaCountType) override { return Counters().dataBase.IsFree(type); }
    int GachaWatchAdsCount(GachaType type, GachaCountType) override { return Counters().dataBase.AdsCount(type); }
    bool CanGachaFree(GachaType type, GachaCountType count) override {
        const GachaTypeSubConfig* sub = Sub(type, count);
        return sub && sub->canFree;
    }
    const GachaTypeConfig* GetGachaTypeValue(GachaType type, GachaCountType) override { return Settings().Find(type); }
    std::optional<Resource> GetGachaGem(GachaType type, GachaCountType count) override {
        return PriceAt(type, count, 0);
    }
    std::optional<Resource> GetGachaKey(GachaType type, GachaCountType count) override {
        return PriceAt(type, count, 1);
    }

    bool OnGachaResource(GachaType type, GachaLocation location, GachaCountType count, const Resource& pay) override {
        const std::optional<Resource> price = Price(type, count, pay);
        if (!price)
            return false;
        return DrawAndCharge(type, location, DrawWay::Paid, *price,
                             Grant(PurchaseType::Currency, type, "_1", Excluded(type)), 1, true);
    }

    bool OnGacha10(GachaType type, GachaLocation location, GachaCountType count, const Resource& pay) override {
        const std::optional<Resource> price = Price(type, count, pay);
        if (!price)
            return false;
        return DrawAndCharge(type, location, DrawWay::Ten, *price,
                             Grant(PurchaseType::Currency, type, "_10", Excluded(type)), 10, false);
    }

    bool OnGachaFree(GachaType type, GachaLocation location, GachaCountType count) override {
        if (!CanGachaFree(type, count) || IsGachaFree(type, count))
            return false;
        const std::vector<Reward> rewards = DrawFree(type);
        if (rewards.empty())
            return false;
        Counters().SetIsGachaFree(type, true);
        Deliver(rewards, type, location);
        return true;
    }

    void OnGachaAds(GachaType type, GachaLocation location, GachaCountType, std::function<void()> done) override {
        if (!AdsLeft(type))
            return;
        AdsService::ShowRewardedVideo(GachaService::SourceId(type, "_ads"), [this, type, location, done] {
            const GachaGrant grant = Grant(PurchaseType::Currency, type, "_ads", Excluded(type));
            if (const std::vector<Reward> rewards = DrawAndGrant(type, DrawWay::Video, grant, 1, true);
                !rewards.empty()) {
                Counters().AddGachaWatchAdsCount(type, 1);
                Deliver(rewards, type, location);
            }
            if (done)
                done();
        });
    }

protected:
    /// `countsFirst`: the draw count is raised before the table is asked, and stays raised when it gives nothing;
    /// otherwise only a draw that took place is counted, after it. `freePurchase`: how the free draw's grant is made.
    GachaSystemBase(bool countsFirst, PurchaseType freePurchase)
        : countsFirst(countsFirst), freePurchase(freePurchase) {}

    virtual PlayerGachaBase& Counters() = 0;
    virtual const GachaTypeCollection& Settings() = 0;
    virtual const GachaCollection& TableOf(GachaType type, DrawWay way) = 0;
    /// Says on the application's bus that a draw of this system was made.
    virtual void OnGachaSuccess() = 0;
    virtual void ShowScreenGacha(std::vector<Reward> rewards, GachaType type, GachaLocation location) = 0;
    /// The pity reward that stands in for this draw's first result, granted at once; none by default.
    virtual std::optional<Reward> GetGuaranteedReward(GachaType) { return std::nullopt; }
    /// What the free draw reveals.
    virtual std::vector<Reward> DrawFree(GachaType type) {
        return DrawAndGrant(type, DrawWay::Free, Grant(freePurchase, type, "_free", Excluded(type)), 1, true);
    }

    /// The results of `draws` draws from the way's table, granted as they come, counted as the system counts. A
    /// single draw tells the player why it gave nothing; a list does not.
    std::vector<Reward> DrawAndGrant(GachaType type, DrawWay way, const GachaGrant& grant, int draws, bool single) {
        if (countsFirst)
            AddGachaCount(type, draws);
        const std::optional<Reward> pity = GetGuaranteedReward(type);
        const GachaCollection& table = TableOf(type, way);
        std::vector<Reward> rewards;
        if (!single)
            rewards = table.GetGachaRewardList(grant, draws, GetGachaCount(type), pity);
        else if (const std::optional<Reward> reward = pity ? pity : table.IsGachaSuccess(grant, GetGachaCount(type)))
            rewards.push_back(*reward);
        if (!countsFirst && !rewards.empty())
            AddGachaCount(type, draws);
        return rewards;
    }
    /// A paid draw: what missed of a list is paid back in the money paid with, the full price is charged, and the
    /// results shown. A list that gave nothing means the inventory has no room, and the player is told.
    bool DrawAndCharge(GachaType type, GachaLocation location, DrawWay way, const Resource& price,
                       const GachaGrant& grant, int draws, bool single) {
        const std::vector<Reward> rewards = DrawAndGrant(type, way, grant, draws, single);
        if (rewards.empty())
            return single ? false : InventoryFull();
        if (std::ssize(rewards) < draws)
            RewardsService::RecieveReward(
                {price.type, price.id, static_cast<float>(draws - std::ssize(rewards))},
                {.type = PurchaseType::Currency, .source = grant.source, .sourceId = grant.sourceId});
        MoneyService::SubOne(price, grant.source, grant.sourceId);
        Deliver(rewards, type, location);
        return true;
    }
    /// The draw is written: it announces itself, then shows what it gave.
    void Deliver(std::vector<Reward> rewards, GachaType type, GachaLocation location) {
        OnGachaSuccess();
        ShowScreenGacha(std::move(rewards), type, location);
    }
    /// Nothing was drawn, as the inventory has no room: the player is told.
    static bool InventoryFull() {
        Notice("inventory", "gacha_full_card");
        return false;
    }

    const GachaTypeSubConfig* Sub(GachaType type, GachaCountType count) {
        const GachaTypeConfig* config = Settings().Find(type);
        const GachaTypeSubConfig* sub = config ? config->GetGachaTypeSubConfig(count) : nullptr;
        if (!sub)
            engine::Log::Error("no draw settings for " + engine::EnumName(type) + " " +
                               std::to_string(static_cast<int>(count)));
        return sub;
    }
    std::optional<Resource> PriceAt(GachaType type, GachaCountType count, std::size_t place) {
        const GachaTypeSubConfig* sub = Sub(type, count);
        if (!sub || sub->prices.size() <= place)
            return std::nullopt;
        return sub->prices[place].GetResource();
    }
    /// The price in the money paid with, when the player has it; tells the player when not.
    std::optional<Resource> Price(GachaType type, GachaCountType count, const Resource& pay) {
        const GachaTypeSubConfig* sub = Sub(type, count);
        const std::optional<Resource> price = sub ? sub->PriceIn(pay.id) : std::nullopt;
        if (!price) {
            engine::Log::Error("the draw takes no money " + std::to_string(pay.id));
            return std::nullopt;
        }
        return MoneyService::IsEnoughMoney(*price, Shortfall::Tell) ? price : std::nullopt;
    }
    /// The day's video draws, as the video button counts them.
    bool AdsLeft(GachaType draw) { return GachaService::CanDrawForVideo(type, draw); }
    bool FreeOpen(GachaType type) { return !Counters().dataBase.IsFree(type); }
    /// The draws of the type ever counted: they choose the container.
    int GetGachaCount(GachaType type) { return Counters().dataBase.DrawCount(type); }
    /// Saved at once.
    void AddGachaCount(GachaType type, int count) { Counters().AddGachaCount(type, count); }
    /// Read before the draw.
    std::vector<int> Excluded(GachaType type) { return GetIdRemoveList(type); }

    static GachaGrant Grant(PurchaseType purchase, GachaType type, std::string_view suffix,
                            std::vector<int> excluded = {}) {
        return {.purchaseType = purchase,
                .source = Source,
                .sourceId = GachaService::SourceId(type, suffix),
                .excluded = std::move(excluded)};
    }

private:
    bool countsFirst;
    PurchaseType freePurchase;
};

/// Equipment: a pity draw every so many premium draws, and the first free draw of each type gives the table's
/// first-time rows. The count is raised before the table is asked, and stays raised when the draw fails.
class GachaItemService final : public GachaSystemBase {
public:
    GachaItemService() : GachaSystemBase(true, PurchaseType::Free) {}

    std::vector<int> GetIdRemoveList(GachaType) override { return {}; }
    std::vector<RateInfo> GetInfoList(GachaType type) override { return RatesOf(Table(type), "item_rate_info_"); }

    bool HaveGachaNoti() override {
        return AdsLeft(GachaType::Premium) || FreeOpen(GachaType::Premium) || AdsLeft(GachaType::Normal) ||
               FreeOpen(GachaType::Normal);
    }

    int GuaranteedCount(GachaType type, GachaCountType) override {
        if (type != GachaType::Premium)
            return 0;
        return Pity().dataGroups.guaranteedCount - Counters().dataBase.GachaGuaranteedPremiumCount;
    }

private:
    PlayerGachaBase& Counters() override { return DataPlayer::GetModule<PlayerGacha>(); }
    const GachaTypeCollection& Settings() override {
        return ResLoader::Load<GachaTypeCollection>(GachaTypeCollection::itemFile);
    }
    const GachaCollection& TableOf(GachaType type, DrawWay) override { return Table(type); }
    static const GachaCollection& Table(GachaType type) {
        return ResLoader::Load<GachaCollection>(type == GachaType::Normal ? GachaCollection::itemNormalFile
                                                                          : GachaCollection::itemPremiumFile);
    }
    static const GachaGuaranteedCollection& Pity() { return ResLoader::Load<GachaGuaranteedCollection>(); }

    /// Lowers the count towards the next one.
    std::optional<Reward> GetGuaranteedReward(GachaType type) override {
        if (type != GachaType::Premium)
            return std::nullopt;
        const int needed = Pity().dataGroups.guaranteedCount;
        if (Counters().dataBase.GachaGuaranteedPremiumCount < needed)
            return std::nullopt;
        const std::optional<Reward> reward =
            Pity().IsGachaSuccess({.purchaseType = PurchaseType::Free, .source = GuaranteedSource});
        if (reward)
            Counters().LowerGuaranteed(needed);
        return reward;
    }

    /// The type's first draw ever grants every first-time row of its first container, and reveals the last.
    std::vector<Reward> DrawFree(GachaType type) override {
        if (GetGachaCount(type) != 0)
            return GachaSystemBase::DrawFree(type);
        AddGachaCount(type, 1);
        const GachaGrant grant = Grant(PurchaseType::Free, type, "_free");
        std::optional<Reward> last;
        if (const GachaContainer* first = Table(type).GetContainer(0))
            for (const GachaConfig& row : first->gachaConfigs)
                if (row.firstTime) {
                    RewardsService::RecieveReward(
                        row.reward, {.type = PurchaseType::Free, .source = grant.source, .sourceId = grant.sourceId});
                    last = row.reward;
                }
        return last ? std::vector{*last} : std::vector<Reward>{};
    }

    void OnGachaSuccess() override { AppBus().Emit(GachaService::GachaItem); }
    void ShowScreenGacha(std::vector<Reward> rewards, GachaType type, GachaLocation location) override {
        GachaService::ShowScreenGacha({std::move(rewards), GachaMode::Item, type}, location);
    }
};

/// Cards: the free, video and ten-draws always use the premium table, and the very first card draw gives only the
/// premium table's first-time rows, never a card whose fragments are all in. The count is raised after the draw.
class GachaCardService final : public GachaSystemBase {
public:
    GachaCardService() : GachaSystemBase(false, PurchaseType::Currency) {}

    bool OnGachaResource(GachaType type, GachaLocation location, GachaCountType count, const Resource& pay) override {
        if (type == GachaType::Normal && pay.id == static_cast<int>(MoneyType::GoldenCardKey))
            return OnGachaFullNormal(1, location, count);
        return GachaSystemBase::OnGachaResource(type, location, count, pay);
    }

    std::vector<int> GetIdRemoveList(GachaType) override {
        std::vector<int> excluded;
        if (Counters().dataBase.gachaCount != 0)
            return excluded;
        for (const int id : DataManager::Cards().GetListId())
            if (const std::optional<CardResource> card = CardService::GetCard(id))
                if (CardService::IsFragmentMax(id, card->count))
                    excluded.push_back(id);
        if (const GachaContainer* first = Premium().GetContainer(0))
            for (const GachaConfig& row : first->gachaConfigs)
                if (!row.firstTime && std::ranges::find(excluded, row.reward.resId) == excluded.end())
                    excluded.push_back(row.reward.resId);
        return excluded;
    }

    std::vector<RateInfo> GetInfoList(GachaType) override { return RatesOf(Premium(), "card_rate_info_"); }
    bool HaveGachaNoti() override { return AdsLeft(GachaType::Premium) || FreeOpen(GachaType::Premium); }
    int GuaranteedCount(GachaType, GachaCountType) override { return 0; }

private:
    PlayerGachaBase& Counters() override { return DataPlayer::GetModule<PlayerGachaCard>(); }
    const GachaTypeCollection& Settings() override {
        return ResLoader::Load<GachaTypeCollection>(GachaTypeCollection::cardFile);
    }
    static const GachaCollection& Premium() {
        return ResLoader::Load<GachaCollection>(GachaCollection::cardPremiumFile);
    }
    /// A paid single draw uses the type's own table; the free, video and ten-draws the premium one, whatever the type.
    const GachaCollection& TableOf(GachaType type, DrawWay way) override {
        return way == DrawWay::Paid && type == GachaType::Normal
                   ? ResLoader::Load<GachaCollection>(GachaCollection::cardNormalFile)
                   : Premium();
    }

    /// A Normal draw for golden card keys: one key a draw, whatever the table asks.
    bool OnGachaFullNormal(int draws, GachaLocation location, GachaCountType count) {
        const GachaTypeSubConfig* sub = Sub(GachaType::Normal, count);
        std::optional<Resource> price = sub ? sub->PriceIn(static_cast<int>(MoneyType::GoldenCardKey)) : std::nullopt;
        if (!price)
            return false;
        price->number = static_cast<float>(draws);
        if (!MoneyService::IsEnoughMoney(*price, Shortfall::Tell))
            return false;
        GachaGrant grant = Grant(PurchaseType::Currency, GachaType::Normal, "", Excluded(GachaType::Normal));
        grant.sourceId = std::string(Source) + "_gacha_full_normal";
        return DrawAndCharge(GachaType::Normal, location, DrawWay::Paid, *price, grant, draws, false);
    }

    void OnGachaSuccess() override { AppBus().Emit(GachaService::GachaCard); }
    void ShowScreenGacha(std::vector<Reward> rewards, GachaType type, GachaLocation location) override {
        GachaService::ShowScreenGacha({std::move(rewards), GachaMode::Card, type}, location);
    }
};

const FactoryGeneric<GachaMode, IGachaSystem>& GachaFactory() {
    using Systems = FactoryGeneric<GachaMode, IGachaSystem>;
    static const Systems systems("IGachaSystem", {
                                                     Systems::Of<GachaItemService>(GachaMode::Item),
                                                     Systems::Of<GachaCardService>(GachaMode::Card),
                                                 });
    return systems;
}

} // namespace

namespace GachaService {

void ConnectCore() {
    CoreLinks::Draws().openBox = OpenRandomBox;
}

void ConnectReveal(Reveal reveal) {
    RevealLink() = std::move(reveal);
}

std::vector<std::string> Unconnected() {
    return RevealLink() ? std::vector<std::string>{} : std::vector<std::string>{"GachaService::ConnectReveal"};
}

void ShowScreenGacha(const GachaProperty& property, GachaLocation location) {
    if (RevealLink())
        RevealLink()(property, location);
}

namespace {

/// The quests count every draw, by the kind of its panel; then everything of the draw is written, and the cloud
/// copy follows.
bool CountDraws(GachaMode mode, bool drawn, int draws) {
    if (!drawn)
        return false;
    PublisherService::NotifyListener(
        mode == GachaMode::Card ? SubjectType::GachaCardCount : SubjectType::GachaEquipmentCount, draws);
    PushDraw();
    return true;
}

} // namespace

IGachaSystem& System(GachaMode mode) {
    static std::map<GachaMode, std::unique_ptr<IGachaSystem>> gachaDict;
    std::unique_ptr<IGachaSystem>& system = gachaDict[mode];
    if (!system)
        system = GachaFactory().Get(mode);
    return *system;
}

bool IsGachaFree(GachaMode mode, GachaType type, GachaCountType count) {
    return System(mode).IsGachaFree(type, count);
}

int GachaWatchAdsCount(GachaMode mode, GachaType type, GachaCountType count) {
    return System(mode).GachaWatchAdsCount(type, count);
}

bool CanGachaFree(GachaMode mode, GachaType type, GachaCountType count) {
    return System(mode).CanGachaFree(type, count);
}

const GachaTypeSubConfig* GetGachaTypeValue(GachaMode mode, GachaType type, GachaCountType count) {
    const GachaTypeConfig* config = System(mode).GetGachaTypeValue(type, count);
    return config ? config->GetGachaTypeSubConfig(count) : nullptr;
}

std::optional<Resource> GetGachaGem(GachaMode mode, GachaType type, GachaCountType count) {
    return System(mode).GetGachaGem(type, count);
}

std::optional<Resource> GetGachaKey(GachaMode mode, GachaType type, GachaCountType count) {
    return System(mode).GetGachaKey(type, count);
}

bool OnGachaResource(GachaMode mode, GachaType type, GachaLocation location, GachaCountType count,
                     const Resource& pay) {
    return CountDraws(mode, System(mode).OnGachaResource(type, location, count, pay), 1);
}

bool OnGacha10(GachaMode mode, GachaType type, GachaLocation location, GachaCountType count, const Resource& pay) {
    return CountDraws(mode, System(mode).OnGacha10(type, location, count, pay), 10);
}

bool OnGachaFree(GachaMode mode, GachaType type, GachaLocation location, GachaCountType count) {
    return CountDraws(mode, System(mode).OnGachaFree(type, location, count), 1);
}

void OnGachaAds(GachaMode mode, GachaType type, GachaLocation location, GachaCountType count,
                std::function<void()> done) {
    // A watched video counts as a draw, whether or not the table gave something.
    System(mode).OnGachaAds(type, location, count, [mode, done = std::move(done)] {
        CountDraws(mode, true, 1);
        if (done)
            done();
    });
}

std::optional<Resource> PaidDrawPrice(GachaMode mode, GachaType type, GachaCountType count) {
    const std::optional<Resource> keys = GetGachaKey(mode, type, count);
    if (keys && MoneyService::IsEnoughMoney(*keys))
        return keys;
    return GetGachaGem(mode, type, count);
}

bool DrawPaid(GachaMode mode, GachaType type, GachaLocation location, GachaCountType count) {
    const std::optional<Resource> price = PaidDrawPrice(mode, type, count);
    if (!price)
        return false;
    return count == GachaCountType::Gacha10 ? OnGacha10(mode, type, location, count, *price)
                                            : OnGachaResource(mode, type, location, count, *price);
}

VideoDraws VideoDrawsToday(GachaMode mode, GachaType type) {
    const GachaTypeSubConfig* sub = GetGachaTypeValue(mode, type, GachaCountType::Gacha1);
    const int most = sub ? sub->adsCount : 0;
    return {most - GachaWatchAdsCount(mode, type, GachaCountType::Gacha1), most};
}

bool CanDrawForVideo(GachaMode mode, GachaType type) {
    return VideoDrawsToday(mode, type).left > 0;
}

bool DrawForVideo(GachaMode mode, GachaType type, GachaLocation location, std::function<void()> done) {
    if (!CanDrawForVideo(mode, type)) {
        Notice("common", "can_not_claim");
        return false;
    }
    OnGachaAds(mode, type, location, GachaCountType::Gacha1, std::move(done));
    return true;
}

std::vector<RateInfo> GetInfoList(GachaMode mode, GachaType type) {
    return System(mode).GetInfoList(type);
}

int GuaranteedCountDown(GachaMode mode, GachaType type, GachaCountType count) {
    return System(mode).GuaranteedCount(type, count);
}

bool IsNotifiCanGachaFree(GachaMode mode, GachaType type, GachaCountType count) {
    return !IsGachaFree(mode, type, count) && CanGachaFree(mode, type, count);
}

bool HaveGachaNoti(GachaMode mode) {
    const FeatureType feature = mode == GachaMode::Item ? FeatureType::ItemEquipment : FeatureType::CardEquipment;
    return FeatureService::IsUnlockFeature(feature) && System(mode).HaveGachaNoti();
}

std::string SourceId(GachaType type, std::string_view suffix) {
    std::string name = engine::EnumName(type);
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::string(Source) + "_" + name + std::string(suffix);
}

} // namespace GachaService
} // namespace duskhold
