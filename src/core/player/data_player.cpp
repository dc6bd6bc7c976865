/*
 * Makes the player's modules from a list of makers, loads each one once, and carries their records
 * between memory and the preference store. Requests by class or by key end in `Loaded`, which
 * reads the record at the first request, so the hooks of one module can pull in another. Each
 * record is stored under the name of its module's key, and one further entry gathers all texts for
 * export. An import checks every text before it replaces a record. Building the list again
 * destroys the module objects, so references to them must not be kept across it.
 */
#include "core/player/data_player.h"

#include <boost/core/demangle.hpp>

#include "core/events/events.h"
#include "core/time/time_manager.h"
#include "engine/base/log.h"
#include "platform/preferences.h"

namespace duskhold {
namespace {

namespace Preferences = platform::Preferences;
using engine::Json;

struct Entry {
    std::unique_ptr<DataPlayerBase> module;
    bool loaded = false;
};

std::vector<DataPlayer::ModuleMaker> makers;
std::vector<Entry> entries;

/// Keeps a text that could not be read, beside any that were put aside before.
void PutAside(const std::string& key, std::string text) {
    // The first text goes to the key with ".unreadable", the next to ".unreadable2", then
    // ".unreadable3", so no earlier one is overwritten.
    std::string backup = key + ".unreadable";
    for (int number = 2; Preferences::HasKey(backup); ++number)
        backup = key + ".unreadable" + std::to_string(number);
    Preferences::SetString(backup, std::move(text));
}

/// A module's hooks may ask for one that comes later in the list, which is then loaded first.
DataPlayerBase& Loaded(std::size_t index) {
    // The reference is to the module and not to its entry, because a hook may register another
    // module and move the entries.
    DataPlayerBase& module = *entries[index].module;
    // Marked before the load begins: when the hooks of two modules ask for each other, the second
    // request gets the module as it stands instead of loading without end.
    if (!std::exchange(entries[index].loaded, true)) {
        engine::Log::Guarded(engine::EnumName(module.type), [&] { module.Load(); });
        // Comes after the load, so that no pause event saves a record that has not been read yet.
        module.InitEvent();
    }
    return module;
}

std::string ClassOf(const DataPlayerBase& module) {
    return boost::core::demangle(typeid(module).name());
}

/// Of two modules with one key, the later stays.
void Register(std::unique_ptr<DataPlayerBase> module) {
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        if (entry->module->type != module->type)
            continue;
        engine::Log::Error("The same key: " + engine::EnumName(module->type) + "\nRight: " + ClassOf(*module) +
                           "\nWrong: " + ClassOf(*entry->module));
        // The newcomer is added at the end and does not take the old place: A, B and a second A
        // leave B and the second A, in that order.
        entries.erase(entry);
        break;
    }
    entries.push_back({std::move(module)});
}

} // namespace

void DataPlayerBase::Load() {
    const std::string key = engine::EnumName(type);
    const std::string text = Preferences::GetString(key);
    // Chosen inside the `try` but called after it, so that a `DataError` from `InitData` or
    // `Recover` is not taken for an unreadable record. It stays null for a record that was read,
    // which is then not saved again.
    void (DataPlayerBase::*fill)() = nullptr;
    try {
        const Json json = text.empty() ? Json() : Json::Parse(text);
        ReadRecord(json);
        if (json.IsNull())
            fill = &DataPlayerBase::InitData;
    } catch (const engine::DataError& error) {
        engine::Log::Error(key + " starts afresh: " + error.what());
        PutAside(key, text);
        ReadRecord({});
        fill = &DataPlayerBase::Recover;
    }
    if (fill) {
        (this->*fill)();
        Save();
    }
    AfterLoad();
}

void DataPlayerBase::Save() {
    Preferences::SetString(engine::EnumName(type), GetDataJson());
    Preferences::Save();
}

std::string DataPlayerBase::GetDataJson() const {
    return WriteRecord();
}

void DataPlayerBase::Validate(const std::string& data) const {
    const Json json = Json::Parse(data);
    // `ReadRecord` would take a null document for a fresh record, and the player's progress would
    // be replaced by an empty one.
    if (json.IsNull())
        throw engine::DataError(engine::EnumName(type) + " holds no record");
    CheckRecord(json);
}

