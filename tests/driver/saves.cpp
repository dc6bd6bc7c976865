#include "driver/saves.h"

#include "core/economy/money_service.h"
#include "core/player/data_player.h"
#include "driver/game.h"
#include "meta/adventure/player_adventure_mode.h"
#include "meta/cards/card_config.h"
#include "meta/cards/card_service.h"
#include "meta/items/item_service.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/paths.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

namespace test::Saves {
namespace {

using namespace duskhold;
using nlohmann::json;

constexpr char keptFile[] = "DUSKHOLD_KEPT_SAVES";

void Require(bool condition, const std::string& complaint) {
    if (!condition)
        throw PlayError(complaint);
}

bool Counts(double number) {
    return std::isfinite(number) && number >= 0;
}

struct Change {
    /// Members from the module's name on, with `*` for any one.
    std::vector<std::string> path;
    /// Only a value that was nought may change: something begins, and nothing that was there is lost.
    bool fromNought = false;
    /// Only a greater value: what fills with the clock, or a time that the clock moves on, never goes back.
    bool rises = false;
};

/// What a start-up changes in a record by design: the times online; the balances that fill with the wall clock, and
/// the last refill of the adventure's tickets, which counts the days that end and so loses no part of one; and a
/// limited offer that what was done before has brought on. A new day's resets are not among them: a script restarts
/// once to count the time away before it keeps the records.
const Change changedByStartUp[] = {
    {{"PlayerTime", "0"}, false, true},  // the last time online
    {{"PlayerTime", "1"}, false, true},  // the start of this time online
    {{"PlayerTime", "9"}},               // seconds online today, which a new day starts again
    {{"PlayerTime", "10"}, false, true}, // and in all
    {{"PlayerTime", "11"}, false, true}, // the latest time the game has seen
    {{"PlayerMoney", "0", "Stamina", "2"}, false, true},
    {{"PlayerMoney", "0", "AdventureTicket", "2"}, false, true},
    {{"PlayerAdventureMode", "LastTimeRestoreTicket"}, false, true},
    {{"*", "finishTime"}, true},
    {{"*", "refreshPack"}, true},
};

bool Matches(const std::vector<std::string>& path, const json& kept, const json& now, const Change& change) {
    return path.size() == change.path.size() && (!change.fromNought || kept == 0) &&
           (!change.rises || (kept.is_number() && now.is_number() && now > kept)) &&
           std::ranges::equal(change.path, path, [](const std::string& want, const std::string& part) {
               return want == "*" || want == part;
           });
}

/// The paths at which the two documents differ: a member or an element that one of them lacks, or another value.
void Differences(const json& kept, const json& now, std::vector<std::string>& path, std::vector<std::string>& found) {
    const auto note = [&] {
        if (std::ranges::none_of(changedByStartUp,
                                 [&](const Change& change) { return Matches(path, kept, now, change); }))
            found.push_back(fmt::format("{}: {} became {}", fmt::join(path, "/"), kept.dump(), now.dump()));
    };
    if (kept.type() != now.type() && !(kept.is_number() && now.is_number()))
        return note();
    if (kept.is_object()) {
        for (const auto& [name, value] : kept.items()) {
            path.push_back(name);
            Differences(value, now.contains(name) ? now[name] : json(), path, found);
            path.pop_back();
        }
        for (const auto& [name, value] : now.items())
            if (!kept.contains(name)) {
                path.push_back(name);
                Differences(json(), value, path, found);
                path.pop_back();
            }
    } else if (kept.is_array()) {
        for (std::size_t i = 0; i < std::max(kept.size(), now.size()); ++i) {
            path.push_back(std::to_string(i));
            Differences(i < kept.size() ? kept[i] : json(), i < now.size() ? now[i] : json(), path, found);
            path.pop_back();
        }
    } else if (kept != now) {
        note();
    }
}

/// Every module's record by the module's name. The balances are by the money type's name, for a message to read.
json Records() {
    json records = json::object();
    for (const DataPlayerBase* module : DataPlayer::GetRegisteredModules())
        records[std::string(engine::EnumName(module->type))] = json::parse(module->GetDataJson());
    json balances = json::object();
    for (const json& balance : records["PlayerMoney"]["0"]) {
        const auto type = engine::EnumName(static_cast<MoneyType>(balance.value("1", -1)));
        balances[type.empty() ? balance.value("1", json()).dump() : std::string(type)] = balance;
    }
    records["PlayerMoney"]["0"] = balances;
    return records;
}

} // namespace

void CheckCounts() {
    for (const auto& [type, name] : engine::Enumerators<MoneyType>) {
        const float balance = MoneyService::Balance(type);
        Require(Counts(balance), fmt::format("the balance of {} is {}", name, balance));
    }
    for (const int id : DataManager::Cards().GetListId())
        if (const std::optional<CardResource> card = CardService::GetCard(id))
            Require(
                Counts(card->number) && Counts(card->count) && card->star >= 0,
                fmt::format("card {} has {} fragments of {} at star {}", id, card->number, card->count, card->star));
    for (const ItemResource& item : ItemService::GetAllItem())
        Require(ItemService::Level(item) >= 0,
                fmt::format("item {} is at level {}", item.inventoryId, ItemService::Level(item)));
    for (const auto& [relic, number] : DataPlayer::GetModule<PlayerAdventureMode>().dataBase.inventoryAdventureRelics)
        Require(number >= 0, fmt::format("relic {} numbers {}", relic, number));
}

void Keep() {
    const char* before = std::getenv(keptFile);
    std::string file = before ? before : (std::filesystem::temp_directory_path() / "duskhold-saves-XXXXXX").string();
    if (!before) {
        const int descriptor = mkstemp(file.data());
        Require(descriptor >= 0, "cannot make a file to keep the records in");
        close(descriptor);
        setenv(keptFile, file.c_str(), 1);
    }
    std::ofstream(file) << Records().dump();
}

void ExpectKept() {
    const char* file = std::getenv(keptFile);
    Require(file != nullptr, "no records were kept");
    std::ifstream stream(file);
    const json kept = json::parse(stream, nullptr, false);
    Require(!kept.is_discarded(), "the kept records cannot be read");
    std::vector<std::string> path, found;
    Differences(kept, Records(), path, found);
    Require(found.empty(),
            fmt::format("{} of the saved records changed:\n  {}", found.size(), fmt::join(found, "\n  ")));
}

void WriteSetting(const std::string& field, const std::string& value) {
    const std::filesystem::path file = platform::Paths::ConfigFolder() / "settings.json";
    json settings = json::object();
    if (std::ifstream stream(file); stream)
        settings = json::parse(stream);
    settings[field] = value;
    std::ofstream(file) << settings.dump(4) << '\n';
}

void WriteSeasonMap(std::int64_t unixSeconds) {
    json season = json::parse(platform::AdventureSeason(platform::Clock::UnixSeconds()));
    const json map = json::parse(platform::AdventureSeason(unixSeconds));
    for (const char* field :
         {"heroTemplate", "chestTemplate", "shopTemplate", "battleTemplate", "shrineTemplate", "randomSeed"})
        season[field] = map.at(field);
    const std::filesystem::path file = platform::Paths::ConfigFolder() / "remote_config.json";
    json values = json::object();
    if (std::ifstream stream(file); stream)
        values = json::parse(stream);
    values["adventure_config"] = season.dump();
    std::ofstream(file) << values.dump(4) << '\n';
}

} // namespace test::Saves
