/// Memory for a block of many megabytes, such as a picture as it is read: every 4 KB page of fresh memory costs a
/// trip into the system the first time it is written, which for a backdrop adds up to more than decoding it. A block
/// this large is asked of the system in pages of 2 MB where it has them, each a single trip.
#pragma once

#include <cstddef>

namespace platform {

namespace LargePages {

/// Below this, a block comes from the ordinary heap.
inline constexpr std::size_t Threshold = std::size_t{2} << 20;

/// Throws `std::bad_alloc` when there is no memory.
void* Allocate(std::size_t bytes);
/// With the size it was allocated with.
void Free(void* block, std::size_t bytes) noexcept;

/// Has the C library take the whole heap in pages of 2 MB where the system gives them. By night the crowd's objects
/// are read all over the heap every frame, and with small pages finding where each page lies costs as much again as
/// the reads. The library reads that choice only as a process starts, so the first call of `main` starts the program
/// afresh, the same process with the same arguments, with the choice made, and there puts the setting back as it was
/// for whatever the game starts in turn. It returns where there is nothing to do: the choice already made either way,
/// no large pages on this system, a sanitizer's or a preloaded tool's own heap (a profiler's), a program that the
/// system runs with raised rights, a program built whole, or the game run by a dynamic loader by hand.
void ForTheHeap(char** argv);
/// Whether this build can make that choice at all: a sanitizer's heap is its own.
bool ChoosesForTheHeap();

} // namespace LargePages

/// For a container of such blocks: `std::vector<std::uint32_t, LargePageAllocator<std::uint32_t>>`.
template <class T>
struct LargePageAllocator {
    using value_type = T;

    LargePageAllocator() = default;
    template <class U>
    LargePageAllocator(const LargePageAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(LargePages::Allocate(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { LargePages::Free(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const LargePageAllocator<U>&) const noexcept {
        return true;
    }
};

} // namespace platform
