#pragma once

#include <cstdio>
#include <cstdlib>

// Aborts, which makes the fuzzer keep the input.
inline void require(bool holds, const char* promise)
{
    if (!holds) {
        std::fprintf(stderr, "Broken: %s\n", promise);
        std::abort();
    }
}
