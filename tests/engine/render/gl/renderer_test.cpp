/*
 * Draws small scenes in a real GL window and judges them by the pixels read back, the renderer's
 * counters or both. A builder runs inside open() and may keep raw pointers to components that the
 * test changes later; the engine owns them. A change reaches the pixels only with the next
 * frames() call, which overwrites the previous picture, so readings to be compared are taken out
 * first. World points become pixels through the camera the builder added, so a sample shows
 * whatever lies nearest the eye there.
 */
#include <set>

#include "engine/render/BlurEffect.h"
#include "engine/render/Crosshair.h"
#include "engine/render/ParticleSystem.h"
#include "tests/engine/render/gl/GlFixture.h"

using namespace eng;

namespace {

// A sunlit floor with a red box on it, seen from above and in front; the sun comes
// from behind the camera's left shoulder, so the box throws its shadow to the back right.
struct LitRoom {
    // Borrowed from the running test. Its addCamera also sets the fixture's camera, which
    // atWorld() needs.
    GlFixture* f;
    MeshRenderer* box = nullptr;
    void operator()(Scene& s) const {
        auto& env = s.createObject("Environment").addComponent<Environment>();
        env.sky = SkyKind::Gradient;
        f->addCamera(s, {0, 3.5f, -6}, {0, 0.5f, 0});
        f->addSun(s, {50, 30, 0});
        f->addMesh(s, meshes::plane({12, 12}), Color::rgb(200, 190, 170), {0, 0, 0}, Texture::Wood);
    }
};

}  // namespace

TEST_F(GlFixture, LitSceneShowsColourLightAndShadow) {
    MeshRenderer* box = nullptr;
    open([&](Scene& s) {
        LitRoom{this}(s);
        box = &addMesh(s, meshes::box({1, 1, 1}), Color::rgb(200, 40, 30), {0, 0.5f, 0});
        addMesh(s, meshes::sphere(0.5f, 24), Color::rgb(40, 90, 200), {-2, 0.5f, 1});
    });
    frames(3);

    std::set<int> colours;
    for (int y = 0; y < h; y += 2)
        for (int x = 0; x < w; x += 2) {
            Rgb c = at(x, y);
            // Packs the three channels into one int so that the set counts distinct colours: (200,
            // 40, 30) becomes 13117470. Every second pixel each way is enough, 160 * 90 samples in
            // a 320 x 180 picture.
            colours.insert(c.r << 16 | c.g << 8 | c.b);
        }
    EXPECT_GT(colours.size(), 200u) << "the picture is blank or flat";

    // The middle of the box's front face: the box is 1 deep around z = 0 and the camera looks from
    // negative z.
    Rgb boxFront = atWorld({0, 0.5f, -0.5f});
    EXPECT_GT(boxFront.r, boxFront.g + 40) << "the red box should read red";
    Rgb sphere = atWorld({-2, 0.5f, 0.52f});
    EXPECT_GT(sphere.b, sphere.r + 30);

    // The sun shines along its forward axis: the floor just beyond the box along it is in shadow.
    Vec3 sunDir = Quat::euler(50, 30, 0) * Vec3::forward();
    Vec3 along{sunDir.x, 0, sunDir.z};
    // With the height dropped, the direction is brought back to length 1, so the factors below are
    // distances along the floor.
    along = along.normalized();
    Rgb shadowed = atWorld(Vec3{0, 0, 0} + along * 1.1f);
    Rgb lit = atWorld(Vec3{0, 0, 0} - along * 1.6f);
    EXPECT_LT(shadowed.luma() + 25, lit.luma()) << "no shadow behind the box";

    EXPECT_GE(renderer->stats().drawCalls, 4);  // shadow casters, meshes, sky
    // The floor, the box and the sphere. This count is exact, while the draw calls above only have
    // a lower bound.
    EXPECT_EQ(renderer->stats().meshesDrawn, 3);
}

TEST_F(GlFixture, MaterialSwitchShowsOnTheNextFrame) {
    MeshRenderer* box = nullptr;
    open([&](Scene& s) {
        LitRoom{this}(s);
        box = &addMesh(s, meshes::box({1.5f, 1.5f, 1.5f}), Color::rgb(220, 220, 220), {0, 0.75f, 0});
    });
    frames(2);
    Rgb before = atWorld({0, 0.75f, -0.75f});
    // Holds on to the first material so that the very same one can be put back after the flash.
    MaterialPtr normal = box->material;
    box->material = Material::make(Color::rgb(230, 20, 20));  // the hurt flash
    frames(1);
    Rgb hurt = atWorld({0, 0.75f, -0.75f});
    EXPECT_LT(std::abs(before.r - before.g), 20);
    EXPECT_GT(hurt.r, hurt.g + 80);
    box->material = normal;
    frames(1);
    Rgb back = atWorld({0, 0.75f, -0.75f});
    // Green tells best whether the grey is back, since the red material has almost none of it.
    EXPECT_NEAR(back.g, before.g, 4);
}

