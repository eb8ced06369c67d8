#include "content/SceneTable.h"
#include "content/gallery/Gallery.h"

namespace content {

// Look-only scenes: the cast lined up, and each room seen from its player spot.
void addGalleryScenes(SceneTable& table) {
    table.add({"gallery", kByName, kByName, gallery::buildGallery});
    table.add({"gallery close", kByName, kByName, [](eng::Scene& s) {
                   gallery::buildGalleryAt(s, {-4.4f, 1.5f, -2.6f}, {-4.4f, 1.1f, 0});
               }});
    for (const auto& room : gallery::roomNames())
        table.add({"gallery " + room, kByName, kByName, [room](eng::Scene& s) { gallery::buildRoomView(s, room); }});
}

}  // namespace content
