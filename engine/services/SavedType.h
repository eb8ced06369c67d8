#pragma once

namespace eng {

// The two kinds of value the preferences store keeps under a key.
enum class SavedType { Int, Float };

// "int" or "float", as the console spells the type.
constexpr const char* savedTypeName(SavedType type) { return type == SavedType::Int ? "int" : "float"; }

}  // namespace eng
