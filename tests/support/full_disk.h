/// While one exists, every write of this process to a file fails.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace test {

class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &roomy);
        const rlimit full{0, roomy.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &roomy); }

private:
    rlimit roomy{};
};

} // namespace test
