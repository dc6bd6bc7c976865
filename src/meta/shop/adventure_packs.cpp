/*
 * Turns the adventure's grouped and hero-specific pack tables into plain offer collections, so
 * that the shop's common rules can check and sell them. Convert fills those collections, and the
 * two offer functions hand them out by collection name. The functions in AdventurePacks then add
 * what the shop does not know: which pass follows from which, and which hero unlocks a pack.
 * Counts stay in the shop's modules, so the state of a pass is derived from them on each call.
 */
#include "meta/shop/adventure_packs.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "core/events/events.h"
#include "engine/base/log.h"
#include "engine/data/record.h"
#include "meta/adventure/adventure_service.h"
#include "meta/items/item_service.h"

namespace duskhold {
// The node shops' collection.

const std::vector<PackTemplateConfig>* AdventurePackCollection::GetTemplateConfig(int shopId) const {
    const auto found = std::ranges::find(dataGroups, shopId, &AdventurePackConfig::shopId);
    // Points into dataGroups, so the result lasts only as long as that vector is left unchanged.
    return found == dataGroups.end() ? nullptr : &found->pack;
}

void AdventurePackCollection::Validate(std::string_view name) const {
    // A throwaway flat copy of all groups, so that the shared check sees pack ids across shops and
    // not just within one.
    ShopOfferCollection all;
    std::set<int> shops;
    std::vector<std::string> problems;
    for (const AdventurePackConfig& group : dataGroups) {
        if (!shops.insert(group.shopId).second)
            problems.push_back(fmt::format("shop {} has a second group", group.shopId));
        if (group.pack.empty())
            problems.push_back(fmt::format("shop {} has no packs", group.shopId));
        for (const PackTemplateConfig& pack : group.pack)
            all.dataGroups.push_back({pack, {}});
    }
    // Group problems are reported together and ahead of the pack rules.
    ShopService::ThrowProblems(name, problems);
    all.Validate(name);
}

void AdventurePackCollection::Convert() {
    // Starting from empty keeps a second Convert from listing each pack twice.
    offers = {};
    for (const AdventurePackConfig& group : dataGroups)
        for (const PackTemplateConfig& pack : group.pack)
            offers.dataGroups.push_back({pack, {}});
    // Has to come after the loop, as it works on the packs gathered there.
    offers.Convert();
}

const ShopOfferCollection* AdventurePackOffers(std::string_view name) {
    const AdventurePackCollection* shops = ShopService::GetShopWithType<AdventurePackCollection>(name);
    return shops ? &shops->offers : nullptr;
}

// The hero packs' collection.

void AdventureHeroPackConfig::Describe(engine::Fields& fields) {
    PackTemplateConfig::Describe(fields);
    fields("itemId", itemId);
}

std::vector<const AdventureHeroPackConfig*>
AdventureHeroPackCollection::GetAllPackTemplateConfigs(const std::vector<Reward>& rewards) const {
    std::vector<const AdventureHeroPackConfig*> packs;
    for (const Reward& reward : rewards) {
        if (const AdventureHeroPackConfig* pack = dataDict.Find(reward.resId))
            packs.push_back(pack);
        else
            engine::Log::Error(
                fmt::format("no hero pack for the reward {} {}", engine::EnumName(reward.resType), reward.resId));
    }
    return packs;
}

void AdventureHeroPackCollection::Validate(std::string_view name) const {
    ShopOfferCollection all;
    std::set<int> heroes;
    std::vector<std::string> problems;
    for (const AdventureHeroPackConfig& pack : dataGroups) {
        if (!heroes.insert(pack.itemId).second)
            problems.push_back(fmt::format("hero {} has a second pack", pack.itemId));
        // The empty test comes first because front() on an empty vector is undefined.
        if (pack.rewards.empty() || pack.rewards.front().reward.resType != ResourceType::Item ||
            pack.rewards.front().reward.resId != pack.itemId)
            problems.push_back(fmt::format("pack {}: its first reward is not its hero {}", pack.id, pack.itemId));
        all.dataGroups.push_back({pack, {}});
    }
    ShopService::ThrowProblems(name, problems);
    all.Validate(name);
}

void AdventureHeroPackCollection::Convert() {
    offers = {};
    dataDict = {};
    for (const AdventureHeroPackConfig& pack : dataGroups) {
        offers.dataGroups.push_back({pack, {}});
        // A repeated hero would overwrite the earlier entry here, which is why Validate refuses
        // two packs for one hero.
        dataDict[pack.itemId] = pack;
    }
    offers.Convert();
}

const ShopOfferCollection* AdventureHeroPackOffers(std::string_view name) {
    const AdventureHeroPackCollection* heroes = ShopService::GetShopWithType<AdventureHeroPackCollection>(name);
    return heroes ? &heroes->offers : nullptr;
}

namespace AdventurePacks {
namespace {

constexpr const PackFamily& Shops = ShopFamilies::AdventurePack;
constexpr const PackFamily& Passes = ShopFamilies::AdventurePassPack;
constexpr const PackFamily& Heroes = ShopFamilies::AdventureHeroPack;

/// The pass at that place of the list, active or not; false for a place that the list lacks.
bool IsActiveAt(std::size_t place) {
    const std::vector<PackTemplateConfig>& passes = ShopService::Packs(Passes);
    return place < passes.size() && ShopService::IsActivePack(Passes, passes[place].id);
}

/// The hero slots of the map, in map order, with their rows.
template <class Visit>
void ForEachHeroSlot(Visit visit) {
    // The slot type is tested again inside, because a row found for its hero slot may hold slots
    // of other types too.
    for (const AdventureProgressModel* row : AdventureService::GetAllNodeType(AdventureSlotTypes::Hero))
        for (const AdventureSlotDetail& slot : row->details)
            if (slot.slotType == AdventureSlotTypes::Hero)
                visit(*row, slot);
}

/// The item id of the pack's first reward; none for a pack without rewards.
std::optional<int> HeroOf(int packId) {
    const PackTemplateConfig* pack = ShopService::FindPack(Heroes, packId);
    if (!pack || pack->rewards.empty())
        return std::nullopt;
    return pack->rewards.front().reward.resId;
}

} // namespace

const std::vector<PackTemplateConfig>* NodeShopPacks(int shopId) {
    const AdventurePackCollection* shops = ShopService::GetShopWithType<AdventurePackCollection>(Shops.collection);
    return shops ? shops->GetTemplateConfig(shopId) : nullptr;
}

bool CanPurchase(int shopId) {
    const std::vector<PackTemplateConfig>* packs = NodeShopPacks(shopId);
    return packs && std::ranges::any_of(*packs, [](const PackTemplateConfig& pack) {
               return ShopService::IsActivePack(Shops, pack.id);
           });
}

bool IsPassShown(int id) {
    // The second comparison flips with the golden pass. While place 0 is active, id 2 gives true
    // == true and is shown, and id 3 gives false == true and is hidden. Once it is taken, id 2
    // gives true == false and id 3 gives false == false, so they swap.
    return id == GoldenPass || (id == DiamondPass) == IsActiveAt(0);
}

bool CanTakePass(int id) {
    if (!ShopService::IsActivePack(Passes, id))
        return false;
    if (id == GoldenPass)
        return IsActiveAt(1);
    return IsPassShown(id);
}

bool TakePass(int id, PurchaseType type) {
    const PackTemplateConfig* pass = ShopService::FindPack(Passes, id);
    // The type must match the option on show now, so a press on an outdated button changes
    // nothing.
    if (!pass || !CanTakePass(id) || ShopService::CurrentOption(Passes, id) != type)
        return false;
    if (type == PurchaseType::IAP)
        ShopService::AddPurchasedIap();
    // The count is recorded before the events go out, so listeners that ask about the passes
    // already see this one as taken.
    ShopService::PurchasePack(Passes, id, type);
    AppBus().Emit(ShopService::PackTaken, PackTake{Passes.module, id, type});
    AppBus().Emit(Passes.updated);
    // Other purchase types stop at the count and the events; the adventure is not told of them.
    if (type == PurchaseType::IAP)
        AdventureService::OnPurchaseAdventurePack(id, pass->rewards);
    return true;
}

bool IsActiveDiamond() {
    // Without the passes' table or record nothing has been taken.
    return ShopService::Module(Passes) && ShopService::Packs(Passes).size() >= 3 && (!IsActiveAt(1) || !IsActiveAt(2));
}

void ResetSeason() {
    for (const PackFamily* family : {&Shops, &Passes})
        if (PlayerPackBase* module = ShopService::Module(*family))
            module->Reset();
}

std::vector<Reward> HeroNodeRewards() {
    std::vector<Reward> rewards;
    ForEachHeroSlot([&](const AdventureProgressModel&, const AdventureSlotDetail& slot) {
        // A slot's first value is the key to its rewards; a slot may add several or none, so
        // places in the result do not match slot numbers.
        std::ranges::copy(AdventureService::GetHeroReward(slot.FirstValue()), std::back_inserter(rewards));
    });
    return rewards;
}

std::vector<const AdventureHeroPackConfig*> HeroPacks() {
    const AdventureHeroPackCollection* heroes =
        ShopService::GetShopWithType<AdventureHeroPackCollection>(Heroes.collection);
    // The pointers lead into the collection's dictionary and must not outlive it or a new Convert.
    return heroes ? heroes->GetAllPackTemplateConfigs(HeroNodeRewards())
                  : std::vector<const AdventureHeroPackConfig*>{};
}

bool IsHeroPackLocked(int packId) {
    const std::optional<int> hero = HeroOf(packId);
    // An unknown pack, or one without rewards, has no hero and counts as locked, so TakeHeroPack
    // refuses it too.
    return !hero || !ItemService::IsHave(*hero);
}

bool TakeHeroPack(int packId, PurchaseType type, RewardToken source) {
    return !IsHeroPackLocked(packId) && ShopService::TakePack(Heroes, packId, type, std::move(source));
}

int HeroPackRow(int packId) {
    const std::optional<int> hero = HeroOf(packId);
    int order = 0;
    // Later matches overwrite earlier ones: if rows of order 4 and 9 both award the hero, the
    // answer is 9. Only the first reward of each slot is compared.
    ForEachHeroSlot([&](const AdventureProgressModel& row, const AdventureSlotDetail& slot) {
        const std::vector<Reward> rewards = AdventureService::GetHeroReward(slot.FirstValue());
        if (hero && !rewards.empty() && rewards.front().resId == *hero)
            order = row.order;
    });
    return order;
}

} // namespace AdventurePacks
} // namespace duskhold
