/// The shop's pack families, one row each of `ShopFamilies::All`: the name of its collection in
/// "Collection/shop/all_shop_config", the key of its saved module and what that module keeps, its analytics tag, when
/// its counts start over, its events, its pictures and which of its packs are on show. A new family that differs from
/// the others only in its values is a new row and a new entry of the data file; nothing else.
///
/// What a family does is `ShopService`'s (`meta/shop/shop_service.h`), asked with the family's row:
///
///     ShopService::TakePack(ShopFamilies::DailyPack, 2, PurchaseType::Free, view);
#pragma once

#include <array>
#include <string_view>

#include "engine/base/event.h"
#include "engine/base/table_row.h"
#include "meta/shop/player_pack.h"
#include "meta/shop/raw_pack.h"

namespace duskhold {

/// Which of a family's packs are on show.
enum class PackListing {
    All,
    /// Only the first pack of the collection: the first-purchase bonus and the limited offers.
    First,
    /// The daily deals' group of the day (`DailyDeals::GroupOnShow`).
    DealGroup,
};

/// What a family's module keeps besides the takes of its packs.
enum class PackRecord {
    /// Nothing: a `PlayerPack` made from the row.
    Counts,
    /// Whether the bonus was claimed (`PlayerFirstPurchased`).
    FirstPurchased,
    /// Whether it was taken with one press (`PlayerStarterPack`).
    StarterPack,
    /// The maps completed (`PlayerChapterPack`).
    ChapterPack,
    /// The deals of the day (`PlayerDailyDeal`, `meta/shop/daily_deals.h`).
    DailyDeal,
    /// The window of a timed limited offer (`PlayerLimitedPackBase`, `meta/shop/limited_packs.h`).
    LimitedWindow,
};

/// A family of packs that is nothing but values.
struct PackFamily {
    /// Its entry in the all-shop collection.
    std::string_view collection;
    DataPlayerType module;
    /// Tags the family's grants and spends for analytics, and its video placements.
    std::string_view source;
    PackReset reset = PackReset::Never;
    PackRecord record = PackRecord::Counts;
    /// On the application's bus after a free, video or one-press take of the family, once it is counted.
    engine::Event<> updated = "UpdateViewPurchasedPack";
    /// On the application's bus after one of its milestones was claimed.
    engine::Event<> claimed = "ClaimedPurchasedPack";
    /// `updated` goes out after a one-press take too; the money windows tell only of their free and video takes.
    bool updatedAfterIap = true;
    /// Reads its collection, for a family whose entry has a layout of its own; null for the plain layout.
    const ShopOfferCollection* (*offers)(std::string_view collection) = nullptr;
    /// Its packs' pictures: this and the pack id. Empty for the first reward's picture.
    std::string_view art = {};
    PackListing listing = PackListing::All;
    /// When set, the family's packs can be taken only while it holds; the face shows no button meanwhile.
    bool (*open)() = nullptr;
    /// For a family that sells each pack only once it is open; null where every pack is.
    bool (*packOpen)(int id) = nullptr;
};

namespace ShopService {
/// The first-purchase bonus may be claimed: a pack was taken with one press, and the bonus is not claimed yet.
bool IsNotificationFirstPurchase();
/// A map's chapter pack opens once the next stage to reach lies on a later map, or the campaign's last stage is the
/// next one, so the last map's pack opens as soon as its last stage does. `idPack` is world × 1000 + map.
bool IsOpenPackChapter(int idPack);
} // namespace ShopService

// The readers of the adventure's collections (`meta/shop/adventure_packs.h`).
const ShopOfferCollection* AdventurePackOffers(std::string_view name);
const ShopOfferCollection* AdventureHeroPackOffers(std::string_view name);

namespace ShopFamilies {

/// A family of a single pack, the first of its collection, that tells of its takes under its own event.
constexpr PackFamily Single(std::string_view collection, DataPlayerType module, std::string_view source,
                            engine::Event<> updated) {
    return {.collection = collection,
            .module = module,
            .source = source,
            .updated = updated,
            .listing = PackListing::First};
}

/// Every family, in the order of the player's modules.
inline constexpr std::array<PackFamily, 28> All{{
    // Its module also keeps whether the bonus was claimed.
    {.collection = "FirstPurchasedCollection",
     .module = DataPlayerType::PlayerFirstPurchased,
     .source = "first_purchased",
     .record = PackRecord::FirstPurchased,
     .art = "Graphics/IconShopPack/first_purchased_",
     .listing = PackListing::First,
     .open = ShopService::IsNotificationFirstPurchase},

    // The daily, weekly and monthly tabs.
    {.collection = "DailyPackCollection",
     .module = DataPlayerType::PlayerDailyPack,
     .source = "daily_pack",
     .reset = PackReset::Daily,
     .updated = "UpdateViewPurchasedDailyPack",
     .claimed = "ClaimedPurchasedDailyPack"},
    {.collection = "WeeklyPackCollection",
     .module = DataPlayerType::PlayerWeeklyPack,
     .source = "weekly_pack",
     .reset = PackReset::Weekly,
     .updated = "UpdateViewPurchasedWeeklyPack",
     .claimed = "ClaimedPurchasedWeeklyPack"},
    {.collection = "MonthlyPackCollection",
     .module = DataPlayerType::PlayerMonthlyPack,
     .source = "monthly_pack",
     .reset = PackReset::Monthly,
     .updated = "UpdateViewPurchasedMonthlyPack",
     .claimed = "ClaimedPurchasedMonthlyPack"},

    // The money windows' packs, whose counts start over every day.
    {.collection = "GemPackCollection",
     .module = DataPlayerType::PlayerGemPack,
     .source = "gem_pack",
     .reset = PackReset::Daily,
     .updated = "ClaimShopGemPack",
     .updatedAfterIap = false,
     .art = "Graphics/IconShopPack/gem_pack_"},
    {.collection = "GoldPackCollection",
     .module = DataPlayerType::PlayerGoldPack,
     .source = "gold_pack",
     .reset = PackReset::Daily,
     .updated = "ClaimShopGoldPack",
     .updatedAfterIap = false,
     .art = "Graphics/IconShopPack/gold_pack_"},
    {.collection = "StaminaPackCollection",
     .module = DataPlayerType::PlayerStaminaPack,
     .source = "stamina_pack",
     .reset = PackReset::Daily,
     .updated = "ClaimShopStaminaPack",
     .updatedAfterIap = false,
     .art = "Graphics/IconShopPack/stamina_pack_"},

    // The shop's lasting lists. The hero shop's pictures are its heroes'; the raw packs' entry is a
    // `RawPackCollection`.
    {.collection = "HeroShopCollection", .module = DataPlayerType::PlayerHeroShopPack, .source = "hero_shop_pack"},
    {.collection = "StarterPackCollection",
     .module = DataPlayerType::PlayerStarterPack,
     .source = "starter_pack",
     .record = PackRecord::StarterPack,
     .art = "Graphics/IconShopPack/starter_pack_"},
    {.collection = "RawPackCollection",
     .module = DataPlayerType::PlayerRawPack,
     .source = "raw_pack",
     .offers = RawPackOffers,
     .art = "Graphics/IconRawPack/Icon_raw_gem_"},
    // One pack for each map, by world × 1000 + map, each for sale once its map is passed.
    {.collection = "ChapterPackCollection",
     .module = DataPlayerType::PlayerChapterPack,
     .source = "chapter_pack",
     .record = PackRecord::ChapterPack,
     .updated = "UpdateViewPurchasedChapterPack",
     .art = "Graphics/ChapterPack/chapter_",
     .packOpen = ShopService::IsOpenPackChapter},

    // The packs of lasting advantages: each grants an owned-pack flag (`MoneyType::CoinX2` and the others), which the
    // features that honour it read. Their takes are counted for the life of the save.
    Single("CoinX2PackCollection", DataPlayerType::PlayerCoinX2Pack, "coin_x2_pack", "CoinX2Pack"),
    Single("CoinX3PackCollection", DataPlayerType::PlayerCoinX3Pack, "coin_x3_pack", "CoinX3Pack"),
    Single("NoAdsPackCollection", DataPlayerType::PlayerNoAdsPack, "no_ads", "NoAdsPack"),
    Single("GameSpeedPackX2Collection", DataPlayerType::PlayerGameSpeedPackX2, "game_speed_x2",
           "PurchasedGameSpeedPackX2"),
    Single("GameSpeedPackX3Collection", DataPlayerType::PlayerGameSpeedPackX3, "game_speed_x3",
           "PurchasedGameSpeedPackX3"),
    // The play-time rewards' packs, reached by their place in the list (`ShopService::PackAt`): the first is the
    // blessing sold among the advantages, the second the play-time list's instant claim, which pays the list's rows
    // and nothing of its own.
    Single("PlayRewardPackCollection", DataPlayerType::PlayerPlayRewardPack, "PlayRewardPack",
           "PurchasedPlayRewardPack"),
    // Kept with the save; no screen sells it, as the premium card slot comes with the quest growth fund.
    {.collection = "SlotCardCollection",
     .module = DataPlayerType::PlayerSlotCard,
     .source = "slot_card",
     .listing = PackListing::First},

    // The adventure's packs (`meta/shop/adventure_packs.h`): the node shops' wares, the passes and the hero packs.
    {.collection = "AdventurePackCollection",
     .module = DataPlayerType::PlayerAdventurePack,
     .source = "AdventurePack",
     .reset = PackReset::Season,
     .offers = AdventurePackOffers},
    {.collection = "AdventurePassPackCollection",
     .module = DataPlayerType::PlayerAdventurePassPack,
     .source = "adventure_pass",
     .reset = PackReset::Season,
     .art = "Graphics/IconAdventurePass/pass_"},
    {.collection = "AdventureHeroPackCollection",
     .module = DataPlayerType::PlayerAdventureHeroPack,
     .source = "adventure_pass",
     .offers = AdventureHeroPackOffers},

    // The daily deals (`meta/shop/daily_deals.h`).
    {.collection = "DailyDealsCollection",
     .module = DataPlayerType::PlayerDailyDeal,
     .source = "daily_deal",
     .reset = PackReset::Daily,
     .record = PackRecord::DailyDeal,
     .updated = "ClaimDailyDealAdsFree",
     .art = "Graphics/IconShopPack/daily_deal_",
     .listing = PackListing::DealGroup},

    // The limited offers (`meta/shop/limited_packs.h`): only the first pack of each is listed, and its counts start
    // over only with its own window. The video pack has no window, and never starts over.
    {.collection = "LimitedPackWatchAdsCollection",
     .module = DataPlayerType::PlayerWatchAdsPack,
     .source = "limited_pack_watch_ads",
     .art = "Graphics/IconShopPack/limited_pack_watch_ads_",
     .listing = PackListing::First},
    {.collection = "LimitedPackHeroCollection",
     .module = DataPlayerType::PlayerLimitedHero,
     .source = "limited_pack_hero",
     .record = PackRecord::LimitedWindow,
     .art = "Graphics/IconShopPack/limited_pack_hero_",
     .listing = PackListing::First},
    {.collection = "LimitedPackLoginDayCollection",
     .module = DataPlayerType::PlayerLimitedLogin,
     .source = "limited_pack_login",
     .record = PackRecord::LimitedWindow,
     .art = "Graphics/IconShopPack/limited_pack_login_",
     .listing = PackListing::First},
    {.collection = "LimitedPackOwnedCardCollection",
     .module = DataPlayerType::PlayerLimitedOwnedCard,
     .source = "limited_pack_owned_card",
     .record = PackRecord::LimitedWindow,
     .art = "Graphics/IconShopPack/limited_pack_owned_card_",
     .listing = PackListing::First},
    {.collection = "LimitedPackGachaCollection",
     .module = DataPlayerType::PlayerLimitedGacha,
     .source = "limited_pack_gacha",
     .record = PackRecord::LimitedWindow,
     .art = "Graphics/IconShopPack/limited_pack_gacha_",
     .listing = PackListing::First},
    {.collection = "LimitedPackCollection",
     .module = DataPlayerType::PlayerLimited,
     .source = "limited_pack",
     .record = PackRecord::LimitedWindow,
     .art = "Graphics/IconShopPack/limited_pack_",
     .listing = PackListing::First},
}};

/// The row of the family whose module is `module`; a key without a row does not compile.
consteval const PackFamily& Of(DataPlayerType module) {
    return engine::RowWhere(All, &PackFamily::module, module);
}

inline constexpr const PackFamily& FirstPurchased = Of(DataPlayerType::PlayerFirstPurchased);
inline constexpr const PackFamily& DailyPack = Of(DataPlayerType::PlayerDailyPack);
inline constexpr const PackFamily& WeeklyPack = Of(DataPlayerType::PlayerWeeklyPack);
inline constexpr const PackFamily& MonthlyPack = Of(DataPlayerType::PlayerMonthlyPack);
inline constexpr const PackFamily& GemPack = Of(DataPlayerType::PlayerGemPack);
inline constexpr const PackFamily& GoldPack = Of(DataPlayerType::PlayerGoldPack);
inline constexpr const PackFamily& StaminaPack = Of(DataPlayerType::PlayerStaminaPack);
inline constexpr const PackFamily& HeroShop = Of(DataPlayerType::PlayerHeroShopPack);
inline constexpr const PackFamily& StarterPack = Of(DataPlayerType::PlayerStarterPack);
inline constexpr const PackFamily& RawPack = Of(DataPlayerType::PlayerRawPack);
inline constexpr const PackFamily& ChapterPack = Of(DataPlayerType::PlayerChapterPack);
inline constexpr const PackFamily& CoinX2Pack = Of(DataPlayerType::PlayerCoinX2Pack);
inline constexpr const PackFamily& CoinX3Pack = Of(DataPlayerType::PlayerCoinX3Pack);
inline constexpr const PackFamily& NoAdsPack = Of(DataPlayerType::PlayerNoAdsPack);
inline constexpr const PackFamily& GameSpeedPackX2 = Of(DataPlayerType::PlayerGameSpeedPackX2);
inline constexpr const PackFamily& GameSpeedPackX3 = Of(DataPlayerType::PlayerGameSpeedPackX3);
inline constexpr const PackFamily& PlayRewardPack = Of(DataPlayerType::PlayerPlayRewardPack);
inline constexpr const PackFamily& SlotCard = Of(DataPlayerType::PlayerSlotCard);
inline constexpr const PackFamily& AdventurePack = Of(DataPlayerType::PlayerAdventurePack);
inline constexpr const PackFamily& AdventurePassPack = Of(DataPlayerType::PlayerAdventurePassPack);
inline constexpr const PackFamily& AdventureHeroPack = Of(DataPlayerType::PlayerAdventureHeroPack);
inline constexpr const PackFamily& DailyDeals = Of(DataPlayerType::PlayerDailyDeal);
inline constexpr const PackFamily& LimitedPackWatchAds = Of(DataPlayerType::PlayerWatchAdsPack);
inline constexpr const PackFamily& LimitedPackHero = Of(DataPlayerType::PlayerLimitedHero);
inline constexpr const PackFamily& LimitedPackLoginDay = Of(DataPlayerType::PlayerLimitedLogin);
inline constexpr const PackFamily& LimitedPackOwnedCard = Of(DataPlayerType::PlayerLimitedOwnedCard);
inline constexpr const PackFamily& LimitedPackGacha = Of(DataPlayerType::PlayerLimitedGacha);
inline constexpr const PackFamily& LimitedPack = Of(DataPlayerType::PlayerLimited);

/// The families of the daily, weekly and monthly tabs, in order.
inline constexpr std::array<const PackFamily*, 3> Periodic{&DailyPack, &WeeklyPack, &MonthlyPack};
/// The families whose packs have pictures of their own.
inline constexpr std::array<const PackFamily*, 5> Pictured{&GemPack, &GoldPack, &StaminaPack, &StarterPack, &RawPack};
/// The advantages tab, in order. The two speed packs are listed only while their offers hold: battles give every
/// speed to everyone, so their offers are off in the data.
inline constexpr std::array<const PackFamily*, 6> Advantages{&CoinX2Pack,     &CoinX3Pack,      &NoAdsPack,
                                                             &PlayRewardPack, &GameSpeedPackX2, &GameSpeedPackX3};

} // namespace ShopFamilies
} // namespace duskhold
