#pragma once

// The parsers that read text from outside the game, each as a fuzz target: the function
// reads any bytes without crashing and checks what it parsed (a round trip through the
// matching writer), aborting with a message when a check fails. libFuzzer drives them in
// the fuzz build (scripts/fuzz.sh); the normal suite replays every case kept in
// tests/fuzz/corpus/<target>/.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {

// A console script line: split it; what was split, joined and split again is the same.
int consoleLine(const uint8_t* data, size_t size);
// A settings file: parse it; with no error, the settings are valid and read back the
// same from their own formatting; with an error, they are the defaults.
int settingsFile(const uint8_t* data, size_t size);
// The value of a `set`: the first byte picks a field of every kind, the rest is the value
// line; a value the field accepts reads back as text that writes the same value again.
int setValue(const uint8_t* data, size_t size);

// Prints what failed and the input, then aborts.
[[noreturn]] void fail(const char* what, std::string_view input);

struct Target {
    const char* name;  // its corpus folder
    int (*run)(const uint8_t*, size_t);
};
inline constexpr Target kTargets[] = {
    {"console_line", consoleLine},
    {"settings", settingsFile},
    {"set_value", setValue},
};

}  // namespace fuzz
