#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// How the console writes and reads values: numbers in their shortest exact form, words
// quoted only when they must be, so that what `get` prints `set` reads back.

// The shortest text that reads back as the same float ("0.1", "17", "-2.5", "1e+20").
std::string formatFloat(float v);
// A whole word of decimal digits with an optional sign, in range; else nullopt.
std::optional<int> parseInt(std::string_view s);
// A finite decimal number; else nullopt.
std::optional<float> parseFloat(std::string_view s);
std::optional<bool> parseBool(std::string_view s);
// The word as the console's line splitter reads it back: unchanged when it has no
// blank, quote or backslash and does not start with '#', else in double quotes with
// \" and \\ escaped.
std::string quoteWord(std::string_view s);
// Words joined by single blanks, each quoted as needed.
std::string joinWords(const std::vector<std::string>& words);

}  // namespace eng
