#include <cstdlib>
#include <vector>

#include "GlFixture.h"
#include "engine/render/gl/StaticBatches.h"

using namespace eng;

namespace {

// Two rows of boxes in two materials on a textured floor under a shadowing sun, all in
// one cell of space: the boxes of each row share a material, so each row can be drawn
// as one batch.
struct Shelf {
    GlFixture* f;
    std::vector<MeshRenderer*>* boxes;
    void operator()(Scene& s) const {
        auto& env = s.createObject("Environment").addComponent<Environment>();
        env.sky = SkyKind::Gradient;
        f->addCamera(s, {1.8f, 3, -5}, {1.8f, 0.5f, 0.5f});
        f->addSun(s, {50, 30, 0});
        f->addMesh(s, meshes::plane({12, 12}), Color::rgb(200, 190, 170), {0, 0, 0}, Texture::Wood);
        MaterialPtr red = Material::make(Color::rgb(200, 50, 40)), blue = Material::make(Color::rgb(40, 80, 200));
        for (int i = 0; i < 6; ++i) {
            auto& o = s.createObject("Box");
            o.transform().setPosition({0.3f + 0.6f * static_cast<float>(i), 0.3f, i % 2 ? 1.5f : 0.5f});
            o.transform().setEulerAngles({0, 15.f * static_cast<float>(i), 0});
            o.transform().setLocalScale({0.4f, 0.5f + 0.1f * static_cast<float>(i), 0.4f});
            boxes->push_back(&o.addComponent<MeshRenderer>(meshes::box({1, 1, 1}), i % 2 ? red : blue));
        }
    }
};

// The largest difference of one channel between two frames read back.
int largestDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    int worst = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) worst = std::max(worst, std::abs(a[i] - b[i]));
    return worst;
}

}  // namespace

TEST_F(GlFixture, StillRenderersAreBatchedWithoutChangingThePicture) {
    std::vector<MeshRenderer*> boxes;
    open(Shelf{this, &boxes});
    renderer->setStaticBatching(false);
    frames(2);
    const std::vector<uint8_t> single = pixels;
    const int singleCalls = renderer->stats().drawCalls;

    renderer->setStaticBatching(true);
    frames(gl::StaticBatches::kSettleFrames + 1);
    // Two batches, each drawn once in the shadow pass and once in view, in place of six
    // boxes drawn twice each.
    EXPECT_EQ(renderer->stats().drawCalls, singleCalls - 8);
    EXPECT_EQ(renderer->stats().meshesDrawn, 7);
    EXPECT_LE(largestDifference(pixels, single), 2) << "batching changed the picture";

    struct Change {
        const char* what;
        void (*apply)(MeshRenderer&);
        int framesToShow;  // a removal is done at the end of the frame it was asked in
    };
    const Change changes[] = {
        {"a box moved",
         [](MeshRenderer& r) {
             r.transform().setPosition(r.transform().position() + Vec3{0, 0, -1});
         },
         1},
        {"a box given another colour", [](MeshRenderer& r) { r.material = Material::make(Color::rgb(30, 200, 40)); },
         1},
        {"a box hidden", [](MeshRenderer& r) { r.gameObject().setActive(false); }, 1},
        {"a box removed", [](MeshRenderer& r) { r.scene().destroy(r.gameObject()); }, 2},
    };
    for (size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(changes[i].what);
        changes[i].apply(*boxes[i]);
        // The frame that shows the change drawn box by box shows it batched as well.
        frames(changes[i].framesToShow);
        const std::vector<uint8_t> batched = pixels;
        renderer->setStaticBatching(false);
        frames(1);
        EXPECT_LE(largestDifference(batched, pixels), 2);
        renderer->setStaticBatching(true);
        frames(gl::StaticBatches::kSettleFrames + 1);
    }
}
