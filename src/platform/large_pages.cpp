#include "platform/large_pages.h"

#include <sys/auxv.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <new>
#include <string>
#include <string_view>

#ifndef __has_feature
#define __has_feature(feature) 0
#endif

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

void ForTheHeap(char** argv) {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !__has_feature(address_sanitizer) &&                       \
    !__has_feature(memory_sanitizer) && !__has_feature(thread_sanitizer)
    constexpr const char* choice = "glibc.malloc.hugetlb";
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    const char* preloaded = std::getenv("LD_PRELOAD");
    if ((tunables && std::string_view(tunables).find(choice) != std::string_view::npos) || (preloaded && *preloaded) ||
        getauxval(AT_SECURE))
        return;
    std::ifstream modes("/sys/kernel/mm/transparent_hugepage/enabled");
    const std::string offered((std::istreambuf_iterator<char>(modes)), {});
    if (offered.empty() || offered.find("[never]") != std::string::npos)
        return;
    // With the system's large pages handed out only where asked for, the library asks for them.
    const std::string wanted = (tunables && *tunables ? std::string(tunables) + ":" : std::string()) + choice + "=1";
    if (setenv("GLIBC_TUNABLES", wanted.c_str(), 1) != 0)
        return;
    execv("/proc/self/exe", argv);
    // Started afresh or not, the game runs the same; here it goes on with small pages.
    if (tunables)
        setenv("GLIBC_TUNABLES", tunables, 1);
    else
        unsetenv("GLIBC_TUNABLES");
#else
    (void)argv;
#endif
}

} // namespace platform::LargePages
