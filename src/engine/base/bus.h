/// An event bus: named events, heard at once and in the order of subscription.
///
/// An emission runs over the listeners as they stood when it began. One removed meanwhile still runs, unless its owner
/// is gone, and an exception ends only the listener that threw it. A payload is stored under the event's name before
/// the listeners run, and stays there for anyone to read.
#pragma once

#include <any>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/name.h"
#include "engine/base/ref.h"

namespace engine {

/// Names one callback on one bus, for `Bus::Stop`.
struct Subscription {
    Name event;
    std::uint64_t id = 0;
};

class Bus {
public:
    struct Rules {
        /// Whether a listener that is added twice runs twice. Otherwise the second takes the first one's place, last.
        bool repeatListeners = false;
        /// Whether a name keeps one payload of each type. Otherwise it keeps only the latest.
        bool payloadPerType = false;
    };

    Bus();
    explicit Bus(Rules rules);
    Bus(const Bus&) = delete;
    Bus& operator=(const Bus&) = delete;
    ~Bus();

    /// Listens until stopped, or until `object` is gone.
    template <class Class, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Listen(Name event, Class* object, Method method) {
        Add(event, ListenerFor(object, method));
    }
    /// For a service's own function, which lasts as long as the application.
    void Listen(Name event, void (*function)());
    /// Listens until stopped, or until `owner` is gone. The callback may capture its owner freely.
    Subscription Listen(Name event, const Tracked* owner, std::function<void()> callback);

    template <class Class, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Stop(Name event, Class* object, Method method) {
        Remove(event, ListenerFor(object, method));
    }
    void Stop(Name event, void (*function)());
    void Stop(Subscription subscription);
    /// Removes every listener of `owner`, whatever its event.
    void StopAll(const Tracked* owner);
    /// Removes every listener and keeps the payloads.
    void StopAll();

    void Emit(Name event);
    /// The payload is read back by its exact type, so name the type where a conversion is meant: `Emit<float>(e, 1)`.
    template <class T>
    void Emit(Name event, T payload) {
        Set(event, std::move(payload));
        Emit(event);
    }

    template <class T>
    void Set(Name event, T payload) {
        static_assert(!std::is_pointer_v<T>, "a payload outlives its emission: pass a value, a Ref or a shared_ptr");
        if (T* stored = const_cast<T*>(Find<T>(event)))
            *stored = std::move(payload);
        else
            Store(event, std::any(std::move(payload)));
    }
    /// Null when the event holds no `T`. Good until the event's next payload.
    template <class T>
    const T* Find(Name event) const {
        if (const std::vector<std::any>* payloads = Payloads(event))
            for (const std::any& payload : *payloads)
                if (const T* stored = std::any_cast<T>(&payload))
                    return stored;
        return nullptr;
    }
    /// A default `T` when the event holds none.
    template <class T>
    T Get(Name event) const {
        const T* stored = Find<T>(event);
        return stored ? *stored : T{};
    }
    void ForgetAll();

private:
    struct Listener {
        Life owner;
        /// A method pointer, a function pointer or a subscription's id. With the owner, the listener's identity.
        std::uint64_t key[2] = {};
        void* object = nullptr;
        void (*call)(const Listener&) = nullptr;
        std::shared_ptr<std::function<void()>> callback;
    };
    struct Channel;

    template <class Class, class Result, class Base>
    static Base* BaseOf(Class* object, Result Base::*) {
        return object;
    }
    template <class Class, class Method>
    static Listener ListenerFor(Class* object, Method method) {
        static_assert(std::is_void_v<std::invoke_result_t<Method, Class*>>, "a listener answers nothing");
        auto* base = BaseOf(object, method);
        Listener listener;
        listener.owner = object->GetLife();
        listener.object = base;
        static_assert(sizeof method == sizeof listener.key);
        std::memcpy(listener.key, &method, sizeof method);
        listener.call = [](const Listener& self) {
            Method stored;
            std::memcpy(&stored, self.key, sizeof stored);
            (static_cast<decltype(base)>(self.object)->*stored)();
        };
        return listener;
    }
    static Listener ListenerFor(void (*function)());

    void Add(Name event, Listener listener);
    void Remove(Name event, const Listener& listener);
    void Store(Name event, std::any payload);
    const std::vector<std::any>* Payloads(Name event) const;
    Channel* FindChannel(Name event) const;
    Channel& OpenChannel(Name event);

    Rules rules;
    std::vector<std::uint64_t> names;
    std::vector<std::unique_ptr<Channel>> channels;
};

} // namespace engine
