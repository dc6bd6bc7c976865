#include "core/data/res_loader.h"
#include "core/economy/money_service.h"
#include "engine/base/random.h"
#include "meta/adventure/adventure_config.h"
#include "meta/adventure/adventure_service.h"
#include "meta/adventure/player_adventure_mode.h"
#include "meta/campaign/mode_service.h"
#include "meta/campaign/result_service.h"
#include "meta/gacha/gacha_service.h"
#include "meta/gacha/player_gacha.h"
#include "meta/items/item_service.h"
#include "meta/online_reward/lucky_wheel_service.h"
#include "meta/shop/shop_service.h"
#include "platform/paths.h"
#include "support/game_test.h"
#include "support/scratch.h"
#include "ui/windows/modal_key.h"
#include "ui/windows/ui_loader.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace test {
namespace {

using namespace duskhold;
constexpr double GemPrice = 3;
/// What the shop's test pack pays, for a skip ticket a take.
constexpr double PackGold = 3000;
/// A gate's gems, skipped as soon as it opens.
constexpr double GateGems = 8;

/// What a child tells its parent, in memory that both see.
struct Shared {
    /// The game has booted, and the operation has begun.
    std::atomic<bool> operating = false;
    /// The operation's spend and grant are under way: from the press or the call to its return, the wheel's stop or
    /// the reward window.
    std::atomic<bool> inside = false;
};

Shared* shared = nullptr;

/// In a process of its own, since the services keep their state; answers its exit status. With a moment, the child
/// is killed that many milliseconds after it started, or with `afterBoot` after it began to operate.
int InChild(void (*play)(), int killAfterMs = -1, bool afterBoot = false) {
    shared->operating = false;
    shared->inside = false;
    const pid_t child = fork();
    if (child == 0) {
        int status = 0;
        try {
            platform::Paths::UseDataFolder(ScratchFolder() / "data");
            play();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            status = 1;
        }
        _exit(status);
    }
    if (killAfterMs >= 0) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (afterBoot && !shared->operating && std::chrono::steady_clock::now() < deadline &&
               waitpid(child, nullptr, WNOHANG) == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs));
        kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// The tables that the operations use are made plain, so that each spend and each grant has a money of its own: the
// wheel pays a hero scroll for its chip, the shop's test pack gold for a skip ticket, and the adventure's chests,
// heroes and battles a weapon, an artifact and a mount scroll; a gate is skipped for a price in gems that the game
// reckons exactly.

void PlainTables() {
    LuckyWheelCollection wheel = ResLoader::Load<LuckyWheelCollection>();
    for (LuckyWheelSubConfig& slot : wheel.dataGroups.at(0).luckyWheelConfigs) {
        slot.rewards = {Reward::Money(MoneyType::HeroScroll, 1)};
        slot.valueBonus = 0;
    }
    ResLoader::Replace(std::move(wheel));

    ShopAllDataCollection shop = ResLoader::Load<ShopAllDataCollection>();
    PackTemplateConfig pack;
    pack.id = 2;
    pack.rewards = {{Reward::Money(MoneyType::Gold, PackGold), 0}};
    pack.purchaseList = {{PurchaseType::Currency, 1000000}};
    pack.idCurrency = static_cast<int>(MoneyType::SkipTicket);
    pack.currencyNumber = 1;
    *shop.shopDict.Find(std::string(ShopFamilies::GoldPack.collection)) =
        engine::ToJson(ShopOfferCollection{{{pack, {}}}});
    ResLoader::Replace(std::move(shop));

    const auto paying = [](MoneyType scroll) {
        AdventureRewardCollection table;
        for (int id = 0; id < 1000; ++id)
            table.dataGroups.push_back({id, {Reward::Money(scroll, 1)}});
        return table;
    };
    ResLoader::Replace(AdventureRewardCollection::chestFile, paying(MoneyType::WeaponScroll));
    ResLoader::Replace(AdventureRewardCollection::heroFile, paying(MoneyType::ArtifactScroll));
    AdventureStageRewardCollection stages = ResLoader::Load<AdventureStageRewardCollection>();
    for (AdventureStageRewardData& stage : stages.dataGroups)
        stage.rewards = {Reward::Money(MoneyType::MountScroll, 1)};
    ResLoader::Replace(std::move(stages));
    GateTimeConfigCollection gates;
    for (int id = 0; id < 100; ++id)
        gates.dataGroups.push_back({.id = id, .gateTime = 1024, .gemSkipPrice = GateGems});
    ResLoader::Replace(std::move(gates));
}

PlayerAdventureMode& Adventure() {
    return DataPlayer::GetModule<PlayerAdventureMode>();
}

/// What the operations have left, as the saved records tell it.
struct Ledger {
    double gold = 0, gems = 0, skipTickets = 0, chips = 0, heroScrolls = 0;
    int items = 0, premiumDraws = 0, takes = 0, spins = 0, gates = 0;
    /// By the scroll that pays for it: the rows that the season's record says were passed by that kind of slot.
    std::map<MoneyType, int> rowsPaid;

