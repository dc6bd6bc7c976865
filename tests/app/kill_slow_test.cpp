#include "core/data/res_loader.h"
#include "core/economy/money_service.h"
#include "core/economy/player_money.h"
#include "core/player/data_player.h"
#include "driver/await.h"
#include "driver/webdav_server.h"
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
#include "online/cloud_file.h"
#include "online/cloud_save.h"
#include "online/cloud_sync.h"
#include "online/cloud_utility.h"
#include "online/player_save_load.h"
#include "platform/cloud_storage.h"
#include "platform/paths.h"
#include "platform/preferences.h"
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
#include <set>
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
    /// The cloud save's question "Which progress?" is on the screen.
    std::atomic<bool> asking = false;
};

Shared* shared = nullptr;
/// The cloud's server, which the parent starts and every child speaks to.
WebDavServer* server = nullptr;

/// In a process of its own, since the services keep their state; answers its exit status. With a moment, the child
/// is killed that many milliseconds after it started, or after the flag `from` of what it tells was first set.
int InChild(void (*play)(), int killAfterMs = -1, std::atomic<bool> Shared::* from = nullptr) {
    shared->operating = false;
    shared->inside = false;
    shared->asking = false;
    const pid_t child = fork();
    if (child == 0) {
        int status = 0;
        try {
            platform::Paths::UseDataFolder(ScratchFolder() / "data");
            // The password of the cloud's account outlives each run, as the desktop's store would keep it.
            setenv("DUSKHOLD_TEST_SECRETS", (ScratchFolder() / "secrets").c_str(), 1);
            play();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            status = 1;
        }
        _exit(status);
    }
    int status = 0;
    // A child that ended while it was waited for is gone, with its status kept here.
    bool ended = false;
    if (killAfterMs >= 0) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (from && !(shared->*from) && std::chrono::steady_clock::now() < deadline &&
               !(ended = waitpid(child, &status, WNOHANG) == child))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (!ended) {
            std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs));
            kill(child, SIGKILL);
        }
    }
    if (!ended)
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

/// The choices that an operation makes by chance, a seed for each kill.
unsigned chances = 0;

