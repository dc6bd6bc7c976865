/// The configuration collections: read on first use, then shared, read-only, for the rest of the run.
///
/// A collection is a record of `engine/data/record.h`. Lookups that derive from its rows are not stored: a collection
/// builds them in a public `void Convert()`, which runs once after it has been read. The feature that owns a
/// collection declares its getter, in `namespace DataManager` where other features share it.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/data/assets.h"

namespace duskhold::ResLoader {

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

} // namespace detail

/// Null when there is no such file, or when the path was first read as another type. Throws a `DataError` when the
/// file does not fit the record.
template <class Collection>
const Collection* Find(std::string_view path) {
    const detail::Reader read = [](std::string_view file) {
        Collection collection = engine::Assets::Load<Collection>(file);
        if (const detail::Change* change = detail::ChangeOf(file, typeid(Collection)))
            (*change)(&collection);
        return detail::Prepare(std::move(collection));
    };
    return static_cast<const Collection*>(detail::Cached(path, typeid(Collection), read));
}

/// For a collection that must be there: throws a `DataError` where `Find` answers null.
template <class Collection>
const Collection& Load(std::string_view path) {
    const Collection* collection = Find<Collection>(path);
    return collection ? *collection : throw engine::DataError(std::string(path) + " is missing, or of another type");
}

/// Puts a collection in the place of the file, for tests and tools. References to the former one stay good.
template <class Collection>
void Replace(std::string_view path, Collection collection) {
    detail::Store(path, typeid(Collection), detail::Prepare(std::move(collection)));
}

/// Changes the collection of the file for tests and tools, before its lookups are built: at once when it has been
/// read, else as it is first read, so that a change asked for at start costs no reading until a screen needs the
/// collection. It holds for every later reading of the file, until another change for it takes its place or the
/// application ends.
template <class Collection>
void Adjust(std::string_view path, std::function<void(Collection&)> change) {
    detail::KeepChange(path, typeid(Collection),
                       [change](void* collection) { change(*static_cast<Collection*>(collection)); });
    if (detail::IsRead(path)) {
        Collection changed = Load<Collection>(path);
        change(changed);
        Replace(path, std::move(changed));
    }
}

/// Empties the cache, and forgets the changes, as the application ends.
void OnDestroy();

} // namespace duskhold::ResLoader
