#include <cstdio>

int main() {
    std::puts("Duskhold " DUSKHOLD_VERSION);
}
