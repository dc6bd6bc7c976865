#include "platform/large_pages.h"

#include <link.h>
#include <sys/auxv.h>
#include <sys/mman.h>
#include <sys/stat.h>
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

namespace {

/// Set for the program started afresh: the setting as it was before, after a '=', or nothing where there was none.
constexpr const char* Restarted = "DUSKHOLD_HEAP_RESTARTED";

/// Whether the system's program is the dynamic loader, which was asked to run the game: starting the loader afresh
/// with the game's arguments would not start the game.
bool RunByTheLoader() {
    const char* interpreter = nullptr;
    // The first object is the program itself; its interpreter is the loader that it names.
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* found) {
            for (int index = 0; index < info->dlpi_phnum; ++index)
                if (info->dlpi_phdr[index].p_type == PT_INTERP)
                    *static_cast<const char**>(found) =
                        reinterpret_cast<const char*>(info->dlpi_addr + info->dlpi_phdr[index].p_vaddr);
            return 1;
        },
        &interpreter);
    struct stat loader{}, program{};
    return interpreter && stat(interpreter, &loader) == 0 && stat("/proc/self/exe", &program) == 0 &&
           loader.st_dev == program.st_dev && loader.st_ino == program.st_ino;
}

} // namespace

void ForTheHeap(char** argv) {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !__has_feature(address_sanitizer) &&                       \
    !__has_feature(memory_sanitizer) && !__has_feature(thread_sanitizer)
    constexpr const char* setting = "GLIBC_TUNABLES";
    constexpr const char* choice = "glibc.malloc.hugetlb";
    // Started afresh: the library has read the setting, and what the game starts in turn gets the one it had.
    if (const char* before = std::getenv(Restarted)) {
        if (*before == '=')
            setenv(setting, before + 1, 1);
        else
            unsetenv(setting);
        unsetenv(Restarted);
        return;
    }
    const char* tunables = std::getenv(setting);
    const char* preloaded = std::getenv("LD_PRELOAD");
    if ((tunables && std::string_view(tunables).find(choice) != std::string_view::npos) || (preloaded && *preloaded) ||
        getauxval(AT_SECURE) || RunByTheLoader())
        return;
    std::ifstream modes("/sys/kernel/mm/transparent_hugepage/enabled");
    const std::string offered((std::istreambuf_iterator<char>(modes)), {});
    if (offered.empty() || offered.find("[never]") != std::string::npos)
        return;
    // With the system's large pages handed out only where asked for, the library asks for them.
    const std::string old = tunables ? std::string(tunables) : std::string();
    const std::string wanted = (old.empty() ? std::string() : old + ":") + choice + "=1";
    if (setenv(Restarted, tunables ? ("=" + old).c_str() : "", 1) != 0 || setenv(setting, wanted.c_str(), 1) != 0) {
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

} // namespace platform::LargePages