TEST_F(GlFixture, PointLightLightsOnlyWhileEnabledAndInRange) {
    Light* lamp = nullptr;
    open([&](Scene& s) {
        auto& env = s.createObject("Environment").addComponent<Environment>();
        // Nearly black ambient light, so that the wall's brightness comes almost wholly from the
        // lamp.
        env.ambientSky = env.ambientEquator = env.ambientGround = Color::rgb(10, 10, 10);
        env.sky = SkyKind::Background;
        addCamera(s, {0, 1, -4}, {0, 1, 0}).background = Color::black();
        addMesh(s, meshes::box({8, 4, 0.2f}), Color::rgb(200, 200, 200), {0, 1, 1});
        auto& o = s.createObject("Lamp");
        // The wall is 0.2 thick around z = 1, so its face is at 0.9: the lamp hangs 0.6 in front
        // of it, well within its range of 3.
        o.transform().setPosition({0, 1, 0.3f});
        lamp = &o.addComponent<Light>();
        lamp->range = 3;
        lamp->intensity = 2;
    });
    frames(1);
    int on = atWorld({0, 1, 0.9f}).luma();
    lamp->setEnabled(false);
    frames(1);
    int off = atWorld({0, 1, 0.9f}).luma();
    lamp->setEnabled(true);
    lamp->range = 0;  // the muzzle light between shots
    frames(1);
    int zeroRange = atWorld({0, 1, 0.9f}).luma();
    EXPECT_GT(on, off + 60);
    // An enabled light of zero range must add nothing, whatever its intensity; two levels are left
    // for rounding.
    EXPECT_LE(zeroRange, off + 2);
}

TEST_F(GlFixture, BlurSoftensTheViewAndSwitchesPerCamera) {
    BlurEffect* blur = nullptr;
    open([&](Scene& s) {
        LitRoom{this}(s);
        // Seven posts 0.3 wide and 0.6 apart give the blur hard edges to soften. Odd places are
        // white, negative ones too, as -3 % 2 is -1 and counts as true.
        for (int i = -3; i <= 3; ++i)
            addMesh(s, meshes::box({0.3f, 1.2f, 0.3f}), i % 2 ? Color::white() : Color::rgb(30, 30, 30),
                    {static_cast<float>(i) * 0.6f, 0.6f, 0});
        // LitRoom must have run by now, as it adds the camera this hangs on.
        blur = &camera->gameObject().addComponent<BlurEffect>();
        blur->setEnabled(false);
    });
    frames(1);
    double sharp = detail();
    blur->setEnabled(true);
    frames(1);
    double blurred = detail();
    blur->setEnabled(false);
    frames(1);
    double sharpAgain = detail();
    EXPECT_LT(blurred, sharp * 0.6);
    // Switching the effect off must bring the first picture back, with nothing of the blur left
    // over.
    EXPECT_NEAR(sharpAgain, sharp, sharp * 0.05);
}

TEST_F(GlFixture, CrosshairMarksTheCentre) {
    Crosshair* cross = nullptr;
    open([&](Scene& s) {
        addCamera(s, {0, 0, 0}, {0, 0, 1}).background = Color::rgb(20, 20, 30);
        cross = &camera->gameObject().addComponent<Crosshair>();
        cross->color = Color::white();
    });
    frames(1);
    // A bar lies to the right of the centre, past the gap.
    int bar = at(w / 2 + 8, h / 2).luma();
    // The background alone has a luma of (20 * 3 + 20 * 6 + 30) / 10 = 21, well under the limit of
    // 60.
    int centre = at(w / 2, h / 2).luma();
    // The same pixel without the crosshair shows that the brightness came from the bar and not
    // from the scene.
    cross->setEnabled(false);
    frames(1);
    int hidden = at(w / 2 + 8, h / 2).luma();
    EXPECT_GT(bar, 200);
    EXPECT_LT(centre, 60) << "the gap should stay clear";
    EXPECT_LT(hidden, 60);
}

TEST_F(GlFixture, ParticlesDrawAsBillboards) {
    ParticleSystem* ps = nullptr;
    open([&](Scene& s) {
        addCamera(s, {0, 0, -5}, {0, 0, 0}).background = Color::black();
        auto& o = s.createObject("Sparks");
        ps = &o.addComponent<ParticleSystem>();
        ps->startSpeed = 0;
        // With no steady rate the burst is the only source, and a lifetime of 10 s outlasts the
        // two frames, so exactly 50 particles must be drawn.
        ps->rate = 0;
        ps->burst = 50;
        ps->startLifetime = 10;
        ps->startSize = 0.5f;
        ps->shapeRadius = 1;
        ps->shape = ParticleShape::Sphere;
        ps->startColor = Color::rgb(255, 200, 80);
        ps->additive = true;
    });
    frames(2);
    int bright = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) bright += at(x, y).r > 120;
    EXPECT_EQ(renderer->stats().particlesDrawn, 50);
    EXPECT_GT(bright, 200);
    EXPECT_GT(at(w / 2, h / 2).r, 100) << "particles cluster around the emitter";
}

