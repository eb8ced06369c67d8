#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Component;
class GameObject;
class Object;
class Scene;

// Reads, writes and calls a component's members by name, through its reflect() list.
// Text forms: bool true/false; numbers as formatFloat/decimal; vectors, quaternions and
// colours as their components separated by blanks ("1 2 3"); strings as they are; a
// reference as the target's path ("Room/Lamp", "Room/Lamp:Light" for a component) or
// "none"; a list as its items separated by blanks, each quoted when needed.
//
// Each returns false with a message when the member is missing or the value does not fit.
bool readField(Component& c, std::string_view field, std::string& value, std::string& error);
// `words` is the value as the console's splitter found it (a vector takes one word per
// component; a string takes the words joined by blanks).
bool writeField(Component& c, std::string_view field, const std::vector<std::string>& words, Scene& scene,
                std::string& error);
bool callOperation(Component& c, std::string_view operation, std::string& error);

// The path of an object or component for printing ("none" when null).
std::string pathOf(const Object* o);
// The object or component a path names: "A/B" or "A/B:Type"; null when none.
Object* resolvePath(Scene& scene, std::string_view path);

}  // namespace eng
