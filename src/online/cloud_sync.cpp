/*
 * Boils whole-progress texts down to digests and summaries that can be compared, and keeps two
 * things on disk in the data folder: a small memory of the last sync, and a folder of copies set
 * aside. Digest and Summarize touch no file; they open the document one module record at a time.
 * The memory functions read or rewrite the whole file on each call, so nothing is cached between
 * them. Both kinds of file are written through the same helper, which replaces a file only once
 * its new text is written out.
 */
#include "online/cloud_sync.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "core/economy/money_type.h"
#include "core/economy/player_money.h"
#include "core/player/data_player_type.h"
#include "core/time/player_time.h"
#include "engine/base/log.h"
#include "engine/data/json.h"
#include "engine/data/record.h"
#include "meta/campaign/player_world_map.h"
#include "online/player_save_load.h"
#include "platform/crypto.h"
#include "platform/device.h"
#include "platform/paths.h"

namespace duskhold {
namespace {

namespace fs = std::filesystem;

/// How many copies set aside are kept; an older one goes.
constexpr std::size_t setAsideKept = 5;

// The memory file holds one account at a time: storing for another replaces it. The first three
// fields are all strings and are filled by position below, so reordering them would still compile
// and mix them up.
struct Stored {
    std::string account;
    std::string agreed;
    std::string cloudSeen;
    std::int64_t syncedAt = 0;
};
// Boost.Describe knows only the members listed here, so a new field has to be added to this list
// as well.
BOOST_DESCRIBE_STRUCT(Stored, (), (account, agreed, cloudSeen, syncedAt))

fs::path MemoryFile() {
    return platform::Paths::DataFolder() / "cloud_sync.json";
}

fs::path SetAsideFolder() {
    return platform::Paths::DataFolder() / "set_aside";
}

std::optional<std::string> ReadText(const fs::path& file) {
    // Binary, so that the text comes back byte for byte. A file that does not open gives none,
    // while an empty one gives an empty text.
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

/// Whole or not at all: written beside the file first, so that a crash leaves one or the other.
bool WriteText(const fs::path& file, const std::string& text) {
    std::error_code error;
    // A failure here is not checked on its own: the stream below then does not open, and the flush
    // reports it.
    fs::create_directories(file.parent_path(), error);
    const auto next = fs::path(file) += ".new";
    {
        std::ofstream stream(next, std::ios::binary | std::ios::trunc);
        stream << text;
        // Flushing brings a full disk to light while the old file is still in place. The block
        // then closes the stream before the rename, since Windows does not rename a file that is
        // open for writing.
        if (!stream.flush())
            return false;
    }
    fs::rename(next, file, error);
    if (error)
        engine::Log::Warning(fmt::format("{} cannot be written: {}", file.filename().string(), error.message()));
    return !error;
}

// A missing or unreadable memory gives an empty account, which Recall treats as nothing known.
Stored Load() {
    if (const std::optional<std::string> text = ReadText(MemoryFile())) {
        try {
            return engine::FromJson<Stored>(engine::Json::Parse(*text), engine::Strictness::Lenient, "cloud_sync");
        } catch (const engine::DataError& error) {
            engine::Log::Warning(std::string("what this computer knew of its syncing is lost: ") + error.what());
        }
    }
    return {};
}

void Store(const Stored& stored) {
    WriteText(MemoryFile(), engine::ToJsonText(stored));
}

/// A module's record in a whole-progress text, as a document.
std::optional<engine::Json> RecordOf(const engine::Json& document, DataPlayerType type) {
    const engine::Json* entry = document.Find(engine::EnumName(type));
    if (!entry || !entry->If<std::string>())
        return std::nullopt;
    // Each module's record is itself a JSON text inside a string, so it is parsed a second time. A
    // missing record gives none, but one that does not parse throws, and the callers' catch then
    // gives up the whole text.
    return engine::Json::Parse(*entry->If<std::string>());
}

template <class Record>
std::optional<Record> Read(const engine::Json& document, DataPlayerType type) {
    const std::optional<engine::Json> record = RecordOf(document, type);
    if (!record)
        return std::nullopt;
    return engine::FromJson<Record>(*record, engine::Strictness::Lenient, engine::EnumName(type));
}

// The id counts only together with the resource type. A currency without an entry is 0.
double Balance(const MoneyData& money, MoneyType type) {
    for (const Resource& balance : money.dataList)
        if (balance.type == ResourceType::MoneyType && balance.id == static_cast<int>(type))
            return balance.number;
    return 0;
}

std::vector<fs::path> SetAsideFiles() {
    std::vector<fs::path> files;
    std::error_code error;
    // With the error code, a folder that does not exist yet yields no entries instead of throwing.
    // The extension check also passes over a ".json.new" left by an interrupted write.
    for (const auto& entry : fs::directory_iterator(SetAsideFolder(), error))
        if (entry.path().extension() == ".json")
            files.push_back(entry.path());
    // Named by the time they were set aside, at a fixed width: the newest sorts first from the end.
    std::ranges::sort(files, std::greater{});
    return files;
}

} // namespace

namespace CloudSync {

// Digests are kept on disk between runs, so a change to what goes in makes the remembered ones
// differ from those of the same progress.
std::string Digest(const std::string& allData) {
    try {
        engine::Json document = engine::Json::Parse(allData);
        if (!document.If<engine::Json::Members>())
            return {};
        engine::Json kept(engine::Json::Members{});
        // Whatever is not named here counts as progress. A new module that changes by itself must
        // be left out too, or it will look as if the player had moved on.
        for (const engine::Json::Member& member : *document.If<engine::Json::Members>()) {
            // The times online move on with every start, and the cloud save stamps its own record and the account's.
            if (member.name == engine::EnumName(DataPlayerType::PlayerTime) ||
                member.name == engine::EnumName(DataPlayerType::PlayerSaveLoad) ||
                member.name == engine::EnumName(DataPlayerType::PlayerAccount))
                continue;
            kept.Set(member.name, member.value);
        }
        // What fills with the clock is no progress of the player's.
        if (std::optional<MoneyData> money = Read<MoneyData>(document, DataPlayerType::PlayerMoney)) {
            // Two copies that differ only in stamina, say 30 and 80, both carry 0 here and get the
            // same digest. The entry itself stays, so the other balances still count.
            for (Resource& balance : money->dataList)
                if (balance.type == ResourceType::MoneyType &&
                    (balance.id == static_cast<int>(MoneyType::Stamina) ||
                     balance.id == static_cast<int>(MoneyType::AdventureTicket)))
                    balance.number = 0;
            kept.Set(engine::EnumName(DataPlayerType::PlayerMoney), engine::Json(engine::ToJsonText(*money)));
        }
        if (std::optional<engine::Json> adventure = RecordOf(document, DataPlayerType::PlayerAdventureMode);
            adventure && adventure->Find("LastTimeRestoreTicket")) {
            // Set only where the field is present, so a record without it stays as copied above.
            adventure->Set("LastTimeRestoreTicket", engine::Json(std::int64_t{0}));
            kept.Set(engine::EnumName(DataPlayerType::PlayerAdventureMode), engine::Json(adventure->Dump()));
        }
        const std::string text = kept.Dump();
        const auto digest = platform::Crypto::Md5({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
        if (!digest)
            return {};
        std::string hex;
        // Two digits a byte, so 10 becomes "0a" and the 16 bytes of an MD5 always make 32
        // characters.
        for (const std::uint8_t byte : *digest)
            hex += fmt::format("{:02x}", byte);
        return hex;
    } catch (const engine::DataError&) {
        return {};
    }
}

std::optional<CopySummary> Summarize(const std::string& allData, bool here) {
    try {
        const engine::Json document = engine::Json::Parse(allData);
        CopySummary summary;
        if (const auto campaign = Read<PlayerCampaignData>(document, DataPlayerType::PlayerWorldMap))
            summary.stageMax = campaign->stageMax;
        if (const auto money = Read<MoneyData>(document, DataPlayerType::PlayerMoney)) {
            summary.gold = static_cast<float>(Balance(*money, MoneyType::Gold));
            summary.gems = static_cast<float>(Balance(*money, MoneyType::Gem));
        }
        if (const auto time = Read<PlayerTimeData>(document, DataPlayerType::PlayerTime))
            summary.lastPlayed = std::max(time->lastTimeOnline, time->latestTimeOnline);
        if (const auto saveLoad = Read<PlayerSaveLoadData>(document, DataPlayerType::PlayerSaveLoad)) {
            summary.computer = saveLoad->lastDeviceName.value_or("");
            summary.thisComputer = here || saveLoad->lastDeviceId == platform::CurrentDevice().UniqueId();
        }
        // Covers a text without a save record, where the block above is skipped.
        summary.thisComputer |= here;
        return summary;
    } catch (const engine::DataError&) {
        return std::nullopt;
    }
}

Memory Recall(const std::string& userId) {
    const Stored stored = Load();
    // Another account's memory reads as blank, so its digests are never compared with this one's
    // progress.
    if (stored.account != userId || userId.empty())
        return {};
    return {stored.agreed, stored.cloudSeen, stored.syncedAt};
}

void Agreed(const std::string& userId, const std::string& digest, std::int64_t now) {
    if (userId.empty())
        return;
    // One digest fills both fields, since the cloud copy and the local progress are now the same.
    Store({userId, digest, digest, now});
}

void SeenCloud(const std::string& userId, const std::string& digest) {
    if (userId.empty())
        return;
    Stored stored = Load();
    // On a change of account the agreed digest and sync time start blank. For the same account
    // they stay, so progress not yet uploaded still differs from what was agreed.
    if (stored.account != userId)
        stored = {userId};
    stored.cloudSeen = digest;
    Store(stored);
}

void Forget() {
    std::error_code error;
    fs::remove(MemoryFile(), error);
}

bool SetAside(const std::string& allData, std::int64_t now) {
    // Listed before the new copy is written, so the clean-up below cannot count or remove it.
    const std::vector<fs::path> files = SetAsideFiles();
    // A second copy in the same second takes the next free name.
    std::string name;
    // The padding makes order by name order by time: 1700000000 gives "001700000000-00.json", and
    // a second copy in that second "001700000000-01.json". A negative time counts as 0, as a minus
    // sign would upset the order.
    for (int number = 0; name.empty() || fs::exists(SetAsideFolder() / name); ++number)
        name = fmt::format("{:012}-{:02}.json", std::max<std::int64_t>(now, 0), number);
    if (!WriteText(SetAsideFolder() / name, allData)) {
        engine::Log::Warning("The progress could not be set aside");
        return false;
    }
    std::error_code error;
    // Reached only once the new copy is written, so a failed write costs no older one. With five
    // files there, the newest four stay and index 4 goes, which makes five again with the new one.
    for (std::size_t old = setAsideKept - 1; old < files.size(); ++old)
        fs::remove(files[old], error);
    return true;
}

std::optional<SetAsideCopy> NewestSetAside() {
    // A file that does not open is passed over for the next newest.
    for (const fs::path& file : SetAsideFiles())
        if (std::optional<std::string> text = ReadText(file)) {
            std::int64_t setAt = 0;
            const std::string stem = file.stem().string();
            // Reading stops at the dash, so "001700000000-01" gives 1700000000. A name that does
            // not start with a number leaves 0.
            std::from_chars(stem.data(), stem.data() + stem.size(), setAt);
            return SetAsideCopy{std::move(*text), setAt, file};
        }
    return std::nullopt;
}

// Goes by the file the copy came from, not by what is newest now, so a copy set aside in the
// meantime stays.
void DropSetAside(const SetAsideCopy& copy) {
    std::error_code error;
    fs::remove(copy.file, error);
}

} // namespace CloudSync
} // namespace duskhold
