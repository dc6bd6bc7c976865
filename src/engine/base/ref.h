/// Weak handles. Whatever can be pointed at across frames, listen to a bus or own a routine is `Tracked`; a `Ref` to
/// it tests false once it is gone, and throws instead of touching freed memory.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace engine {

/// Thrown by the use of a null or stale `Ref`. It ends the routine, hook or listener that used it, and no more.
class GoneError : public std::logic_error {
public:
    GoneError() : std::logic_error("used an object that is missing or destroyed") {}
};

/// The lifetime of one tracked thing: a slot, and the generation that the slot has while the thing lives.
class Life {
public:
    /// A life that has already ended.
    constexpr Life() = default;
    /// The life of the application.
    static constexpr Life Forever() { return {0, 1}; }

    bool Alive() const { return generations[slot] == generation; }
    constexpr bool operator==(const Life&) const = default;

private:
    friend class Tracked;
    constexpr Life(std::uint32_t slot, std::uint32_t generation) : slot(slot), generation(generation) {}

    static const std::uint32_t* generations;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

/// A copy has a life of its own.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked() { EndLife(); }

    Life GetLife() const { return life; }

protected:
    /// Lets every handle go stale ahead of the destructor.
    void EndLife();

private:
    Life life;
};

/// A life with nothing else to it: the owner of the listeners and routines of a service, or of one use of a pooled
/// object. `Renew` drops them all.
class Lifetime final : public Tracked {
public:
    void Renew();
};

[[noreturn]] void ThrowGone();

/// `T` may be incomplete, and may be an interface of the tracked thing.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target, Life life) : target(target), life(target ? life : Life{}) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : target(target), life(target ? target->GetLife() : Life{}) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : target(other.Get()), life(other.GetLife()) {}

    explicit operator bool() const { return life.Alive(); }
    /// Null when the target is gone. Good until the end of the frame.
    T* Get() const { return life.Alive() ? target : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!life.Alive())
            ThrowGone();
        return *target;
    }

    /// Null when the target is gone or is no `U`.
    template <class U>
    Ref<U> As() const {
        return {dynamic_cast<U*>(Get()), life};
    }

    Life GetLife() const { return life; }
    /// By identity, which outlasts the target.
    bool operator==(const Ref& other) const { return life == other.life; }
    /// A stale handle is not null in this sense, so test with `!ref`.
    bool operator==(std::nullptr_t) const = delete;

private:
    T* target = nullptr;
    Life life;
};

template <class T>
Ref(T*) -> Ref<T>;

} // namespace engine