void Operate(void (*operation)()) {
    std::srand(chances);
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

// The cloud save's moments. Both sides of a copy are told apart by a marker, a balance that nothing else moves, which
// each side gets a value of its own for; every side that was made is written down in a file as soon as it exists, and
// after a kill each must still be somewhere: in the progress played, among the copies set aside, or on the server.

constexpr MoneyType Marker = MoneyType::GoldenCardKey;

std::filesystem::path SidesFile() {
    return ScratchFolder() / "sides.txt";
}
std::filesystem::path UnfitFile() {
    return ScratchFolder() / "unfit.bin";
}

void WriteDown(const std::string& line) {
    std::ofstream(SidesFile(), std::ios::app) << line << '\n' << std::flush;
}

/// A marker value that no side before had, above this computer's: the count is replaced whole, since a kill may fall
/// while it is written.
double NextMarker() {
    const std::filesystem::path file = ScratchFolder() / "marker.txt", next = ScratchFolder() / "marker.next";
    double last = 0;
    std::ifstream(file) >> last;
    const double marker = std::max(last, MoneyService::Balance(Marker)) + 2;
    std::ofstream(next, std::ios::trunc) << marker << std::flush;
    std::filesystem::rename(next, file);
    return marker;
}

template <class T>
T Await(engine::Task<T> task) {
    std::optional<T> result = AwaitFlow(std::move(task));
    if (!result)
        throw std::runtime_error("the cloud's step did not end");
    return std::move(*result);
}

void Await(engine::Task<> task) {
    if (!AwaitFlow(std::move(task)))
        throw std::runtime_error("the cloud's step did not end");
}

/// The marker of a whole-progress text, or none where it does not read.
std::optional<double> MarkerIn(const std::string& allData) {
    try {
        const engine::Json document = engine::Json::Parse(allData);
        const engine::Json* record = document.Find(engine::EnumName(DataPlayerType::PlayerMoney));
        if (!record || !record->If<std::string>())
            return std::nullopt;
        const auto money = engine::FromJson<MoneyData>(engine::Json::Parse(*record->If<std::string>()),
                                                       engine::Strictness::Lenient, "marker");
        for (const Resource& balance : money.dataList)
            if (balance.type == ResourceType::MoneyType && balance.id == static_cast<int>(Marker))
                return balance.number;
        return 0;
    } catch (const engine::DataError&) {
        return std::nullopt;
    }
}

std::vector<std::uint8_t> Bytes(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// The signed-in account's file on the server.
std::filesystem::path ServerFile() {
    const auto path = CloudStorageManager::CloudPath();
    if (!path)
        throw std::runtime_error("nobody is signed in to the cloud");
    std::filesystem::path file = server->Folder();
    for (const std::string& name : *path)
        file /= name;
    return file;
}

platform::CloudAccount Account() {
    return {server->Url(), WebDavServer::User, WebDavServer::Password};
}

/// Sends a request of another computer's through the server, which alone may change its folder: behind its back,
/// it may go on answering from what it knew.
void Through(std::shared_ptr<const platform::CloudReply> reply) {
    if (!Game::StepUntil([&reply] { return reply->Poll() != platform::CloudReply::Status::Pending; }) ||
        reply->Poll() != platform::CloudReply::Status::Success)
        throw std::runtime_error("another computer's request failed: " + reply->detail);
}

/// Lays bytes on the server as another computer's upload lands.
void PutOnServer(std::vector<std::uint8_t> bytes) {
    Through(platform::CloudStorage().Upload(Account(), *CloudStorageManager::CloudPath(), std::move(bytes)));
}

/// The present progress as another computer would have left it, with its own marker.
std::string CopyOfAnotherComputer(double marker) {
    engine::Json document = engine::Json::Parse(DataPlayer::GetAllData());
    const auto record = [&](DataPlayerType type) {
        return engine::Json::Parse(*document.Find(engine::EnumName(type))->If<std::string>());
    };
    auto saveLoad = engine::FromJson<PlayerSaveLoadData>(record(DataPlayerType::PlayerSaveLoad),
                                                         engine::Strictness::Lenient, "copy");
    saveLoad.lastDeviceId = "another-device";
    saveLoad.lastDeviceName = "attic-pc";
    saveLoad.lastLoadTime = 0;
    auto money = engine::FromJson<MoneyData>(record(DataPlayerType::PlayerMoney), engine::Strictness::Lenient, "copy");
    bool found = false;
    for (Resource& balance : money.dataList)
        if (balance.type == ResourceType::MoneyType && balance.id == static_cast<int>(Marker)) {
            balance.number = marker;
            found = true;
        }
    if (!found)
        money.dataList.push_back(Resource::Money(Marker, marker));
    document.Set(engine::EnumName(DataPlayerType::PlayerSaveLoad), engine::Json(engine::ToJsonText(saveLoad)));
    document.Set(engine::EnumName(DataPlayerType::PlayerMoney), engine::Json(engine::ToJsonText(money)));
    return document.Dump();
}

void Pull() {
    DataPlayer::GetModule<PlayerSaveLoad>().dataBase.lastLoadTime = 0;
    Await(CloudUtility::GetDatas());
}

/// Waits for the question which progress to keep. An unlock's word that opened by itself before it comes first, and
/// the question opens once the player has closed it.
void UntilQuestion() {
    for (int unlock = 0;
         unlock < 10 && !Game::IsPresent(CloudUtility::ChoiceKey) && Game::IsPresent(ModalKey::NotiUnlockFeature);
         ++unlock) {
        Player::WaitUntilReady();
        Player::Tap("screen_noti_unlock_feature/close_btn");
        Game::StepUntil([] { return !Game::IsPresent(ModalKey::NotiUnlockFeature); });
    }
    Game::Until(CloudUtility::ChoiceKey);
}

/// Answers what the cloud save has open, as a player would: the question which progress to keep, and whether to keep
/// this computer's over an unreadable copy; and stays until the answer has gone up.
void Answer(bool keepCloud) {
    const engine::Ref<CloudStorageManager> manager = CloudStorageManager::Existing();
    if (!manager)
        return;
    if (manager->PendingChoice()) {
        UntilQuestion();
        Player::WaitUntilReady();
        shared->asking = true;
        Player::Tap(keepCloud ? "keep_cloud_btn" : "keep_local_btn");
        shared->asking = false;
        if (!Game::StepUntil([&manager] { return !manager->PendingChoice(); }))
            throw std::runtime_error("the answer to the question was not taken");
        Game::Wait(5);
        SettleCloud();
        Game::Until("screen_main_menu");
        Player::WaitUntilReady();
    }
    if (manager->Problem() == CloudProblem::Unreadable) {
        if (!Game::IsPresent(ModalKey::Confirm))
            manager->OfferKeepThisComputer();
        Game::Until(ModalKey::Confirm);
        Player::WaitUntilReady();
        Player::Tap("yes_btn");
        if (!Game::StepUntil([&manager] { return manager->Problem() != CloudProblem::Unreadable; }))
            throw std::runtime_error("keeping this computer's progress over an unreadable copy was not taken");
        SettleCloud();
        if (manager->Problem() != CloudProblem::None)
            throw std::runtime_error(fmt::format("keeping this computer's progress over an unreadable copy did not go "
                                                 "up: {}",
                                                 static_cast<int>(manager->Problem())));
        Player::WaitUntilReady();
    }
}

/// Signed in, and this computer and the cloud agree, with nothing left to ask.
void InAgreement() {
    if (!CloudUtility::GetBackendUser()) {
        Await(CloudUtility::SignIn(Account()));
        SettleCloud();
        if (!CloudUtility::GetBackendUser())
            throw std::runtime_error("the server did not take the account");
    }
    SettleCloud();
    // The pull of a start is refused so soon after the last one, and without one nothing goes up.
    if (!CloudStorageManager::Instance().HasSeenCloud())
        Pull();
    Answer(false);
    // What a sign-in sets off may still move the progress in the frames after its upload.
    const std::string userId = CloudUtility::GetBackendUser()->userId;
    for (int upload = 0; CloudSync::Recall(userId).agreed != CloudSync::Digest(DataPlayer::GetAllData()); ++upload) {
        if (upload == 5 || !Await(CloudUtility::PushData(false, false, true, "none", false)))
            throw std::runtime_error(fmt::format("the upload did not go: problem {}",
                                                 static_cast<int>(CloudStorageManager::Instance().Problem())));
        SettleCloud();
        Game::Step(10);
    }
    std::ofstream(SidesFile(), std::ios::trunc);
}

/// Both computers played on: this one's progress moved, and another's copy landed on the server. The pull asks
/// "Which progress?", which stays open a while and is answered either way.
void Question() {
    InAgreement();
    const double mine = NextMarker(), theirs = mine + 1;
    MoneyService::AddOne(Marker, static_cast<float>(mine - MoneyService::Balance(Marker)));
    // On disk at once, and with no frame between that could send it up.
    if (!platform::Preferences::Commit())
        throw std::runtime_error("the progress could not be saved");
    const std::vector<std::uint8_t> copy = CloudFile::Write(CopyOfAnotherComputer(theirs));
    WriteDown(fmt::format("mine {}", mine));
    PutOnServer(copy);
    WriteDown(fmt::format("theirs {}", theirs));
    shared->inside = true;
    Pull();
    if (!CloudStorageManager::Instance().PendingChoice())
        throw std::runtime_error(fmt::format("where both computers moved on, nothing was asked; the marker is at {}",
                                             MoneyService::Balance(Marker)));
    UntilQuestion();
    shared->asking = true;
    // The player reads both sides a while, and the game waits with the question open.
    Game::Step(1 + std::rand() % 120);
    std::this_thread::sleep_for(std::chrono::milliseconds(std::rand() % 40));
    Answer(std::rand() % 2 == 0);
    shared->inside = false;
    Game::Step(2);
}

/// Another computer's copy lands, fit, missing a module or unreadable, and the pull reads and checks it whole: a fit
/// one is taken, since this computer has nothing new, and the others are never written over.
void Check() {
    InAgreement();
    const int kind = std::rand() % 4;
    std::vector<std::uint8_t> copy;
    const double theirs = NextMarker();
    if (kind < 2) {
        copy = CloudFile::Write(CopyOfAnotherComputer(theirs));
    } else if (kind == 2) {
        engine::Json::Members members = *engine::Json::Parse(CopyOfAnotherComputer(theirs)).If<engine::Json::Members>();
        std::erase_if(members, [](const engine::Json::Member& member) {
            return member.name == engine::EnumName(DataPlayerType::PlayerGacha);
        });
        copy = CloudFile::Write(engine::Json(std::move(members)).Dump());
    } else {
        const std::string half = "half a copy";
        copy.assign(half.begin(), half.end());
    }
    if (kind >= 2) {
        // The copies moved aside are named to the second, and every run starts at the same moment of the test's
        // clock: another computer tidies the earlier ones away, and a second passes.
        const std::filesystem::path file = ServerFile();
        int tidied = 0;
        if (std::filesystem::is_directory(file.parent_path()))
            for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
                if (entry.path().filename().string().starts_with(file.filename().string() + ".unreadable-")) {
                    auto from = *CloudStorageManager::CloudPath(), to = from;
                    from.back() = entry.path().filename().string();
                    to.back() = fmt::format("tidied-{}-{}", theirs, ++tidied);
                    Through(platform::CloudStorage().Move(Account(), from, to));
                }
        Game::Wait(1.1f);
        std::ofstream(UnfitFile(), std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(copy.data()), static_cast<std::streamsize>(copy.size()));
    }
    Game::Step();
    PutOnServer(copy);
    WriteDown(kind < 2 ? fmt::format("theirs {}", theirs) : std::string("unfit"));
    shared->inside = true;
    Pull();
    shared->inside = false;
    // A fit copy is taken, unless the frames since the upload moved this computer's progress on, and then the
    // question comes.
    const CloudProblem problem = CloudStorageManager::Instance().Problem();
    if ((problem == CloudProblem::Unreadable) != (kind >= 2) ||
        (kind < 2 && problem != CloudProblem::BothMovedOn && MoneyService::Balance(Marker) != theirs))
        throw std::runtime_error(fmt::format("a copy of kind {} came out with problem {} and the marker at {}", kind,
                                             static_cast<int>(problem), MoneyService::Balance(Marker)));
    Answer(false);
    Game::Step(2);
}

/// After a restart, every side that was made is still somewhere, and an unfit copy still lies on the server as it
/// came, or moved aside beside it; then what is open is answered, and both agree again.
void ExpectSidesKept() {
    std::ifstream stream(SidesFile());
    std::vector<double> sides;
    bool unfit = false;
    for (std::string word; stream >> word;) {
        double value = 0;
        if (word == "unfit")
            unfit = true;
        else if (stream >> value)
            sides.push_back(value);
    }
    if (sides.empty() && !unfit)
        return;
    if (!CloudUtility::GetBackendUser())
        throw std::runtime_error("the account was signed out");
    SettleCloud();
    std::set<double> found{MoneyService::Balance(Marker)};
    std::string where = fmt::format("played {}", MoneyService::Balance(Marker));
    const std::filesystem::path aside = platform::Paths::DataFolder() / "set_aside";
    if (std::filesystem::is_directory(aside))
        for (const auto& entry : std::filesystem::directory_iterator(aside)) {
            std::ifstream file(entry.path(), std::ios::binary);
            if (const auto marker = MarkerIn({std::istreambuf_iterator<char>(file), {}})) {
                found.insert(*marker);
                where += fmt::format(", set aside {}", *marker);
            }
        }
    const std::filesystem::path file = ServerFile();
    if (const auto text = CloudFile::Read(Bytes(file)))
        if (const auto marker = MarkerIn(*text)) {
            found.insert(*marker);
            where += fmt::format(", server {}", *marker);
        }
    for (const double side : sides)
        if (!found.contains(side))
            throw std::runtime_error(fmt::format("the side marked {} is lost: {}", side, where));
    if (unfit) {
        bool kept = Bytes(file) == Bytes(UnfitFile());
        for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
            kept |= entry.path().filename().string().starts_with(file.filename().string() + ".unreadable-") &&
                    Bytes(entry.path()) == Bytes(UnfitFile());
        if (!kept)
            throw std::runtime_error("the unfit copy was written over");
    }
    Pull();
    Answer(false);
    InAgreement();
}

struct Operation {
    const char* name;
    void (*run)();
    /// Where the operation has a moment that a kill at random seldom meets, what it sets then.
    std::atomic<bool> Shared::* moment = nullptr;
};

constexpr Operation operations[] = {
    {"trade", Trade},
    {"draw", Draw},
    {"take", Take},
    {"spin", Spin},
    {"node", Complete},
    {"question", Question, &Shared::asking},
    {"check", Check, &Shared::inside},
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
/// the wheel, passes a row of the adventure, asks which progress to keep where both computers moved on, or reads
/// and checks another computer's copy: every restart loads, no spend was kept without its grant nor a grant twice,
/// and neither side of the cloud's question is lost. `DUSKHOLD_KILLS` asks for more kills than the usual twenty,
/// `DUSKHOLD_SEED` for the moments of an earlier run; the moments are counted by where they fell, those that fell while
/// a spend and its grant were under way as "(inside)", and those that fell while the question was on the screen as
/// "(open)".
TEST(KillSlow, NoSpendIsKeptWithoutItsGrant) {
    shared =
        static_cast<Shared*>(mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(shared, MAP_FAILED);
    new (shared) Shared;
    // On the loopback interface, with the made-up account of the cloud's tests.
    WebDavServer dav(WebDavServer::Make::Lighttpd, ScratchFolder() / "dav");
    server = &dav;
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
        // One moment in five falls anywhere from the start; the others once the operation has begun, and for the
        // cloud's half of those within a few milliseconds of the question opening or a copy coming in.
        const bool afterBoot = random.Value() < 0.8f;
        const bool atMoment = afterBoot && operation.moment && random.Value() < 0.5f;
        const int moment = atMoment ? random.Range(0, 40) : afterBoot ? random.Range(0, 1500) : random.Range(0, 2500);
        static void (*run)() = nullptr;
        run = operation.run;
        chances = static_cast<unsigned>(random.Range(0, 1 << 30));
        const std::string where = fmt::format("kill {} in the {} at {} ms{}, seed {}", kill, operation.name, moment,
                                              atMoment    ? " after its moment"
                                              : afterBoot ? " after it began"
                                                          : "",
                                              seed);
        EXPECT_EQ(InChild([] { Operate(run); }, moment,
                          atMoment    ? operation.moment
                          : afterBoot ? &Shared::operating
                                      : nullptr),
                  -SIGKILL)
            << where;
        ++moments[!shared->operating ? std::string("start-up")
                  : shared->asking   ? fmt::format("{} (open)", operation.name)
                  : shared->inside   ? fmt::format("{} (inside)", operation.name)
                                     : std::string(operation.name)];
        ASSERT_EQ(InChild([] {
                      Game::Boot();
                      PlainTables();
                      Game::Until("screen_main_menu");
                      Player::WaitUntilReady();
                      ExpectSidesKept();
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
