/*
 * Checks that eng::joinWords undoes eng::splitConsoleLine, comparing word lists rather than text,
 * so the joined line may differ from the input in spacing or quoting.
 */
#include <string>
#include <vector>

#include "engine/app/Console.h"
#include "engine/app/ValueText.h"
#include "tests/fuzz/FuzzTargets.h"

namespace fuzz {

int consoleLine(const uint8_t* data, size_t size) {
    std::string_view line(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> words, again;
    std::string error;
    if (!eng::splitConsoleLine(line, words, error)) {
        // Refusing a line is a valid outcome, but only with a reason in error.
        if (error.empty()) fail("a refused line gives no reason", line);
        return 0;
    }
    std::string joined = eng::joinWords(words);
    if (!eng::splitConsoleLine(joined, again, error)) fail("joined words do not split", line);
    if (again != words) fail("joined words split into other words", line);
    return 0;
}

}  // namespace fuzz
