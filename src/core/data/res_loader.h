/// The configuration collections: read on first use, then shared, read-only, for the rest of the run.
///
/// A collection is a record of `engine/data/record.h`. Lookups that derive from its rows are not stored: a collection
/// builds them in a public `void Convert()`, which runs once after it has been read. The feature that owns a
/// collection declares its getter, in `namespace DataManager` where other features share it.
#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/data/assets.h"

namespace duskhold::ResLoader {

namespace detail {

using Reader = std::shared_ptr<const void> (*)(std::string_view path);
const void* Cached(std::string_view path, const std::type_info& type, Reader read);
void Store(std::string_view path, const std::type_info& type, std::shared_ptr<const void> collection);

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
        return detail::Prepare(engine::Assets::Load<Collection>(file));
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

/// Empties the cache as the application ends.
void OnDestroy();

} // namespace duskhold::ResLoader
