#include "platform/large_pages.h"

#include <sys/mman.h>

#include <new>

namespace platform::LargePages {

void* Allocate(std::size_t bytes) {
    if (bytes < Threshold)
        return ::operator new(bytes);
    void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        throw std::bad_alloc();
    // Only advice: a system without large pages, or with them switched off, gives small ones as before.
    madvise(block, bytes, MADV_HUGEPAGE);
    return block;
}

void Free(void* block, std::size_t bytes) noexcept {
    if (bytes < Threshold)
        ::operator delete(block);
    else
        munmap(block, bytes);
}

} // namespace platform::LargePages
