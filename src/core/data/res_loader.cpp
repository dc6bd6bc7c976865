/*
 * Holds the collections read from the assets and, apart from them, one change for each path, until
 * OnDestroy drops both.
 */
#include "core/data/res_loader.h"

#include <map>

#include "core/data/typed_cache.h"

namespace duskhold::ResLoader {
namespace {

TypedCache cache;

struct Kept {
    const std::type_info* type;
    detail::Change change;
};
std::map<std::string, Kept, std::less<>> changes;

} // namespace

const void* detail::Cached(std::string_view path, const std::type_info& type, Reader read) {
    // A path without an asset gives null, and the reader is not called.
    return cache.Get(path, type, [&] { return engine::Assets::Exists(path) ? read(path) : nullptr; });
}

void detail::Store(std::string_view path, const std::type_info& type, std::shared_ptr<const void> collection) {
    cache.Put(path, type, std::move(collection));
}

const detail::Change* detail::ChangeOf(std::string_view path, const std::type_info& type) {
    const auto found = changes.find(path);
    // A change kept under another type counts as none. The pointer survives changes to other
    // paths, since map nodes do not move.
    return found != changes.end() && *found->second.type == type ? &found->second.change : nullptr;
}

void detail::KeepChange(std::string_view path, const std::type_info& type, Change change) {
    // A later change replaces the earlier one, even when its type differs.
    changes.insert_or_assign(std::string(path), Kept{&type, std::move(change)});
}

bool detail::IsRead(std::string_view path) {
    return cache.Holds(path);
}

void OnDestroy() {
    // The objects that are destroyed after this may still read the rows they were given.
    cache.Clear();
    changes.clear();
}

} // namespace duskhold::ResLoader
