#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace game {

// A label showing the scene's place in the build order: "Level " and the build index,
// written when the scene starts.
class uicontroller : public eng::ComponentOf<uicontroller> {
public:
    eng::Handle<eng::Text> scenetext;

    void reflect(eng::Reflector& r) override { r.field("scenetext", scenetext); }

protected:
    void start() override;
};

}  // namespace game
