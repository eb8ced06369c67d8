/*
 * Converts between key codes and their text names with one constant table whose positions are the
 * numeric values of the Key enum. Going from key to name is a bounds-checked array read, while
 * going from name to key scans the same table and casts the matching index back. Because both
 * directions share the table, a name returned for a real key converts back to that key. The table
 * is built at compile time and never written, so neither function depends on any set-up call.
 */
#include "engine/input/Key.h"

#include <array>

namespace eng {
namespace {
// Entry i must name the enumerator with value i, so a new key has to be inserted at the same place
// here and in the enum. The array size comes from Key::Count: one entry too many fails to compile,
// but a missing one compiles and leaves an empty name at the end, with the names after the gap
// shifted by one.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kNames = {"A",           "B",
                                                                                  "C",           "D",
                                                                                  "E",           "F",
                                                                                  "G",           "H",
                                                                                  "I",           "J",
                                                                                  "K",           "L",
                                                                                  "M",           "N",
                                                                                  "O",           "P",
                                                                                  "Q",           "R",
                                                                                  "S",           "T",
                                                                                  "U",           "V",
                                                                                  "W",           "X",
                                                                                  "Y",           "Z",
                                                                                  "Alpha0",      "Alpha1",
                                                                                  "Alpha2",      "Alpha3",
                                                                                  "Alpha4",      "Alpha5",
                                                                                  "Alpha6",      "Alpha7",
                                                                                  "Alpha8",      "Alpha9",
                                                                                  "Space",       "Return",
                                                                                  "Escape",      "Tab",
                                                                                  "Backspace",   "Backquote",
                                                                                  "LeftShift",   "RightShift",
                                                                                  "LeftControl", "RightControl",
                                                                                  "LeftAlt",     "RightAlt",
                                                                                  "UpArrow",     "DownArrow",
                                                                                  "LeftArrow",   "RightArrow",
                                                                                  "F1",          "F2",
                                                                                  "F3",          "F4",
                                                                                  "F5",          "F6",
                                                                                  "F7",          "F8",
                                                                                  "F9",          "F10",
                                                                                  "F11",         "F12",
                                                                                  "Mouse0",      "Mouse1",
                                                                                  "Mouse2"};
}  // namespace

// The view points at a string literal, so it stays valid for the whole run and the caller need not
// copy it.
std::string_view keyName(Key k) {
    size_t i = static_cast<size_t>(k);
    // Key::Count equals the table size, so it fails this test and gives an empty view, as does any
    // value cast from an integer outside the enum.
    return i < kNames.size() ? kNames[i] : std::string_view{};
}

std::optional<Key> keyFromName(std::string_view name) {
    // The comparison is exact and case-sensitive: "Alpha0" matches at index 26, right after the 26
    // letters, and becomes Key::Alpha0, while "alpha0" matches nothing.
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Key>(i);
    // An unknown name is reported as nullopt rather than as some default key, so the caller has to
    // handle it.
    return std::nullopt;
}

}  // namespace eng
