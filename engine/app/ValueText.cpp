#include "engine/app/ValueText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

// Older libc++ (Emscripten's, in the browser build) has no floating-point to_chars or
// from_chars; there the same texts are made with printf and strtof.
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 170000
#define SANDBOX_FLOAT_CHARCONV 0
#else
#define SANDBOX_FLOAT_CHARCONV 1
#endif

namespace eng {

namespace {

#if !SANDBOX_FLOAT_CHARCONV
// A decimal number as from_chars reads one: [-]digits[.digits][e[+-]digits], a digit at
// least before the exponent; no blanks, hex, infinities or NaN.
bool decimalNumber(std::string_view s) {
    size_t i = 0, digits = 0;
    if (i < s.size() && s[i] == '-') ++i;
    for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) ++digits;
    if (i < s.size() && s[i] == '.')
        for (++i; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) ++digits;
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        size_t exponent = 0;
        for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) ++exponent;
        if (exponent == 0) return false;
    }
    return i == s.size();
}
#endif

}  // namespace

std::string formatFloat(float v) {
#if SANDBOX_FLOAT_CHARCONV
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    if (ec != std::errc()) return "nan";
    return std::string(buf, end);
#else
    if (!std::isfinite(v)) return std::isnan(v) ? "nan" : (v < 0 ? "-inf" : "inf");
    // The fewest significant digits that read back as the same float.
    char buf[64];
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, static_cast<double>(v));
        if (std::strtof(buf, nullptr) == v) break;
    }
    return buf;
#endif
}

std::optional<int> parseInt(std::string_view s) {
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<float> parseFloat(std::string_view s) {
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
#if SANDBOX_FLOAT_CHARCONV
    float v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
#else
    if (!decimalNumber(s)) return std::nullopt;
    float v = std::strtof(std::string(s).c_str(), nullptr);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
#endif
}

std::optional<bool> parseBool(std::string_view s) {
    if (s == "true" || s == "1" || s == "on") return true;
    if (s == "false" || s == "0" || s == "off") return false;
    return std::nullopt;
}

std::string quoteWord(std::string_view s) {
    bool plain = !s.empty();
    for (char c : s)
        if (c == ' ' || c == '\t' || c == '"' || c == '\\' || c == '\n' || c == '\r') plain = false;
    // A word starting with '#' would read as a comment or a build index.
    if (!s.empty() && s.front() == '#') plain = false;
    if (plain) return std::string(s);
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
    return out;
}

std::string joinWords(const std::vector<std::string>& words) {
    std::string out;
    for (size_t i = 0; i < words.size(); ++i) {
        if (i) out += ' ';
        out += quoteWord(words[i]);
    }
    return out;
}

}  // namespace eng
