#include "content/Content.h"

#include "content/scenes/KitchenScenes.h"
#include "engine/core/Engine.h"

namespace content {

// One line per scene builder; the builders live next to their content.
void registerScenes(eng::Engine& engine) {
    (void)engine;
    scenes::registerKitchenScenes(engine);
}

}  // namespace content