    static Ledger Now() {
        Ledger ledger{.gold = MoneyService::Balance(MoneyType::Gold),
                      .gems = MoneyService::Balance(MoneyType::Gem),
                      .skipTickets = MoneyService::Balance(MoneyType::SkipTicket),
                      .chips = MoneyService::Balance(MoneyType::Chip),
                      .heroScrolls = MoneyService::Balance(MoneyType::HeroScroll),
                      .items = static_cast<int>(ItemService::GetAllItem().size()),
                      .premiumDraws = DataPlayer::GetModule<PlayerGacha>().dataBase.GachaPremiumCount,
                      .takes = ShopService::GetPurchasePackCount(ShopFamilies::GoldPack, 2, PurchaseType::Currency),
                      .spins = LuckyWheelService::GetSpinCount()};
        for (const auto& [row, slot] : Adventure().GetBattleOrderPass()) {
            if (row < 2)
                continue;
            switch (DataManager::AdventureProgress().GetNodeConfig(row, slot).slotType) {
            case AdventureSlotTypes::Chest: ++ledger.rowsPaid[MoneyType::WeaponScroll]; break;
            case AdventureSlotTypes::Hero: ++ledger.rowsPaid[MoneyType::ArtifactScroll]; break;
            case AdventureSlotTypes::Battle: ++ledger.rowsPaid[MoneyType::MountScroll]; break;
            case AdventureSlotTypes::Gate: ++ledger.gates; break;
            default: break;
            }
        }
        return ledger;
    }
    double Worth() const { return gold + GemPrice * gems; }
};

std::filesystem::path StartFile() {
    return ScratchFolder() / "start.json";
}

void WriteStart(const Ledger& start) {
    std::ofstream(StartFile()) << fmt::format("{} {} {} {} {} {} {} {} {}", start.gold, start.gems, start.skipTickets,
                                              start.chips, start.heroScrolls, start.items, start.premiumDraws,
                                              start.takes, start.spins);
}

Ledger ReadStart() {
    Ledger start;
    std::ifstream(StartFile()) >> start.gold >> start.gems >> start.skipTickets >> start.chips >> start.heroScrolls >>
        start.items >> start.premiumDraws >> start.takes >> start.spins;
    return start;
}

Resource DrawPrice() {
    return GachaService::GetGachaGem(GachaMode::Item, GachaType::Premium, GachaCountType::Gacha1).value();
}

/// Every spend has its grant and no grant came twice: what the records say was done is what the balances show.
void ExpectWhole() {
    const Ledger start = ReadStart(), now = Ledger::Now();
    const int draws = now.premiumDraws - start.premiumDraws, takes = now.takes - start.takes;
    const auto fail = [](const std::string& complaint) { throw std::runtime_error(complaint); };
    if (now.items - start.items != draws)
        fail(fmt::format("{} draws were counted and {} items granted", draws, now.items - start.items));
    // In whole numbers of gold, which a double holds exactly far past what a long run of takes adds up to.
    const double worth =
        start.Worth() - GemPrice * DrawPrice().number * draws + PackGold * takes - GemPrice * GateGems * now.gates;
    if (now.Worth() != worth)
        fail(fmt::format("after {} draws, {} takes and {} gates the gold and gems are worth {}, not {}", draws, takes,
                         now.gates, now.Worth(), worth));
    if (start.skipTickets - now.skipTickets != takes)
        fail(
            fmt::format("{} takes were counted and {} skip tickets spent", takes, start.skipTickets - now.skipTickets));
    const int spins = now.spins - start.spins;
    if (start.chips - now.chips != spins || now.heroScrolls - start.heroScrolls != spins)
        fail(fmt::format("{} spins were counted, {} chips spent and {} granted", spins, start.chips - now.chips,
                         now.heroScrolls - start.heroScrolls));
    for (const MoneyType scroll : {MoneyType::WeaponScroll, MoneyType::ArtifactScroll, MoneyType::MountScroll})
        if (MoneyService::Balance(scroll) != (now.rowsPaid.contains(scroll) ? now.rowsPaid.at(scroll) : 0))
            fail(fmt::format("the season's record has {} rows that pay {}, and the balance is {}",
                             now.rowsPaid.contains(scroll) ? now.rowsPaid.at(scroll) : 0, engine::EnumName(scroll),
                             MoneyService::Balance(scroll)));
}

void Operate(void (*operation)()) {
    Game::BootToHome();
    PlainTables();
    Game::Step();
    shared->operating = true;
    for (;;)
        operation();
}

/// Gold and gems are traded both ways, a spend and its grant in one frame, so their worth in gold never changes.
void Trade() {
    for (bool toGems = true;; toGems = !toGems) {
        for (int frame = 0; frame < 50; ++frame) {
            const bool spent = toGems ? MoneyService::SubOne(MoneyType::Gold, GemPrice, "trade", "gem")
                                      : MoneyService::SubOne(MoneyType::Gem, 1, "trade", "gold");
            if (spent)
                MoneyService::AddOneAsReward(toGems ? MoneyType::Gem : MoneyType::Gold, toGems ? 1 : GemPrice);
            Game::Step();
        }
    }
}

/// A premium draw of equipment for gems, as the shop's panel makes it, and a few frames of its reveal.
void Draw() {
    shared->inside = true;
    if (!GachaService::OnGachaResource(GachaMode::Item, GachaType::Premium, GachaLocation::InShop,
                                       GachaCountType::Gacha1, DrawPrice()))
        throw std::runtime_error("the draw was refused");
    Game::Step(3);
    shared->inside = false;
    UILoader::RemoveAll();
    Game::Step(2);
}

void Take() {
    shared->inside = true;
    if (!ShopService::TakePack(ShopFamilies::GoldPack, 2, PurchaseType::Currency))
        throw std::runtime_error("the take was refused");
    Game::Step(3);
    shared->inside = false;
    UILoader::RemoveAll();
    Game::Step(2);
}

/// A spin through the wheel's window, pressed as a player does, until it has stopped and paid.
void Spin() {
    if (!Game::IsPresent(ModalKey::Wheel)) {
        UILoader::RemoveAll();
        Player::WaitUntilReady();
        UILoader::ShowModal(ModalKey::Wheel);
        Game::Until(ModalKey::Wheel);
        Player::WaitUntilReady();
    }
    const int spins = LuckyWheelService::GetSpinCount();
    shared->inside = true;
    Player::Tap("spin_btn");
    if (LuckyWheelService::GetSpinCount() != spins + 1)
        throw std::runtime_error("the spin was refused");
    if (!Game::StepUntil([] { return !LuckyWheelService::IsSpinning(); }))
        throw std::runtime_error("the wheel does not stop");
    Game::Until(ModalKey::Toast);
    shared->inside = false;
    Player::WaitUntilReady();
    Player::Back();
    Game::Step(2);
}

/// The current row of the adventure passed by one of its slots, as its screen or its battle's victory would; a
/// finished map starts the season again, and in the same frame the ledger with it: the scrolls go, and the gems of
/// its gates come back.
void Complete() {
    const int row = AdventureService::GetHighestNode();
    if (AdventureService::IsMapFinished()) {
        MoneyService::AddOne(MoneyType::Gem, GateGems * static_cast<float>(Ledger::Now().gates));
        AdventureService::ResetData();
        for (const MoneyType scroll : {MoneyType::WeaponScroll, MoneyType::ArtifactScroll, MoneyType::MountScroll})
            MoneyService::SubOne(scroll, MoneyService::Balance(scroll), "test", "season");
        Game::Step();
        return;
    }
    const std::vector<AdventureSlotDetail>& slots = DataManager::AdventureProgress().GetNodeConfig(row).details;
    bool passed = false;
    shared->inside = true;
    for (int slot = 0; slot < std::ssize(slots) && !passed; ++slot) {
        if (!AdventureService::IsSelectable(row, slot))
            continue;
        switch (slots[slot].slotType) {
        case AdventureSlotTypes::Chest: passed = AdventureService::ClaimChest(row, slot); break;
        case AdventureSlotTypes::Hero: passed = AdventureService::ClaimHero(row, slot); break;
        case AdventureSlotTypes::Shop: passed = AdventureService::LeaveShop(row, slot); break;
        case AdventureSlotTypes::Shrine: passed = AdventureService::SkipShrine(row, slot); break;
        case AdventureSlotTypes::Gate:
            AdventureService::OpenCurrentGate();
            passed = AdventureService::SkipGateWithGems();
            break;
        case AdventureSlotTypes::Battle:
            AdventureService::SelectSlot(row, slot);
            ModeService::SetModeGamePlay(ModeType::Adventure);
            ResultService::SettleVictory(AdventureService::GetStageId(), 0);
            passed = AdventureService::GetHighestNode() > row;
            break;
        default: break;
        }
    }
    if (!passed) {
        std::string kinds;
        for (int slot = 0; slot < std::ssize(slots); ++slot)
            kinds += fmt::format(" {}{}", engine::EnumName(slots[slot].slotType),
                                 AdventureService::IsSelectable(row, slot) ? "" : " (not selectable)");
        throw std::runtime_error(fmt::format("no slot of row {} could be passed:{}", row, kinds));
    }
    Game::Step(3);
    shared->inside = false;
    UILoader::RemoveAll();
    Game::Step(10);
}

struct Operation {
    const char* name;
    void (*run)();
};

constexpr Operation operations[] = {
    {"trade", Trade}, {"draw", Draw}, {"take", Take}, {"spin", Spin}, {"node", Complete},
};

void Arrange() {
    Game::BootToHome();
    MoneyService::AddOne(MoneyType::Gold, 10000);
    MoneyService::AddOne(MoneyType::Gem, 1000000);
    MoneyService::AddOne(MoneyType::SkipTicket, 1000000);
    MoneyService::AddOne(MoneyType::Chip, 1000000);
    for (const MoneyType scroll : {MoneyType::WeaponScroll, MoneyType::ArtifactScroll, MoneyType::MountScroll})
        MoneyService::SubOne(scroll, MoneyService::Balance(scroll), "test", "start");
    Game::Step();
    WriteStart(Ledger::Now());
    Game::ShutDown();
}

/// The game is killed at random moments, while it starts, or while it trades, draws, takes a pack of the shop, spins
/// the wheel or passes a row of the adventure: every restart loads, and no spend was kept without its grant nor a
/// grant twice. `DUSKHOLD_KILLS` asks for more kills than the usual twenty, `DUSKHOLD_SEED` for the moments of an
/// earlier run; the moments are counted by where they fell, those that fell while a spend and its grant were under way
/// as "(inside)".
TEST(KillSlow, NoSpendIsKeptWithoutItsGrant) {
    shared =
        static_cast<Shared*>(mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(shared, MAP_FAILED);
    new (shared) Shared;
    ASSERT_EQ(InChild(Arrange), 0);
    const char* asked = std::getenv("DUSKHOLD_KILLS");
    const int kills = asked ? std::atoi(asked) : 20;
    // Another run, other moments; the seed is in every failure, and `DUSKHOLD_SEED` replays it.
    const char* replayed = std::getenv("DUSKHOLD_SEED");
    const auto seed = replayed ? std::strtoull(replayed, nullptr, 10) : static_cast<std::uint64_t>(std::time(nullptr));
    engine::Generator random(seed);
    std::map<std::string, int> moments;
    for (int kill = 0; kill < kills; ++kill) {
        const Operation& operation = operations[random.Range(0, static_cast<int>(std::size(operations)))];
        // One moment in five falls anywhere from the start; the others once the operation has begun.
        const bool afterBoot = random.Value() < 0.8f;
        const int moment = afterBoot ? random.Range(0, 1500) : random.Range(0, 2500);
        static void (*run)() = nullptr;
        run = operation.run;
        const std::string where = fmt::format("kill {} in the {} at {} ms{}, seed {}", kill, operation.name, moment,
                                              afterBoot ? " after it began" : "", seed);
        EXPECT_EQ(InChild([] { Operate(run); }, moment, afterBoot), -SIGKILL) << where;
        ++moments[!shared->operating ? std::string("start-up")
                  : shared->inside   ? fmt::format("{} (inside)", operation.name)
                                     : std::string(operation.name)];
        ASSERT_EQ(InChild([] {
                      Game::Boot();
                      PlainTables();
                      Game::Until("screen_main_menu");
                      Player::WaitUntilReady();
                      ExpectWhole();
                      Game::ShutDown();
                  }),
                  0)
            << where;
    }
    std::string counted;
    for (const auto& [where, count] : moments)
        counted += fmt::format("{}{} {}", counted.empty() ? "" : ", ", where, count);
    std::printf("moments: %s; seed %llu\n", counted.c_str(), static_cast<unsigned long long>(seed));
    RecordProperty("moments", counted);
    munmap(shared, sizeof(Shared));
}

} // namespace
} // namespace test
