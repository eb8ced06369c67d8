/*
 * Ends a failed fuzz check by dumping its input.
 */
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/FuzzTargets.h"

namespace fuzz {

void fail(const char* what, std::string_view input) {
    std::fprintf(stderr, "fuzz check failed: %s\ninput (%zu bytes):", what, input.size());
    // As unsigned char, byte 0xff prints as ff, not ffffffff.
    for (unsigned char c : input) std::fprintf(stderr, " %02x", c);
    std::fprintf(stderr, "\n");
    std::abort();
}

}  // namespace fuzz