// Stores the text as it was received, not one written anew from the record. The call to
// `Preferences::Save` is left to the caller, so that `SetJson` makes it once for all modules.
void DataPlayerBase::SynchronizeData(const std::string& data) {
    Validate(data);
    ReadRecord(Json::Parse(data));
    Preferences::SetString(engine::EnumName(type), data);
    AfterSynchroData();
}

void DataPlayerBase::InitEvent() {
    for (const engine::Event<> event : {TimeManager::AppPause, TimeManager::AppQuit, TimeManager::AppDestroy})
        AppBus().Listen(event, this, &DataPlayerBase::Save);
    StartListening();
}

void DataPlayer::InitNew(std::vector<ModuleMaker> list) {
    makers = std::move(list);
    ReInit();
}

void DataPlayer::ReInit() {
    entries.clear();
    for (const ModuleMaker make : makers)
        Register(make());
    // Loading starts only when all modules are registered, so a hook that asks for a later one
    // finds it in the list.
    for (std::size_t index = 0; index < entries.size(); ++index)
        Loaded(index);
}

void DataPlayer::ClearData() {
    // The store is emptied first, so the new modules find no text and fill their records through
    // `InitData`.
    Preferences::DeleteAll();
    ReInit();
    Preferences::Save();
}

DataPlayerBase& DataPlayer::detail::Find(const std::type_info& type, ModuleMaker make) {
    // Compares the exact class, so a module derived from the requested one does not match.
    for (std::size_t index = 0; index < entries.size(); ++index)
        if (const DataPlayerBase& module = *entries[index].module; typeid(module) == type)
            return Loaded(index);
    Register(make());
    if (!makers.empty())
        engine::Log::Fault(engine::EnumName(entries.back().module->type) + " is not in the list of player modules");
    // `Register` puts the new module last, even when it has just removed another with the same
    // key.
    return Loaded(entries.size() - 1);
}

DataPlayerBase* DataPlayer::GetModule(DataPlayerType type) {
    for (std::size_t index = 0; index < entries.size(); ++index)
        if (entries[index].module->type == type)
            return &Loaded(index);
    return nullptr;
}

std::vector<DataPlayerBase*> DataPlayer::GetRegisteredModules() {
    std::vector<DataPlayerBase*> modules;
    for (std::size_t index = 0; index < entries.size(); ++index)
        modules.push_back(&Loaded(index));
    return modules;
}

void DataPlayer::UpdateAllDataToSave() {
    engine::OrderedMap<DataPlayerType, std::string> texts;
    // The list loads every module on the way, so the text also covers those nobody has asked for
    // yet.
    for (const DataPlayerBase* module : GetRegisteredModules())
        texts[module->type] = module->GetDataJson();
    Preferences::SetString(ALL_DATA, engine::ToJsonText(texts));
}

std::string DataPlayer::GetAllData() {
    UpdateAllDataToSave();
    return Preferences::GetString(ALL_DATA);
}

void DataPlayer::SetJson(const std::string& json) {
    const Json document = Json::Parse(json);
    // A list or a number is valid JSON too, and is turned away here before anything is stored.
    if (!document.If<Json::Members>())
        throw engine::DataError("the player's data is not an object");
    const auto texts = engine::FromJson<engine::OrderedMap<DataPlayerType, std::string>>(
        document, engine::Strictness::Lenient, ALL_DATA);

    // Checking and applying are separate passes: if the third of three texts is bad, the first two
    // have not been applied either. A key without a module and an empty text are skipped, and such
    // a module keeps its record.
    std::vector<std::pair<DataPlayerBase*, std::string>> checked;
    for (const auto& [type, text] : texts) {
        if (DataPlayerBase* module = GetModule(type); module && !text.empty()) {
            module->Validate(text);
            checked.emplace_back(module, text);
        }
    }
    Preferences::SetString(ALL_DATA, json);
    for (const auto& [module, text] : checked)
        module->SynchronizeData(text);
    Preferences::Save();
}

} // namespace duskhold
