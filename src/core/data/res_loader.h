/// The configuration collections: read on first use, then shared, read-only, for the rest of the run.
///
/// A collection is a record of `engine/data/record.h`. Lookups that derive from its rows are not stored: a collection
/// builds them in a public `void Convert()`, which runs once after it has been read. The feature that owns a
/// collection declares its getter, in `namespace DataManager` where other features share it.
///
/// A collection that one file holds names that file beside its fields, and is loaded by its type alone:
///
///     struct ItemCollection {
///         static constexpr std::string_view file = "Collection/item/item_config";
///         std::vector<ItemConfig> dataGroups;
///     };
///     const ItemCollection& items = ResLoader::Load<ItemCollection>();
///
/// A collection that several files hold in the same form (the draws' rates, one file a kind of draw) names those
/// files as other constants and is loaded by path. Neither can be loaded the other way: a collection without a `file`
/// has no file to be read from, and one with a `file` is never read from another.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/data/assets.h"

namespace duskhold::ResLoader {

/// The collection names the one file that holds it.
template <class Collection>
concept OwnFile = requires {
    { Collection::file } -> std::convertible_to<std::string_view>;
};
/// The collection is held by several files, and is read from the one named.
template <class Collection>
concept SharedForm = !OwnFile<Collection>;

namespace detail {

using Reader = std::shared_ptr<const void> (*)(std::string_view path);
using Change = std::function<void(void* collection)>;
const void* Cached(std::string_view path, const std::type_info& type, Reader read);
void Store(std::string_view path, const std::type_info& type, std::shared_ptr<const void> collection);
/// The change that `Adjust` left for the file, if it was made for this type.
const Change* ChangeOf(std::string_view path, const std::type_info& type);
void KeepChange(std::string_view path, const std::type_info& type, Change change);
bool IsRead(std::string_view path);

template <class Collection>
std::shared_ptr<const void> Prepare(Collection collection) {
    auto shared = std::make_shared<Collection>(std::move(collection));
    if constexpr (requires { shared->Convert(); })
        shared->Convert();
    return shared;
}

template <class Collection>
const Collection* FindAt(std::string_view path) {
    const Reader read = [](std::string_view file) {
        Collection collection = engine::Assets::Load<Collection>(file);
        if (const Change* change = ChangeOf(file, typeid(Collection)))
            (*change)(&collection);
        return Prepare(std::move(collection));
    };
    return static_cast<const Collection*>(Cached(path, typeid(Collection), read));
}

template <class Collection>
const Collection& LoadAt(std::string_view path) {
    const Collection* collection = FindAt<Collection>(path);
    return collection ? *collection : throw engine::DataError(std::string(path) + " is missing, or of another type");
}

template <class Collection>
void ReplaceAt(std::string_view path, Collection collection) {
    Store(path, typeid(Collection), Prepare(std::move(collection)));
}

template <class Collection>
void AdjustAt(std::string_view path, std::function<void(Collection&)> change) {
    KeepChange(path, typeid(Collection), [change](void* collection) { change(*static_cast<Collection*>(collection)); });
    if (IsRead(path)) {
        Collection changed = LoadAt<Collection>(path);
        change(changed);
        ReplaceAt(path, std::move(changed));
    }
}

} // namespace detail

/// Null when there is no such file, or when the path was first read as another type. Throws a `DataError` when the
/// file does not fit the record.
template <OwnFile Collection>
const Collection* Find() {
    return detail::FindAt<Collection>(Collection::file);
}
template <SharedForm Collection>
const Collection* Find(std::string_view path) {
    return detail::FindAt<Collection>(path);
}

/// For a collection that must be there: throws a `DataError` where `Find` answers null.
template <OwnFile Collection>
const Collection& Load() {
    return detail::LoadAt<Collection>(Collection::file);
}
template <SharedForm Collection>
const Collection& Load(std::string_view path) {
    return detail::LoadAt<Collection>(path);
}

/// Puts a collection in the place of the file, for tests and tools. References to the former one stay good.
template <OwnFile Collection>
void Replace(Collection collection) {
    detail::ReplaceAt(Collection::file, std::move(collection));
}
template <SharedForm Collection>
void Replace(std::string_view path, Collection collection) {
    detail::ReplaceAt(path, std::move(collection));
}

/// Changes the collection of the file for tests and tools, before its lookups are built: at once when it has been
/// read, else as it is first read, so that a change asked for at start costs no reading until a screen needs the
/// collection. It holds for every later reading of the file, until another change for it takes its place or the
/// application ends.
template <OwnFile Collection>
void Adjust(std::function<void(Collection&)> change) {
    detail::AdjustAt(Collection::file, std::move(change));
}
template <SharedForm Collection>
void Adjust(std::string_view path, std::function<void(Collection&)> change) {
    detail::AdjustAt(path, std::move(change));
}

/// Empties the cache, and forgets the changes, as the application ends.
void OnDestroy();

} // namespace duskhold::ResLoader
