/// A small map that keeps its entries in the order they were added, for wherever that order shows.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

/// Lookups walk the entries, and adding one may move them all: it suits dozens of entries, not thousands.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> list) {
        for (const auto& [key, value] : list)
            (*this)[key] = value;
    }

    const Value* Find(const Key& key) const {
        for (const Entry& entry : entries)
            if (entry.first == key)
                return &entry.second;
        return nullptr;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    Value ValueOr(const Key& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : entries.emplace_back(key, Value{}).second;
    }
    const Value& at(const Key& key) const {
        const Value* value = Find(key);
        return value ? *value : throw std::out_of_range("no such key");
    }
    bool contains(const Key& key) const { return Find(key) != nullptr; }
    bool erase(const Key& key) {
        return std::erase_if(entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }
    void clear() { entries.clear(); }

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> entries;
};

} // namespace engine
