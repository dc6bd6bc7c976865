/// The player's progress: one module for each feature, each owning one record that it keeps as JSON in the store.
///
///     class PlayerRating final : public DataPlayerBaseGeneric<RatingData> {
///     public:
///         PlayerRating() : DataPlayerBaseGeneric(DataPlayerType::PlayerRating) {}
///     };
///
/// plus its line in `app/player_modules.cpp`. A cloud load or a wipe replaces records and modules, so neither is held:
/// a service asks `DataPlayer::GetModule<PlayerRating>()` each time.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/player/data_player_type.h"
#include "engine/base/ref.h"
#include "engine/data/record.h"

namespace duskhold {

class DataPlayerBase : public engine::Tracked {
public:
    explicit DataPlayerBase(DataPlayerType type) : type(type) {}
    DataPlayerBase(const DataPlayerBase&) = delete;
    virtual ~DataPlayerBase() = default;

    /// Reads the record from the store. Without one it starts afresh; an unreadable one is first put aside.
    void Load();
    /// The record reaches the disk at the end of this frame, together with every other change of the frame.
    void Save();
    std::string GetDataJson() const;
    /// Replaces the record and its stored copy. Throws a `DataError`, and changes nothing, when `data` does not fit.
    void SynchronizeData(const std::string& data);
    /// Throws as `SynchronizeData` would.
    void Validate(const std::string& data) const;

    /// From now on it saves itself whenever the application pauses or ends, and hears its feature's events.
    void InitEvent();

    const DataPlayerType type;

protected:
    /// Fills a fresh record before its first save.
    virtual void InitData() {}
    /// Fills the fresh record that takes the place of an unreadable one.
    virtual void Recover() { InitData(); }
    virtual void AfterLoad() {}
    virtual void AfterSynchroData() {}
    /// Subscribes to the feature's events. The subscriptions end with the module.
    virtual void StartListening() {}

private:
    virtual std::string WriteRecord() const = 0;
    /// A null document gives a fresh record.
    virtual void ReadRecord(const engine::Json& json) = 0;
    virtual void CheckRecord(const engine::Json& json) const = 0;
};

template <class Record>
class DataPlayerBaseGeneric : public DataPlayerBase {
public:
    using DataPlayerBase::DataPlayerBase;

    Record dataBase;

private:
    Record Parse(const engine::Json& json) const {
        return engine::FromJson<Record>(json, engine::Strictness::Lenient, engine::EnumName(type));
    }
    std::string WriteRecord() const override { return engine::ToJsonText(dataBase); }
    void ReadRecord(const engine::Json& json) override { dataBase = Parse(json); }
    void CheckRecord(const engine::Json& json) const override { Parse(json); }
};

/// The base of the records that are mainly a list.
template <class T>
struct DataSave {
    std::vector<T> dataList;

    void Describe(engine::Fields& fields) { fields("0", dataList); }
};

namespace DataPlayer {

/// The entry that holds every module's text under the module's name. It is written only when asked for.
inline constexpr char ALL_DATA[] = "ALL_DATA";

using ModuleMaker = std::unique_ptr<DataPlayerBase> (*)();

template <class T>
std::unique_ptr<DataPlayerBase> Module() {
    return std::make_unique<T>();
}

/// Drops all modules, then makes and loads the listed ones, in order. Of two with one key, the later stays.
void InitNew(std::vector<ModuleMaker> list);
/// The same, with the list of the last time.
void ReInit();
/// Erases the whole store and starts every module afresh.
void ClearData();

namespace detail {
DataPlayerBase& Find(const std::type_info& type, ModuleMaker make);
}

/// Before any `InitNew`, as in the test of a single service, a module is loaded when it is first asked for.
template <class T>
T& GetModule() {
    return static_cast<T&>(detail::Find(typeid(T), Module<T>));
}
/// Null for a key without a module.
DataPlayerBase* GetModule(DataPlayerType type);
std::vector<DataPlayerBase*> GetRegisteredModules();

void UpdateAllDataToSave();
/// Brings `ALL_DATA` up to date and answers it.
std::string GetAllData();
/// Applies a text of `GetAllData`. Throws a `DataError`, and changes nothing, when any part of it is unreadable.
void SetJson(const std::string& json);

} // namespace DataPlayer
} // namespace duskhold