TEST_F(GlFixture, ObjectsOutsideTheViewAreCulled) {
    open([&](Scene& s) {
        addCamera(s, {0, 0, 0}, {0, 0, 1});
        addMesh(s, meshes::box({1, 1, 1}), Color::white(), {0, 0, 5});
        addMesh(s, meshes::box({1, 1, 1}), Color::white(), {0, 0, -5});  // behind
        addMesh(s, meshes::box({1, 1, 1}), Color::white(), {50, 0, 5});  // far to the side
    });
    frames(1);
    // Only the counters are checked, so the scene needs no light. Drawn and culled together
    // account for all three boxes.
    EXPECT_EQ(renderer->stats().meshesDrawn, 1);
    EXPECT_EQ(renderer->stats().meshesCulled, 2);
}

TEST_F(GlFixture, FogHidesTheDistanceInItsColour) {
    Environment* env = nullptr;
    open([&](Scene& s) {
        env = &s.createObject("Environment").addComponent<Environment>();
        env->sky = SkyKind::Background;
        env->fogColor = Color::rgb(40, 200, 90);
        env->fogMode = FogMode::Linear;
        // Linear fog runs from none at 5 to full at 20, so 12.5 would be half fogged. The near
        // box's face is at 2.5 and the far one's at 29.5, one on each side of that span.
        env->fogStart = 5;
        env->fogEnd = 20;
        addCamera(s, {0, 0, 0}, {0, 0, 1}).background = Color::black();
        addSun(s, {30, 0, 0});
        addMesh(s, meshes::box({1, 1, 1}), Color::rgb(200, 30, 30), {-1.5f, 0, 3});  // before the fog starts
        addMesh(s, meshes::box({6, 6, 1}), Color::rgb(200, 30, 30), {2, 0, 30});     // past its end
    });
    frames(1);
    Rgb nearNoFog = atWorld({-1.5f, 0, 2.5f});
    Rgb farNoFog = atWorld({2, 0, 29.5f});
    // Nothing else changes between the two frames, so any difference in colour is the fog's.
    env->fog = true;
    frames(1);
    Rgb nearFog = atWorld({-1.5f, 0, 2.5f});
    Rgb farFog = atWorld({2, 0, 29.5f});
    EXPECT_GT(farNoFog.r, farNoFog.g + 60);
    // Past the end only the fog colour is left, however the box is coloured or lit.
    EXPECT_NEAR(farFog.r, 40, 3);
    EXPECT_NEAR(farFog.g, 200, 3);
    EXPECT_EQ(nearFog.r, nearNoFog.r) << "no fog before its start";
}

// A dark wall lit by one kind of light at a time.
TEST_F(GlFixture, SpotAndFillLightsLightWhereTheyPoint) {
    Light* spot = nullptr;
    Light* fill = nullptr;
    open([&](Scene& s) {
        auto& env = s.createObject("Environment").addComponent<Environment>();
        env.ambientSky = env.ambientEquator = env.ambientGround = Color::rgb(5, 5, 5);
        env.sky = SkyKind::Background;
        addCamera(s, {0, 1, -4}, {0, 1, 0}).background = Color::black();
        addMesh(s, meshes::box({12, 6, 0.2f}), Color::rgb(200, 200, 200), {0, 1, 1});
        auto& o = s.createObject("Spot");
        // The wall's face is 1.9 ahead of the spot. The point sampled outside the cone lies 2.5 to
        // the side, about 53 degrees off the axis.
        o.transform().setPosition({-1, 1, -1});
        o.transform().lookAt({-1, 1, 1});
        spot = &o.addComponent<Light>();
        spot->type = LightType::Spot;
        spot->range = 6;
        spot->spotAngle = 30;
        spot->intensity = 3;
        // A shadowless sun, and a second directional light facing the wall: the fill.
        addSun(s, {90, 0, 0}).shadows = false;  // straight down: grazes the wall, lights nothing of it
        auto& f = s.createObject("Fill");
        // A directional light's position does not matter; from the origin this only turns it along
        // +z, towards the wall.
        f.transform().lookAt({0, 0, 1});
        fill = &f.addComponent<Light>();
        fill->type = LightType::Directional;
        fill->setEnabled(false);
    });
    frames(1);
    int inCone = atWorld({-1, 1, 0.9f}).luma();
    int outside = atWorld({1.5f, 1, 0.9f}).luma();
    EXPECT_GT(inCone, outside + 60) << "a spot lights its cone only";
    // The lights swap, so the point that was dark under the spot can only be brightened by the
    // fill.
    spot->setEnabled(false);
    fill->setEnabled(true);
    frames(1);
    EXPECT_GT(atWorld({1.5f, 1, 0.9f}).luma(), outside + 60) << "the second directional light lights too";
}
