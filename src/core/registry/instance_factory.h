/// Makes an object of a class that is known only at run time, from the list of the classes that may be asked for:
///
///     using Stats = InstanceFactory<RPGStat, float>;
///     Stats::CreateInstance<RPGVital, RPGAttribute>(typeid(*original), 10.f);
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace duskhold {

/// `Arguments` are the parameters of the constructor to call.
template <class Base, class... Arguments>
struct InstanceFactory {
    /// Throws when `target` is not listed, or has no such constructor.
    template <class... Classes>
    static std::unique_ptr<Base> CreateInstance(const std::type_info& target, Arguments... arguments) {
        std::unique_ptr<Base> made;
        const auto attempt = [&]<class Class>() {
            if constexpr (std::is_constructible_v<Class, Arguments...>)
                if (!made && target == typeid(Class))
                    made = std::make_unique<Class>(std::forward<Arguments>(arguments)...);
        };
        (attempt.template operator()<Classes>(), ...);
        return made ? std::move(made) : throw std::invalid_argument(std::string("cannot make a ") + target.name());
    }
};

} // namespace duskhold
