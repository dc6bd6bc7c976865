/*
 * Draws the blessings and curses of a battle slot and keeps the live objects that carry them out.
 * `Init` asks for the draw of the selected slot, has the factory make an object for each row's
 * type, starts it and stores it in `live`; `OnDestroy` ends them. The draw itself keeps no state:
 * a seed made of season, node and slot feeds `GetRandomBuff` twice, for blessings and then for
 * curses, so it can be repeated at will with the same result.
 */
#include "meta/adventure/blessing_curse_service.h"

#include <algorithm>

#include "battle/buildings/building_data_container.h"
#include "battle/buildings/building_logic.h"
#include "battle/core/battle_manager.h"
#include "battle/core/damage.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "core/events/events.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "meta/adventure/adventure_service.h"
#include "meta/campaign/mode_service.h"

namespace duskhold {
namespace {

// Owns the running objects. Listeners and routines know them by raw pointer, so an object has to
// go through `Remove` before it is erased from here.
std::vector<std::unique_ptr<BlessingCurseBase>> live;

/// Type 1: silver once, as it starts.
class SilverNow final : public BlessingCurseBase {
public:
    float silverBonus() const { return config.a; }

private:
    void OnExecute() override { EconomyInGameService::AddCoin(silverBonus()); }
};

/// Type 9: silver taken at every dawn but the first day's.
class SilverEveryDay final : public BlessingCurseBase {
public:
    float subCoin() const { return config.a; }

private:
    void OnStartDay() override {
        if (ModeService::CurrentWave() != 0)
            engine::Run(this, Take());
    }
    engine::Task<> Take() {
        // These five frames come on top of the six that `OnStartDay` already waits after dawn, so
        // the silver goes about eleven frames into the day. The routine is started under `this`,
        // which lets `Remove` stop one that is still waiting.
        co_await engine::WaitFrames(5);
        EconomyInGameService::SubCoin(subCoin());
    }
};

/// Types 2 and 10: the price of the towers, until a tower is built in this battle; a tower that stands from the start
/// keeps it on every upgrade.
class TowerPrice final : public BlessingCurseBuff {
public:
    TowerPrice() : BlessingCurseBuff(UnitBuff::TowerPrice) {}

private:
    void InitEvent() override {
        // The base adds its own listening here and drops it in `RemoveEvent`; an override that
        // skips the base call loses the buff's delivery or leaves it listening.
        BlessingCurseBuff::InitEvent();
        BattleBus().Listen(Battle::Building::BuildOrUpgradeSuccess, this, &TowerPrice::Built);
    }
    void RemoveEvent() override {
        BlessingCurseBuff::RemoveEvent();
        BattleBus().Stop(Battle::Building::BuildOrUpgradeSuccess, this, &TowerPrice::Built);
    }
    void Built(const UnitPtr& unit) {
        const auto building = std::dynamic_pointer_cast<BuildingDataContainer>(unit);
        // The event also reports upgrades and buildings that are not towers. A level above 1 means
        // an upgrade, so a tower that stood from the start and goes from 1 to 2 leaves here with
        // its price kept.
        if (!building || building->Level() > 1 || !std::ranges::count(BattleManager::TowerList, building->UnitId()))
            return;
        BuildingIgnoreAdd(*building);
        BattleManager::RemoveStat(unit, RPGStatType::BuildingCost, Modifier(0), true);
    }
};

// Keeps the low 32 bits, so -1 becomes 4294967295. Seeds are computed on the unsigned result
// because its overflow wraps, while signed overflow is undefined.
std::uint32_t Wrapped(std::int64_t value) {
    return static_cast<std::uint32_t>(value);
}

} // namespace

const BlessingCurseAdventureFactory& BlessingCurseFactory() {
    using enum BlessingCurseType;
    using Kinds = BlessingCurseAdventureFactory;
    // A kind that changes stats of a family of units names its row of the buff table.
    using Buff = BlessingCurseBuff;
    // Built on the first call and shared afterwards. Types such as 3 and 11 use the same class and
    // buff row; what differs between them is the values in their table rows. `None` is not
    // registered, so `Get` answers null for it.
    static const Kinds kinds("BlessingCurseBase", {
                                                      Kinds::Of<SilverNow>(BlessCurse1),
                                                      Kinds::Of<TowerPrice>(BlessCurse2),
                                                      Kinds::Of<Buff>(BlessCurse3, UnitBuff::TowerAttack),
                                                      Kinds::Of<Buff>(BlessCurse4, UnitBuff::TroopAttack),
                                                      Kinds::Of<Buff>(BlessCurse5, UnitBuff::EnemyAttack),
                                                      Kinds::Of<Buff>(BlessCurse6, UnitBuff::EnemyHealth),
                                                      Kinds::Of<Buff>(BlessCurse7, UnitBuff::HeroAttack),
                                                      Kinds::Of<Buff>(BlessCurse8, UnitBuff::HeroHealth),
                                                      Kinds::Of<SilverEveryDay>(BlessCurse9),
                                                      Kinds::Of<TowerPrice>(BlessCurse10),
                                                      Kinds::Of<Buff>(BlessCurse11, UnitBuff::TowerAttack),
                                                      Kinds::Of<Buff>(BlessCurse12, UnitBuff::TroopAttack),
                                                      Kinds::Of<Buff>(BlessCurse13, UnitBuff::HeroAttack),
                                                      Kinds::Of<Buff>(BlessCurse14, UnitBuff::HeroHealth),
                                                  });
    return kinds;
}

namespace BlessingCurseAdventureService {

const BlessingCurseAdventureCollection& blessingCollection() {
    return DataManager::BlessingCurses();
}

// This is the list itself, not a copy: pointers to its objects end with the next `Init` or
// `OnDestroy`.
const std::vector<std::unique_ptr<BlessingCurseBase>>& blessingCurseList() {
    return live;
}

void Init() {
    OnDestroy();
    for (const BlessingCurseAdventureConfig& row : AdventureService::GetCurrentAdventureBlessing()) {
        std::unique_ptr<BlessingCurseBase> bonus = BlessingCurseFactory().Get(row.type);
        // A row whose type has no class is logged and skipped, and the remaining rows still start.
        if (!bonus) {
            engine::Log::Error("Blessing " + std::string(engine::EnumName(row.type)) + " null");
            continue;
        }
        bonus->InitData(row);
        // Moving the pointer leaves the object where it is, so the `this` that `InitData`
        // registered stays valid, also when the vector grows.
        live.push_back(std::move(bonus));
    }
}

void OnDestroy() {
    // All are removed before the first is destroyed, so no event or routine is left with a pointer
    // to a freed object.
    for (const std::unique_ptr<BlessingCurseBase>& bonus : live)
        bonus->Remove();
    live.clear();
}

std::vector<BlessingCurseAdventureConfig> GetRandomBuff(BlessCurseOption option, int number, int seed,
                                                        const std::vector<BlessingCurseAdventureConfig>& ignoreList) {
    // A generator of the draw's own: the same seed gives the same rows on every machine, and the game's rolls are
    // left as they were.
    engine::Generator generator(Wrapped(seed));
    const std::vector<BlessingCurseAdventureConfig>& pool = TotalBuff(option);
    std::vector<BlessingCurseAdventureConfig> picked;
    // Looks at `picked` by reference, so a row added by one pick already excludes its group from
    // the next.
    const auto taken = [&](int sortType) {
        const auto same = [sortType](const BlessingCurseAdventureConfig& row) { return row.sortType == sortType; };
        return std::ranges::any_of(picked, same) || std::ranges::any_of(ignoreList, same);
    };
    const int size = static_cast<int>(pool.size());
    for (int pick = 0; pick < number; ++pick) {
        // Tries draw with replacement, so a pick can fail while a free row remains. With groups 1,
        // 1, 2 and group 1 taken, three tries can all land on the first two rows. An empty pool
        // makes no try, so `Range` is never asked for an empty range.
        for (int attempt = 0; attempt < size; ++attempt) {
            // A rejected try uses up a roll too. Changing the number of tries, the check or the
            // order of the table therefore changes what a given seed draws.
            const BlessingCurseAdventureConfig& row = pool[static_cast<std::size_t>(generator.Range(0, size))];
            if (!taken(row.sortType)) {
                picked.push_back(row);
                break;
            }
        }
    }
    return picked;
}

const BlessingCurseAdventureConfig& GetBlessingCurseAdventureConfig(int blessingId) {
    return blessingCollection().GetConfig(blessingId);
}

// Whatever is not `Bless` gets the curses, the same split that `IsCurse` makes when the pools are
// built.
const std::vector<BlessingCurseAdventureConfig>& TotalBuff(BlessCurseOption option) {
    return option == BlessCurseOption::Bless ? blessingCollection().buffs : blessingCollection().debuffs;
}

} // namespace BlessingCurseAdventureService

namespace AdventureService {

// Season 7, node 3, slot 2 gives 7000 + 300 + 20 = 7320. The step of 10 between slots leaves room
// for the offsets 1 and 2 that `GetAdventureBlessing` adds. Within a season, seeds stay distinct
// while slots are below 10: node 3 with slot 10 would equal node 4 with slot 0.
int BlessingSeed(int node, int slot) {
    // Without event data the season counts as 0, and the draw depends on node and slot alone.
    const std::int64_t season = GetEventData() ? GetEventData()->randomSeed : 0;
    return static_cast<std::int32_t>(Wrapped(season) * 1000u + Wrapped(node) * 100u + Wrapped(slot) * 10u);
}

std::vector<BlessingCurseAdventureConfig> GetAdventureBlessing(int node, int slot) {
    using namespace BlessingCurseAdventureService;
    const AdventureSlotDetail detail = DataManager::AdventureProgress().GetNodeConfig(node, slot);
    // Unsigned again, so that adding 1 or 2 to the largest seed wraps.
    const std::uint32_t seed = Wrapped(BlessingSeed(node, slot));
    std::vector<BlessingCurseAdventureConfig> rows =
        GetRandomBuff(BlessCurseOption::Bless, detail.ValueAt(1), static_cast<std::int32_t>(seed + 1u), {});
    // Blessings are drawn first and passed as the ignore list, so a curse gives way to a blessing
    // of its group. Seed 7320 draws blessings with 7321 and curses with 7322.
    const std::vector<BlessingCurseAdventureConfig> curses =
        GetRandomBuff(BlessCurseOption::Curse, detail.ValueAt(2), static_cast<std::int32_t>(seed + 2u), rows);
    rows.insert(rows.end(), curses.begin(), curses.end());
    return rows;
}

// Reads the selection at the moment of the call, so the node and slot must already be selected
// when `Init` runs.
std::vector<BlessingCurseAdventureConfig> GetCurrentAdventureBlessing() {
    return GetAdventureBlessing(NodeSelected(), SlotSelected());
}

} // namespace AdventureService
} // namespace duskhold
