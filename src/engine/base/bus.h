/// An event bus: named events, heard at once and in the order of subscription.
///
/// An emission runs over the listeners as they stood when it began. One removed meanwhile still runs, unless its owner
/// is gone, and an exception ends only the listener that threw it. A payload is stored under the event's name before
/// the listeners run, and stays there for anyone to read.
///
/// A unit's bus is emitted on many times a frame for every unit, so the channels are found by hash, payloads are kept
/// in place with their type, and a small callback is stored in its listener rather than on the heap.
///
/// An event is declared with the type of what it carries (`Event<T>`), and a listener is handed that payload, so the
/// compiler checks that sender and listener agree. A sender hands over that very type. One name carries one type on
/// every bus: sending, hearing or reading it as another, such as a second declaration of the name would, throws a
/// `std::logic_error` that names both types.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/base/event.h"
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
    };

    Bus();
    explicit Bus(Rules rules);
    Bus(const Bus&) = delete;
    Bus& operator=(const Bus&) = delete;
    ~Bus();

    // Declared events.

    /// Listens until stopped, or until `object` is gone. The method takes the payload (`void Hear(const T&)`, or by
    /// value), or nothing when it has no use for it.
    template <class T, class Class, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Listen(Event<T> event, Class* object, Method method) {
        Add(event.GetName(), TypeOf<T>(), ListenerFor<T>(object, method));
    }
    /// For a service's own function, which lasts as long as the application.
    template <class T, class Function>
        requires std::is_function_v<std::remove_pointer_t<Function>>
    void Listen(Event<T> event, Function* function) {
        Add(event.GetName(), TypeOf<T>(), FunctionListener<T>(function));
    }
    /// Listens until stopped, or until `owner` is gone. The callback may capture its owner freely, and takes the
    /// payload or nothing.
    template <class T, class Callback>
        requires(!std::is_member_function_pointer_v<Callback>)
    Subscription Listen(Event<T> event, const Tracked* owner, Callback callback) {
        if constexpr (std::is_trivially_copyable_v<Callback> && sizeof(Callback) <= sizeof(Listener::inlined) &&
                      alignof(Callback) <= alignof(void*)) {
            constexpr bool takesPayload = TakesPayload<T, Callback>();
            Listener listener;
            std::memcpy(listener.inlined, &callback, sizeof callback);
            listener.call = [](const Listener& self, const void* payload) {
                Callback stored = *std::launder(reinterpret_cast<const Callback*>(self.inlined));
                if constexpr (takesPayload)
                    stored(PayloadOf<T>(payload));
                else
                    stored();
            };
            return Subscribe(event.GetName(), TypeOf<T>(), owner, std::move(listener));
        } else {
            return Subscribe(event.GetName(), TypeOf<T>(), owner, Wrap<T>(std::move(callback)));
        }
    }
    /// Hears any event without its payload.
    Subscription Listen(AnyEvent event, const Tracked* owner, std::function<void()> callback) {
        return Subscribe(event.GetName(), nullptr, owner, Wrap<void>(std::move(callback)));
    }

    template <class T, class Class, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Stop(Event<T> event, Class* object, Method method) {
        Remove(event.GetName(), ListenerFor<T>(object, method));
    }
    template <class T, class Function>
        requires std::is_function_v<std::remove_pointer_t<Function>>
    void Stop(Event<T> event, Function* function) {
        Remove(event.GetName(), FunctionListener<T>(function));
    }

    void Emit(Event<> event) { Send(event.GetName(), TypeOf<void>()); }
    /// Takes the payload type itself, or a braced list that makes one. Anything that merely converts is refused:
    /// `5` for a list would send five zeros, and `3.9` for an int would send 3.
    template <class T>
        requires(!std::is_void_v<T>)
    void Emit(Event<T> event, std::type_identity_t<T> payload) {
        Channel& channel = OpenChannel(event.GetName(), TypeOf<T>());
        SendOn(channel, event.GetName(), KeepIn(channel, std::move(payload)));
    }
    template <class T, class Value>
        requires(!std::is_void_v<T> && !std::same_as<std::remove_cvref_t<Value>, T>)
    void Emit(Event<T>, Value&&) {
        static_assert(sizeof(Value) == 0, "an event is sent with its own payload type, not one that converts to it");
    }
    /// The payload of the latest emission, or null before the first. Good until the event's next payload.
    template <class T>
        requires(!std::is_void_v<T>)
    const T* Last(Event<T> event) const {
        return Find<T>(event.GetName());
    }

    void Stop(Subscription subscription);
    /// Removes every listener of `owner`, whatever its event.
    void StopAll(const Tracked* owner);
    /// Removes every listener and keeps the payloads.
    void StopAll();
    void ForgetAll();

