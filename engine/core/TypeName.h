#pragma once

#include <string_view>

namespace eng {

// The unqualified name of a type as the compiler spells it ("stoneinstantiate" for
// game::stoneinstantiate): the name components are known by in the console.
template <class T>
constexpr std::string_view typeNameOf() {
    std::string_view p = __PRETTY_FUNCTION__;
    // GCC: "... [with T = game::stone; std::string_view = ...]"; Clang: "... [T = game::stone]"
    size_t start = p.find("T = ") + 4;
    size_t end = p.find_first_of(";]", start);
    std::string_view full = p.substr(start, end - start);
    size_t colon = full.rfind("::");
    return colon == std::string_view::npos ? full : full.substr(colon + 2);
}

}  // namespace eng
