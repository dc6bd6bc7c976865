/// Registries of a family's members (effects, traits, quest kinds), each filled from one explicit list:
///
///     const auto& TraitFactory() {
///         using Traits = FactoryGeneric<Trait, TraitBase>;
///         static const Traits traits("TraitBase", {
///             Traits::Of<Commander>(Trait::Commander),
///             Traits::Of<StatTrait>(Trait::LongBow, RPGStatType::AttackRange),
///         });
///         return traits;
///     }
///
/// Where the base has a field `type` or `id` of the key's type, a new member finds its key there.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <boost/core/demangle.hpp>

#include "engine/base/enum.h"
#include "engine/base/log.h"
#include "engine/base/ordered_map.h"

namespace duskhold {

/// Makes a new member on every request.
template <class Key, class Base>
class FactoryGeneric {
public:
    struct Member {
        Key key;
        std::function<std::unique_ptr<Base>()> make;
        /// For the log.
        std::string className = {};
    };

    /// Every new `Class` is constructed from copies of `arguments`.
    template <class Class, class... Arguments>
    static Member Of(Key key, Arguments... arguments) {
        return {key, [=]() -> std::unique_ptr<Base> { return std::make_unique<Class>(arguments...); },
                boost::core::demangle(typeid(Class).name())};
    }

    /// `family` names the base in the log. Of two members with one key, the first stays.
    FactoryGeneric(std::string family, std::vector<Member> list) : family(std::move(family)) {
        engine::OrderedMap<Key, std::string> classes;
        for (Member& member : list) {
            if (makers.contains(member.key)) {
                engine::Log::Error("The same key: " + KeyText(member.key) + "\nRight: " + classes[member.key] +
                                   "\n!!!Wrong: " + member.className);
            } else {
                makers[member.key] = std::move(member.make);
                classes[member.key] = std::move(member.className);
            }
        }
    }

    /// Null for a key without a member. An unknown integer id is also logged.
    std::unique_ptr<Base> Get(Key key) const {
        const auto* make = makers.Find(key);
        if (!make) {
            if constexpr (!std::is_enum_v<Key>)
                engine::Log::Error("No exist item: " + KeyText(key) + " - " + family);
            return nullptr;
        }
        std::unique_ptr<Base> member = (*make)();
        if constexpr (requires { member->type = key; } && std::is_enum_v<Key>)
            member->type = key;
        else if constexpr (requires { member->id = key; })
            member->id = key;
        return member;
    }

    bool Contains(Key key) const { return makers.contains(key); }
    /// In the list's order.
    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const auto& [key, make] : makers)
            keys.push_back(key);
        return keys;
    }

private:
    static std::string KeyText(Key key) {
        if constexpr (engine::DescribedEnum<Key>)
            return engine::EnumName(key);
        else
            return std::to_string(static_cast<int>(key));
    }

    std::string family;
    engine::OrderedMap<Key, std::function<std::unique_ptr<Base>()>> makers;
};

template <class Base>
using FactoryNormal = FactoryGeneric<int, Base>;

/// Keeps one member for each key, and hands the same one to everybody.
template <class Key, class Base>
class CacheFactoryGeneric {
public:
    /// Replaces every member by a new one.
    void Init(const FactoryGeneric<Key, Base>& factory) {
        modules.clear();
        for (const Key key : factory.Keys())
            modules[key] = factory.Get(key);
    }

    Base* GetModule(Key key) const {
        const auto* module = modules.Find(key);
        return module ? module->get() : nullptr;
    }
    /// Finds the exact class only.
    template <class Class>
    Class* GetModule() const {
        for (const auto& [key, module] : modules)
            if (Base& member = *module; typeid(member) == typeid(Class))
                return static_cast<Class*>(&member);
        return nullptr;
    }
    const auto& GetRegisteredModules() const { return modules; }

private:
    engine::OrderedMap<Key, std::unique_ptr<Base>> modules;
};

} // namespace duskhold