private:
    template <class T>
    const T* Find(Name event) const {
        return static_cast<const T*>(Payload(event, TypeOf<T>()));
    }

    /// What an emission reads of a listener comes first, so that for a small callback it lies in one cache line.
    struct Listener {
        Life owner;
        /// Runs the listener with the emission's payload, which is null for an event that carries none.
        void (*call)(const Listener&, const void* payload) = nullptr;
        /// A subscription's callback: here when it is small and trivially copied, else in `callback`.
        alignas(void*) unsigned char inlined[3 * sizeof(void*)];
        void* object = nullptr;
        /// A method pointer, a function pointer or a subscription's id. With the owner, the listener's identity.
        std::uint64_t key[2] = {};
        std::shared_ptr<std::function<void(const void*)>> callback;
        bool subscribed = false;
    };
    struct Channel;
    /// A payload too large to be kept in its channel, with the type that it was stored under.
    struct Stored {
        explicit Stored(const void* type) : type(type) {}
        virtual ~Stored() = default;
        const void* type;
    };
    template <class T>
    struct Box final : Stored {
        explicit Box(T value) : Stored(TypeOf<T>()), value(std::move(value)) {}
        T value;
    };
    /// One address per type, which is cheaper to compare than the type's name. What it points at spells the type out,
    /// for the fault of a name that is given two.
    template <class T>
    static const void* TypeOf() {
        static const char* const signature = __PRETTY_FUNCTION__;
        return &signature;
    }

    /// What a listener takes: nothing (`void`), or one parameter, whose type without reference and const must be
    /// its event's payload type. A parameter that merely converts would let sender and listener drift apart.
    template <class Callback>
    struct Takes : Takes<decltype(&Callback::operator())> {};
    template <class Result, class Parameter>
    struct Takes<Result(Parameter)> {
        static_assert(std::is_void_v<Result>, "a listener answers nothing");
        using Type = std::remove_cvref_t<Parameter>;
    };
    template <class Result>
    struct Takes<Result()> {
        static_assert(std::is_void_v<Result>, "a listener answers nothing");
        using Type = void;
    };
    template <class Result, class Class, class... Parameter>
    struct Takes<Result (Class::*)(Parameter...)> : Takes<Result(Parameter...)> {};
    template <class Result, class Class, class... Parameter>
    struct Takes<Result (Class::*)(Parameter...) const> : Takes<Result(Parameter...)> {};
    template <class Result, class Class, class... Parameter>
    struct Takes<Result (Class::*)(Parameter...) noexcept> : Takes<Result(Parameter...)> {};
    template <class Result, class Class, class... Parameter>
    struct Takes<Result (Class::*)(Parameter...) const noexcept> : Takes<Result(Parameter...)> {};
    template <class Result, class... Parameter>
    struct Takes<Result (*)(Parameter...)> : Takes<Result(Parameter...)> {};

    template <class T, class Signature>
    static constexpr bool TakesPayload() {
        using Taken = typename Takes<Signature>::Type;
        static_assert(std::is_void_v<Taken> || std::is_same_v<Taken, T>,
                      "a listener takes its event's own payload type, or nothing");
        return !std::is_void_v<Taken>;
    }

    /// The payload as a listener of `Event<T>` is handed it; none at all is a sender's fault.
    template <class T>
    static const T& PayloadOf(const void* payload) {
        if (!payload)
            throw std::logic_error("the event was sent without the payload that its listeners take");
        return *static_cast<const T*>(payload);
    }

    template <class Class, class Result, class Base>
    static Base* BaseOf(Class* object, Result Base::*) {
        return object;
    }
    template <class T, class Class, class Method>
    static Listener ListenerFor(Class* object, Method method) {
        auto* base = BaseOf(object, method);
        using Base = std::remove_pointer_t<decltype(base)>;
        constexpr bool takesPayload = TakesPayload<T, Method>();
        Listener listener;
        listener.owner = object->GetLife();
        listener.object = base;
        static_assert(sizeof method == sizeof listener.key);
        std::memcpy(listener.key, &method, sizeof method);
        listener.call = [](const Listener& self, const void* payload) {
            Method stored;
            std::memcpy(&stored, self.key, sizeof stored);
            Base* target = static_cast<Base*>(self.object);
            if constexpr (takesPayload)
                (target->*stored)(PayloadOf<T>(payload));
            else
                (target->*stored)();
        };
        return listener;
    }
    template <class T, class Function>
    static Listener FunctionListener(Function* function) {
        constexpr bool takesPayload = TakesPayload<T, Function*>();
        Listener listener;
        listener.owner = Life::Forever();
        listener.key[0] = reinterpret_cast<std::uintptr_t>(function);
        listener.call = [](const Listener& self, const void* payload) {
            auto* stored = reinterpret_cast<Function*>(self.key[0]);
            if constexpr (takesPayload)
                stored(PayloadOf<T>(payload));
            else
                stored();
        };
        return listener;
    }
    template <class T, class Callback>
    static std::function<void(const void*)> Wrap(Callback callback) {
        constexpr bool takesPayload = TakesPayload<T, Callback>();
        return [callback = std::move(callback)](const void* payload) mutable {
            if constexpr (takesPayload)
                callback(PayloadOf<T>(payload));
            else
                callback();
        };
    }

    /// A small payload is kept in its channel itself, beside the listeners, so that the units' orders, sent to each of
    /// them in every frame, find both at once.
    template <class T>
    const T* KeepIn(Channel& channel, T payload) {
        static_assert(!std::is_pointer_v<T>, "a payload outlives its emission: pass a value, a Ref or a shared_ptr");
        if (void* kept = FindIn(channel, TypeOf<T>())) {
            T& value = *static_cast<T*>(kept);
            value = std::move(payload);
            return &value;
        }
        if (void* room = RoomIn(channel, sizeof(T), alignof(T))) {
            T* value = new (room) T(std::move(payload));
            KeepInPlace(channel, TypeOf<T>(), value, [](void* kept) { static_cast<T*>(kept)->~T(); });
            return value;
        }
        auto box = std::make_unique<Box<T>>(std::move(payload));
        T* value = &box->value;
        StoreIn(channel, std::move(box), value);
        return value;
    }

    /// `type` is what the event carries, or null for a listener of any event.
    Subscription Subscribe(Name event, const void* type, const Tracked* owner,
                           std::function<void(const void*)> callback);
    /// `listener` brings its own call.
    Subscription Subscribe(Name event, const void* type, const Tracked* owner, Listener listener);
    /// For an event that carries nothing.
    void Send(Name event, const void* type);
    void SendOn(const Channel& channel, Name event, const void* payload);
    /// The channel's payload, if it is of that type.
    static void* FindIn(Channel& channel, const void* type);
    /// Ends the channel's payload, and answers room in the channel for one of that size, or null when it is too large.
    static void* RoomIn(Channel& channel, std::size_t size, std::size_t align);
    static void KeepInPlace(Channel& channel, const void* type, void* value, void (*destroy)(void*));
    static void StoreIn(Channel& channel, std::unique_ptr<Stored> box, void* value);
    void Add(Name event, const void* type, Listener listener);
    void Remove(Name event, const Listener& listener);
    const void* Payload(Name event, const void* type) const;
    Channel* FindChannel(Name event) const;
    /// Holds the channel to `type`, or throws when its event is known to carry another. Null leaves it as it is.
    static void HoldTo(Channel& channel, Name event, const void* type);
    /// Records that the event carries `type`, or throws when it is known to carry another on any bus.
    static void Claim(Name event, const void* type);
    /// Also holds the channel to `type`, when that is not null.
    Channel& OpenChannel(Name event, const void* type);

    /// The channels where each owner has listened, so that `StopAll(owner)` on the battle's bus, with a listener or
    /// more for every unit, does not go through all of them each time a unit falls.
    struct Owners;
    void Note(Life owner, Channel& channel);

    Rules rules;
    std::unique_ptr<Owners> owners;
    /// In the order opened.
    std::vector<std::unique_ptr<Channel>> channels;
    /// The channels by the hash of their name, open addressed; its size is a power of two, at least twice theirs.
    struct Slot {
        std::uint64_t hash = 0;
        Channel* channel = nullptr;
    };
    std::vector<Slot> table;
    /// The channels found last, by their hash, beside the table: a unit's order in every frame then needs no look in
    /// the table, which lies elsewhere in memory.
    mutable std::array<Slot, 4> recent{};
};

} // namespace engine
