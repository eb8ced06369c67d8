#include "content/Content.h"
#include "content/gallery/Gallery.h"
#include "content/scenes/KitchenScenes.h"
#include "engine/core/Engine.h"

namespace content {

// One line per scene builder; the builders live next to their content.
void registerScenes(eng::Engine& engine) {
    engine.scenes().add("gallery", gallery::buildGallery);
    engine.scenes().add("gallery close", [](eng::Scene& s) {
        gallery::buildGalleryAt(s, {-4.4f, 1.5f, -2.6f}, {-4.4f, 1.1f, 0});
    });
    for (const auto& room : gallery::roomNames())
        engine.scenes().add("gallery " + room, [room](eng::Scene& s) { gallery::buildRoomView(s, room); });
    scenes::registerKitchenScenes(engine);
}

std::string openingScene(eng::Engine& engine) {
    const std::string* first = engine.buildOrder().at(0);
    if (first && engine.scenes().find(*first)) return *first;
    return scenes::kKitchenSandbox;
}

}  // namespace content
