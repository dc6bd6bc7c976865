/// Shows what the heap's restart does to a program: a line for each start, then the setting and the marker as the
/// program goes on with them, whether the running process was started with large pages chosen, and its arguments.
#include "platform/large_pages.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string Shown(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string("[") + value + "]" : "unset";
}

} // namespace

int main(int, char** argv) {
    // Written at once, as the restart replaces the process and anything buffered with it.
    constexpr char started[] = "start\n";
    if (write(STDOUT_FILENO, started, sizeof started - 1) < 0)
        return 1;
    platform::LargePages::ForTheHeap(argv);
    // What the process was started with, whatever it has set since.
    std::ifstream environment("/proc/self/environ");
    const std::string initial((std::istreambuf_iterator<char>(environment)), {});
    std::printf("tunables %s\nmarker %s\nchosen %d\n", Shown("GLIBC_TUNABLES").c_str(),
                Shown("DUSKHOLD_HEAP_RESTARTED").c_str(),
                initial.find("glibc.malloc.hugetlb=1") != std::string::npos ? 1 : 0);
    for (char** argument = argv + 1; *argument; ++argument)
        std::printf("argument [%s]\n", *argument);
}
