#include <cstdio>

#include "Version.h"

int main() {
    std::printf("%s %s\n", RLR_NAME, RLR_VERSION);
    return 0;
}
