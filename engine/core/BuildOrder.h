#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The scenes of one build, by build index. A scene that is not listed can still be
// loaded by name; its build index is then -1.
struct BuildOrder {
    std::string name;
    std::vector<std::string> scenes;

    int indexOf(std::string_view scene) const {
        for (size_t i = 0; i < scenes.size(); ++i)
            if (scenes[i] == scene) return static_cast<int>(i);
        return -1;
    }
    const std::string* at(int index) const {
        if (index < 0 || index >= static_cast<int>(scenes.size())) return nullptr;
        return &scenes[static_cast<size_t>(index)];
    }
};

}  // namespace eng
