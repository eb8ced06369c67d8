#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Scene;

// Builds a scene's objects into an empty scene. Fields set here are in place before
// any awake runs.
using SceneBuilder = std::function<void(Scene&)>;

// Every scene the game can load, by name.
class SceneRegistry {
public:
    void add(std::string name, SceneBuilder builder) { builders_[std::move(name)] = std::move(builder); }
    const SceneBuilder* find(std::string_view name) const {
        auto it = builders_.find(name);
        return it == builders_.end() ? nullptr : &it->second;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& [name, _] : builders_) out.push_back(name);
        return out;
    }

private:
    std::map<std::string, SceneBuilder, std::less<>> builders_;
};

}  // namespace eng
