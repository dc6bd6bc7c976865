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

// Under a sanitizer the heap is the sanitizer's own, and the C library's choice of pages does not apply.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !__has_feature(address_sanitizer) &&                       \
    !__has_feature(memory_sanitizer) && !__has_feature(thread_sanitizer)
#define DUSKHOLD_HEAP_PAGES_CHOSEN 1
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

#ifdef DUSKHOLD_HEAP_PAGES_CHOSEN
namespace {

/// Set for the program started afresh: its process number, then the setting as it was before after a '=', or
/// nothing more where there was none. The number tells the game's own restart from a marker that some other
/// program left in the environment.
constexpr const char* Restarted = "DUSKHOLD_HEAP_RESTARTED";

} // namespace
#endif

void ForTheHeap(char** argv) {
#ifdef DUSKHOLD_HEAP_PAGES_CHOSEN
    constexpr const char* setting = "GLIBC_TUNABLES";
    constexpr const char* choice = "glibc.malloc.hugetlb";
    const std::string self = std::to_string(getpid());
    // Started afresh: the library has read the setting, and what the game starts in turn gets the one it had.
    if (const char* marker = std::getenv(Restarted)) {
        const std::string_view mark(marker);
        const bool ours = mark.starts_with(self) && (mark.size() == self.size() || mark[self.size()] == '=');
        if (ours && mark.size() > self.size())
            setenv(setting, marker + self.size() + 1, 1);
        else if (ours)
            unsetenv(setting);
        unsetenv(Restarted);
        if (ours)
            return;
    }
    const char* tunables = std::getenv(setting);
    const char* preloaded = std::getenv("LD_PRELOAD");
    // Without a loader of its own, the program is either built whole or is the loader, asked by hand to run the
    // game: started afresh with the game's arguments, the loader would not find the game.
    if ((tunables && std::string_view(tunables).find(choice) != std::string_view::npos) || (preloaded && *preloaded) ||
        getauxval(AT_SECURE) || getauxval(AT_BASE) == 0)
        return;
    std::ifstream modes("/sys/kernel/mm/transparent_hugepage/enabled");
    const std::string offered((std::istreambuf_iterator<char>(modes)), {});
    if (offered.empty() || offered.find("[never]") != std::string::npos)
        return;
    // With the system's large pages handed out only where asked for, the library asks for them.
    const std::string old = tunables ? std::string(tunables) : std::string();
    const std::string wanted = (old.empty() ? std::string() : old + ":") + choice + "=1";
    if (setenv(Restarted, (tunables ? self + "=" + old : self).c_str(), 1) != 0 ||
        setenv(setting, wanted.c_str(), 1) != 0) {
        unsetenv(Restarted);
        return;
    }
    execv("/proc/self/exe", argv);
    // Started afresh or not, the game runs the same; here it goes on with small pages.
    unsetenv(Restarted);
    if (tunables)
        setenv(setting, old.c_str(), 1);
    else
        unsetenv(setting);
#else
    (void)argv;
#endif
}

bool ChoosesForTheHeap() {
#ifdef DUSKHOLD_HEAP_PAGES_CHOSEN
    return true;
#else
    return false;
#endif
}

} // namespace platform::LargePages
