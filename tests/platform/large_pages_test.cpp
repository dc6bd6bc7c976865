#include "platform/large_pages.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(LargePages, ABlockKeepsItsPixelsWhileItGrowsPastTheThresholdAndShrinksBack) {
    using Pixels = std::vector<std::uint32_t, platform::LargePageAllocator<std::uint32_t>>;
    const std::size_t large = 3 * platform::LargePages::Threshold / sizeof(std::uint32_t);
    Pixels pixels(1000);
    std::iota(pixels.begin(), pixels.end(), 0u);
    // From the heap into large pages, and a copy of that back onto the heap: each freed as it was allocated.
    pixels.resize(large, 7);
    EXPECT_EQ(pixels[999], 999u);
    EXPECT_EQ(pixels[large - 1], 7u);
    pixels.resize(1000);
    pixels.shrink_to_fit();
    EXPECT_EQ(pixels.back(), 999u);
    const Pixels copy(large, 9);
    EXPECT_EQ(copy[large / 2], 9u);
}

/// The lines that the probe prints, started with `environment` put before it by `env`, through `loader` if it has one.
std::string Probe(const std::string& environment, const std::string& loader = {}) {
    const std::string command = "env -u GLIBC_TUNABLES -u DUSKHOLD_HEAP_RESTARTED -u LD_PRELOAD " + environment + " " +
                                loader + " " DUSKHOLD_HEAP_PROBE " one 'two words'";
    std::FILE* output = popen(command.c_str(), "r");
    std::string lines;
    for (char buffer[256]; std::fgets(buffer, sizeof buffer, output);)
        lines += buffer;
    EXPECT_EQ(pclose(output), 0) << command;
    return lines;
}

bool SystemGivesLargePages() {
    std::ifstream modes("/sys/kernel/mm/transparent_hugepage/enabled");
    const std::string offered((std::istreambuf_iterator<char>(modes)), {});
    return !offered.empty() && offered.find("[never]") == std::string::npos;
}

/// The game starts afresh once, with its arguments, and what it starts in turn gets the setting that it had; where
/// the choice is made already, or the loader was asked by hand to run the game, it goes on as it is.
TEST(LargePages, TheHeapsRestartComesOnceAndLeavesTheSettingAsItWas) {
    const bool restarts = platform::LargePages::ChoosesForTheHeap() && SystemGivesLargePages();
    const std::string loader = "/lib64/ld-linux-x86-64.so.2";
    const std::string copied = (std::filesystem::path(testing::TempDir()) / "loader.so").string();
    if (std::filesystem::exists(loader))
        std::filesystem::copy_file(loader, copied, std::filesystem::copy_options::overwrite_existing);
    struct Case {
        std::string environment, loader;
        bool restarted;
        std::string tunables;
        std::string marker = "unset"; ///< As a build that makes no choice leaves it.
    };
    const Case cases[] = {
        {"", "", restarts, "unset"},
        {"GLIBC_TUNABLES=glibc.malloc.tcache_count=3", "", restarts, "[glibc.malloc.tcache_count=3]"},
        {"GLIBC_TUNABLES=", "", restarts, "[]"},
        {"GLIBC_TUNABLES=glibc.malloc.hugetlb=0", "", false, "[glibc.malloc.hugetlb=0]"},
        // A marker that some other program left is no restart of the game's.
        {"DUSKHOLD_HEAP_RESTARTED=1 GLIBC_TUNABLES=glibc.malloc.tcache_count=3", "", restarts,
         "[glibc.malloc.tcache_count=3]", "[1]"},
        {"DUSKHOLD_HEAP_RESTARTED=", "", restarts, "unset", "[]"},
        {"", loader, false, "unset"},
        {"", copied, false, "unset"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.environment + " " + test.loader);
        if (!test.loader.empty() && !std::filesystem::exists(test.loader))
            continue;
        const std::string starts = test.restarted ? "start\nstart\n" : "start\n";
        const std::string marker = platform::LargePages::ChoosesForTheHeap() ? "unset" : test.marker;
        EXPECT_EQ(Probe(test.environment, test.loader), starts + "tunables " + test.tunables + "\nmarker " + marker +
                                                            "\nchosen " + (test.restarted ? "1" : "0") +
                                                            "\nargument [one]\nargument [two words]\n");
    }
}

} // namespace
