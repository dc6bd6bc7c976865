/// A lookup table that a data file keeps as two lists side by side, "keys" and "values": the form of tables whose keys
/// are not texts, or that a sheet or an editor writes out row by row.
///
///     struct StaminaByStage { SerializableDictionary<int, float> stamina; };   // {"stamina": {"keys": [101001],
///                                                                             //               "values": [5.0]}}
///
/// In code it is an ordinary table in insertion order. Read back, a key that the list repeats keeps its later value,
/// and the longer list's surplus is ignored; neither is an error.
#pragma once

#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/data/record.h"

namespace duskhold {

template <class Key, class Value>
class SerializableDictionary : public engine::OrderedMap<Key, Value> {
public:
    using engine::OrderedMap<Key, Value>::OrderedMap;

    void Describe(engine::Fields& fields) {
        if (!fields.Reading())
            OnBeforeSerialize();
        fields("keys", keys)("values", values);
        if (fields.Reading())
            OnAfterDeserialize();
    }

private:
    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : *this) {
            keys.push_back(key);
            values.push_back(value);
        }
    }
    void OnAfterDeserialize() {
        this->clear();
        for (std::size_t index = 0; index < keys.size() && index < values.size(); ++index)
            (*this)[keys[index]] = values[index];
    }

    std::vector<Key> keys;
    std::vector<Value> values;
};

using StringIntDictionary = SerializableDictionary<std::string, int>;
using StringStringDictionary = SerializableDictionary<std::string, std::string>;

} // namespace duskhold
