// The cost of drawing a furnished room: 300 mesh renderers (walls, cabinets, table,
// chairs, shelves and the things on them) and a 50-particle steam plume, lit by a
// shadow-casting sun and a lamp, at 1280x720 in a real window, over 300 frames.
//
//     render_bench                      the figure (draw calls, median frame time)
//     render_bench --screenshot a.png   a picture of the same room, to look at
//     render_bench --screenshot a.png --scene park|night   outdoor light, fog, stars
//     render_bench --screenshot a.png --overlays   with the blur and the crosshair
//     render_bench --screenshot a.png --unbatched  every renderer drawn on its own
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/mesh/MeshBuilder.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/Crosshair.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/window/Window.h"

using namespace eng;

namespace {

// Builds a scene in code, opens a real window on it and steps it at a fixed 1/60 s, either to time
// the frames or to save a picture. main() picks the mode: --screenshot with a path leads to
// screenshot(), anything else runs the two registered benchmarks through furnishedRoom(). Both
// create a Room, which sets up engine, window and renderer and loads the scene from a builder
// function. The builders place their meshes through RoomBuilder's put() and mat(). Call ok() on a
// Room before frame(), because a failed window leaves the renderer null and the scene unloaded.
constexpr int kWidth = 1280, kHeight = 720;
// Counts put() calls, so lights, cameras and the steam emitter are not part of it. The filler loop
// in build() tops the room up to this number, so a piece of furniture added before that loop
// replaces one jar instead of raising the total.
constexpr int kMeshes = 300;

// Holds a reference to the scene and so must not outlive it. The park and night builders use it
// just for put() and mat(); build() is the furnished room. count starts at 0 in each new builder,
// so use a fresh one for each scene.
struct RoomBuilder {
    Scene& s;
    int count = 0;

    // Creates one object per call, named after its mesh, and adds one to count. The returned
    // renderer lets a caller change a setting on the spot, as the lamp globes do with castShadows.
    // Positions are mesh centres: a box 0.86 high stands on the floor at y = 0.43.
    MeshRenderer& put(const MeshPtr& mesh, const MaterialPtr& mat, Vec3 pos, Vec3 euler = {}) {
        auto& o = s.createObject(mesh->name);
        o.transform().setPosition(pos);
        o.transform().setEulerAngles(euler);
        ++count;
        return o.addComponent<MeshRenderer>(mesh, mat);
    }
    // Makes a new material on each call. To share one between objects, keep the returned pointer
    // and pass it to several put() calls, as the furniture does.
    MaterialPtr mat(Color c, Texture t = Texture::None, float scale = 1, float smooth = 0.3f, float metal = 0) {
        auto m = Material::make(c, t, scale);
        m->smoothness = smooth;
        m->metallic = metal;
        return m;
    }

    void build() {
        auto& envObj = s.createObject("Environment");
        auto& env = envObj.addComponent<Environment>();
        env.ambientSky = Color::rgb(165, 175, 195);
        env.ambientEquator = Color::rgb(125, 118, 110);
        env.ambientGround = Color::rgb(70, 62, 55);
        env.fog = true;
        env.fogDensity = 0.012f;
        env.fogColor = Color::rgb(190, 205, 225);

        auto& cam = s.createObject("Main Camera");
        // screenshot() finds the camera by this tag when it adds the overlays and uses the result
        // without a null test, so each scene builder has to set it.
        cam.setTag("MainCamera");
        cam.transform().setPosition({0.4f, 1.7f, -3.6f});
        // Aims from the current position, so it has to follow setPosition().
        cam.transform().lookAt({0, 0.9f, 2.2f});
        cam.addComponent<Camera>().fieldOfView = 65;

        auto& sun = s.createObject("Sun");
        sun.transform().setEulerAngles({52, -35, 0});
        auto& sl = sun.addComponent<Light>();
        sl.type = LightType::Directional;
        sl.color = Color::rgb(255, 242, 220);
        sl.intensity = 1.25f;
        sl.shadows = true;

        // Shell: floor, three walls, a skirting board.
        put(meshes::plane({8, 8}, 1), mat(Color::rgb(225, 218, 205), Texture::Tiles, 1.2f, 0.55f), {0, 0, 0});
        auto wallpaper = mat(Color::rgb(214, 200, 170), Texture::Stripes, 0.8f, 0.1f);
        // The walls are 0.2 thick and centred at 4.1, which puts their inner faces at 4.0, flush
        // with the edge of the 8 by 8 floor. The side at negative z stays open behind the camera.
        put(meshes::box({8, 3, 0.2f}), wallpaper, {0, 1.5f, 4.1f});
        put(meshes::box({0.2f, 3, 8}), wallpaper, {-4.1f, 1.5f, 0});
        put(meshes::box({0.2f, 3, 8}), wallpaper, {4.1f, 1.5f, 0});
        auto trim = mat(Color::rgb(245, 242, 235), Texture::None, 1, 0.4f);
        put(meshes::box({8, 0.12f, 0.04f}), trim, {0, 0.06f, 3.98f});

        // A run of cabinets under a marble counter, with metal handles.
        auto wood = mat(Color::rgb(150, 100, 60), Texture::Wood, 1.5f, 0.35f);
        auto marble = mat(Color::rgb(235, 232, 228), Texture::Marble, 0.6f, 0.8f);
        auto steel = mat(Color::rgb(200, 200, 205), Texture::Metal, 2, 0.75f, 1);
        // The 0.62 step leaves a 2 cm gap between cabinets 0.6 wide. Centres run from x = -2.69 to
        // 0.41, so the row spans -2.99 to 0.71 and fits under the counter top, which spans -3.02
        // to 0.78. The handles at z = 3.39 sit against the cabinet fronts at 3.7 - 0.3 = 3.4.
        for (int i = 0; i < 6; ++i) {
            float x = -3 + 0.62f * static_cast<float>(i) + 0.31f;
            put(meshes::box({0.6f, 0.86f, 0.6f}), wood, {x, 0.43f, 3.7f});
            put(meshes::box({0.12f, 0.02f, 0.02f}), steel, {x, 0.75f, 3.39f});
        }
        put(meshes::box({3.8f, 0.04f, 0.66f}), marble, {-1.12f, 0.88f, 3.7f});
        // A fridge.
        auto white = mat(Color::rgb(240, 240, 238), Texture::None, 1, 0.7f);
        put(meshes::box({0.8f, 1.9f, 0.7f}), white, {1.6f, 0.95f, 3.6f});
        put(meshes::box({0.04f, 0.5f, 0.04f}), steel, {1.3f, 1.25f, 3.23f});

        // A table with four chairs.
        auto table = mat(Color::rgb(120, 80, 50), Texture::Wood, 2, 0.45f);
        put(meshes::box({1.6f, 0.05f, 0.9f}), table, {0, 0.75f, 1});
        for (float lx : {-0.72f, 0.72f})
            for (float lz : {0.62f, 1.38f}) put(meshes::box({0.06f, 0.72f, 0.06f}), table, {lx, 0.36f, lz});
        auto seat = mat(Color::rgb(170, 60, 50), Texture::Fabric, 3, 0.1f);
        const Vec3 chairs[4] = {{-0.45f, 0, 0.2f}, {0.45f, 0, 0.2f}, {-0.45f, 0, 1.8f}, {0.45f, 0, 1.8f}};
        for (int c = 0; c < 4; ++c) {
            Vec3 p = chairs[c];
            // Puts the backrest on the side away from the table, whose centre is at z = 1. Chair 0
            // at z = 0.2 gets its back at 0.0, chair 2 at z = 1.8 gets it at 2.0.
            float back = c < 2 ? -0.2f : 0.2f;
            put(meshes::box({0.44f, 0.05f, 0.42f}), seat, p + Vec3{0, 0.45f, 0});
            for (float lx : {-0.19f, 0.19f})
                for (float lz : {-0.18f, 0.18f})
                    put(meshes::cylinder(0.02f, 0.45f, 8), table, p + Vec3{lx, 0.225f, lz});
            put(meshes::box({0.44f, 0.5f, 0.04f}), table, p + Vec3{0, 0.72f, back});
        }

        // A pot on the counter with steam rising.
        put(meshes::cylinder(0.14f, 0.16f, 20), steel, {-0.8f, 0.98f, 3.65f});
        auto& steam = s.createObject("Steam");
        // The pot is 0.16 high and centred at 0.98, so its rim is at 1.06 and the steam starts 2
        // cm above it.
        steam.transform().setPosition({-0.8f, 1.08f, 3.65f});
        steam.transform().setEulerAngles({-90, 0, 0});  // the cone points up
        auto& ps = steam.addComponent<ParticleSystem>();
        ps.looping = true;
        ps.duration = 5;
        ps.startLifetime = 2;
        ps.startSpeed = 0.35f;
        ps.startSize = 0.12f;
        ps.endSize = 3;
        ps.rate = 40;
        // At 40 particles a second living 2 seconds each, 80 would be alive at once. The cap
        // therefore sets the steady load, and changing the rate or lifetime a little leaves it at
        // 50.
        ps.maxParticles = 50;
        ps.shapeAngle = 12;
        ps.startColor = {1, 1, 1, 0.35f};
        ps.endColor = {1, 1, 1, 0};
        ps.texture = Texture::Noise;

        // A ceiling lamp.
        auto& lamp = s.createObject("Lamp");
        lamp.transform().setPosition({0, 2.3f, 1});
        auto& ll = lamp.addComponent<Light>();
        ll.color = Color::rgb(255, 210, 150);
        ll.intensity = 1.2f;
        ll.range = 5;
        auto glow = mat(Color::rgb(255, 240, 210));
        glow->emissive = Color::rgb(255, 220, 170);
        // The globe surrounds the lamp's light, which has the same position. Keeping it out of the
        // shadow casters stops it from throwing a shadow into the lit room.
        put(meshes::sphere(0.12f, 16), glow, {0, 2.3f, 1}).castShadows = false;
        put(meshes::cylinder(0.01f, 0.7f, 6), steel, {0, 2.7f, 1});

        // Shelves on the left wall filled with jars, tins, balls and books until the room
        // holds its 300 renderers.
        auto shelf = mat(Color::rgb(190, 160, 120), Texture::Wood, 2, 0.3f);
        // The shelves are 0.03 thick, so their tops lie 0.015 above these centres, at 0.915 + 0.42
        // * r. The filler loop below repeats that formula for y; change both together.
        for (int r = 0; r < 4; ++r) put(meshes::box({0.3f, 0.03f, 3.2f}), shelf, {-3.85f, 0.9f + 0.42f * r, 0.8f});
        const Color palette[] = {Color::rgb(200, 60, 50), Color::rgb(60, 120, 190),  Color::rgb(230, 190, 60),
                                 Color::rgb(70, 150, 90), Color::rgb(220, 220, 215), Color::rgb(140, 80, 160)};
        std::vector<MaterialPtr> things;
        for (const Color& c : palette) things.push_back(mat(c, Texture::None, 1, 0.55f));
        // Made once and shared by all the filler objects, which differ just in position, rotation
        // and one of six materials.
        auto jar = meshes::cylinder(0.05f, 0.14f, 12), ball = meshes::sphere(0.06f, 12),
             book = meshes::box({0.18f, 0.24f, 0.05f});
        // The furniture above makes 56 put() calls, so this loop adds 242 objects, i = 0 to 241,
        // and stops at 298. The 2 held back are the crate and the ball placed after it; another
        // put() down there needs a larger reserve to keep the total at 300.
        for (int i = 0; count < kMeshes - 2; ++i) {
            // Four shelves of 26 slots take i = 0 to 103. For example i = 30 gives row 1, slot 4,
            // so z = -0.22 and y = 1.335, and being a multiple of 3 it is a jar centred at 1.405.
            // Slots run from z = -0.7 to 2.3, inside the shelf's -0.8 to 2.4.
            int row = (i / 26) % 4, slot = i % 26;
            float z = -0.7f + 0.12f * static_cast<float>(slot), y = 0.915f + 0.42f * static_cast<float>(row);
            // 7 leaves 1 when divided by 6, so this picks colour i % 6. Since the shape follows i
            // % 3, shelf jars use colours 0 and 3, balls 1 and 4, books 2 and 5.
            const MaterialPtr& m = things[static_cast<size_t>(i * 7 % 6)];
            if (i >= 104) {
                // Tins along the counter once the shelves are full.
                put(jar, m,
                    {-2.9f + 0.11f * static_cast<float>((i - 104) % 30), 0.97f,
                     3.85f - 0.1f * static_cast<float>((i - 104) / 30)});
            } else if (i % 3 == 0) {
                // The amounts added to y are half of each shape's height, 0.07, 0.06 and 0.12, so
                // that everything rests on the shelf top.
                put(jar, m, {-3.85f, y + 0.07f, z});
            } else if (i % 3 == 1) {
                put(ball, m, {-3.85f, y + 0.06f, z});
            } else {
                put(book, m, {-3.85f, y + 0.12f, z}, {0, 90, 0});
            }
        }
        // A ball and a crate on the floor to catch the sun.
        put(meshes::box({0.5f, 0.5f, 0.5f}), mat(Color::rgb(180, 140, 90), Texture::Wood, 2), {2.2f, 0.25f, 0.6f},
            {0, 20, 0});
        put(meshes::sphere(0.25f, 24), mat(Color::rgb(60, 110, 200), Texture::None, 1, 0.8f), {-1.6f, 0.25f, -0.4f});
    }
};

// A park in the afternoon: grass, trees, a path, a capsule figure, hazy distance. Only
// for the screenshot option, to look at outdoor light, fog and the sky.
void buildPark(Scene& s) {
    RoomBuilder b{s};
    auto& env = s.createObject("Environment").addComponent<Environment>();
    env.ambientSky = Color::rgb(150, 175, 215);
    env.ambientEquator = Color::rgb(140, 150, 140);
    env.ambientGround = Color::rgb(70, 80, 55);
    env.fog = true;
    env.fogDensity = 0.02f;
    env.fogColor = Color::rgb(185, 205, 230);
    env.skyTop = Color::rgb(60, 115, 205);
    // Same colour as the fog, so the far ground fades into the sky without a visible edge. Change
    // the two together.
    env.skyHorizon = Color::rgb(185, 205, 230);
    auto& cam = s.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 1.7f, -6});
    cam.transform().lookAt({0, 1.2f, 4});
    cam.addComponent<Camera>();
    auto& sun = s.createObject("Sun");
    sun.transform().setEulerAngles({35, 60, 0});
    auto& sl = sun.addComponent<Light>();
    sl.type = LightType::Directional;
    sl.intensity = 1.3f;
    sl.color = Color::rgb(255, 240, 215);
    sl.shadows = true;
    b.put(meshes::plane({200, 200}, 4), b.mat(Color::rgb(105, 150, 65), Texture::Grass, 0.5f, 0.05f), {0, 0, 0});
    // The top of the path lies 2 cm above the grass; at the same height the two surfaces would
    // flicker against each other.
    b.put(meshes::box({2, 0.02f, 60}), b.mat(Color::rgb(200, 185, 150), Texture::Sand, 0.5f), {0, 0.01f, 20});
    auto bark = b.mat(Color::rgb(110, 80, 55), Texture::Wood, 3, 0.1f);
    auto leaves = b.mat(Color::rgb(70, 125, 50), Texture::Noise, 2, 0.1f);
    // Trees come in pairs, even i on the left and odd i on the right, and i / 2 drops the
    // remainder so that both of a pair share z. i = 0 and 1 stand at x = -3.5 and 4.5, z = -2. The
    // trunks keep at least 3.5 from the middle and the crowns have radius 1.3, which leaves the
    // path, 1 to either side, clear.
    for (int i = 0; i < 14; ++i) {
        float side = i % 2 ? 1.f : -1.f;
        float z = -2 + 4.5f * static_cast<float>(i / 2);
        float x = side * (3.5f + static_cast<float>(i % 3));
        b.put(meshes::cylinder(0.18f, 2.4f, 12), bark, {x, 1.2f, z});
        // The crown reaches down to 3.1 - 1.3 = 1.8 and the trunk up to 2.4, so they overlap and
        // no gap shows.
        b.put(meshes::sphere(1.3f, 20), leaves, {x, 3.1f, z});
    }
    auto suit = b.mat(Color::rgb(40, 45, 60), Texture::Fabric, 4, 0.2f);
    auto skin = b.mat(Color::rgb(225, 180, 150), Texture::Noise, 4, 0.3f);
    b.put(meshes::capsule(0.22f, 1.1f), suit, {0.6f, 0.95f, 1});
    b.put(meshes::sphere(0.14f, 16), skin, {0.6f, 1.65f, 1});
    b.put(meshes::box({1.6f, 0.08f, 0.45f}), b.mat(Color::rgb(150, 95, 60), Texture::Wood, 2), {-1.8f, 0.45f, 2},
          {0, 90, 0});
    b.put(meshes::cone(0.4f, 0.9f, 20), b.mat(Color::rgb(230, 120, 40), Texture::None, 1, 0.6f), {1.5f, 0.45f, -1});
}

// Open space at night: stars, a low grey ground, a lamp post.
void buildNight(Scene& s) {
    RoomBuilder b{s};
    auto& env = s.createObject("Environment").addComponent<Environment>();
    // This scene has no directional light. What can be seen comes from the dim ambient colours,
    // the lamp and the emissive globe.
    env.sky = SkyKind::Stars;
    env.ambientSky = Color::rgb(40, 45, 70);
    env.ambientEquator = Color::rgb(25, 25, 40);
    env.ambientGround = Color::rgb(10, 10, 15);
    auto& cam = s.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 1.7f, -5});
    cam.transform().lookAt({0, 2.5f, 5});
    cam.addComponent<Camera>();
    b.put(meshes::plane({80, 80}, 2), b.mat(Color::rgb(120, 118, 115), Texture::Concrete, 0.3f), {0, 0, 0});
    b.put(meshes::cylinder(0.06f, 3, 12), b.mat(Color::rgb(50, 50, 55), Texture::Metal, 2, 0.7f, 1), {1, 1.5f, 2});
    auto glow = b.mat(Color::rgb(255, 230, 180));
    glow->emissive = Color::rgb(255, 210, 150);
    b.put(meshes::sphere(0.15f, 16), glow, {1, 3.05f, 2}).castShadows = false;
    auto& lamp = s.createObject("Lamp");
    // Level with the bottom of the globe, 3.05 - 0.15 = 2.9. Move the post, the globe and this
    // light together.
    lamp.transform().setPosition({1, 2.9f, 2});
    auto& l = lamp.addComponent<Light>();
    l.color = Color::rgb(255, 205, 140);
    l.intensity = 2;
    l.range = 8;
    b.put(meshes::box({0.6f, 0.6f, 0.6f}), b.mat(Color::rgb(170, 130, 90), Texture::Wood, 2), {0, 0.3f, 2.5f},
          {0, 30, 0});
}

// The window and renderer pointers refer to systems added to the engine and are not deleted here.
// They are usable as long as this Room exists.
struct Room {
    Engine engine;
    Window* window = nullptr;
    GlRenderer* renderer = nullptr;

    // The order matters: the window brings the GL context that the renderer needs, and the scene
    // is loaded last. If the window fails, the early return leaves renderer null, which ok() then
    // reports. The scene is registered as "room" whichever builder is passed in.
    explicit Room(SceneBuilder build = [](Scene& s) { RoomBuilder{s}.build(); }) : engine(config()) {
        WindowOptions opts;
        opts.width = kWidth;
        opts.height = kHeight;
        // With vsync on, swapping would wait for the display and the timings would show its
        // refresh rate instead of the drawing cost.
        opts.vsync = false;
        window = &engine.addSystem<Window>(engine, opts);
        if (!window->ok()) return;
        renderer = &engine.addSystem<GlRenderer>(engine);
        engine.scenes().add("room", std::move(build));
        engine.loadSceneNow("room");
    }
    // window needs no null test because the constructor sets it before it can return; renderer
    // does.
    bool ok() const { return window->ok() && renderer && renderer->ok(); }
    // Advances by the same step however long the real frame took, so a slow machine simulates the
    // same scene as a fast one. It does not swap buffers: the benchmark loop does that itself, and
    // screenshot() never does.
    void frame() {
        window->pumpEvents();
        engine.frame(1 / 60.f);
    }
    // Static because it is called in the constructor's initializer list, before the other members
    // are set up.
    static EngineConfig config() {
        EngineConfig c;
        c.screenWidth = kWidth;
        c.screenHeight = kHeight;
        return c;
    }
};

// Opens its own window and engine on each call, so the batched and unbatched runs share no state.
// Batching is set before the first frame is drawn.
void furnishedRoom(benchmark::State& state, bool batching) {
    Room room;
    if (!room.ok()) {
        state.SkipWithError("no window or GL context");
        return;
    }
    room.renderer->setStaticBatching(batching);
    for (int i = 0; i < 30; ++i) room.frame();  // warm up: uploads, steam at its full 50
    std::vector<double> ms;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        room.frame();
        // GL calls may return before the GPU has done the work. Waiting here makes the measured
        // time cover the drawing and not just the issuing of commands.
        glFinish();
        room.window->swapBuffers();
        auto t1 = std::chrono::steady_clock::now();
        double s = std::chrono::duration<double>(t1 - t0).count();
        ms.push_back(s * 1000);
        // Takes seconds, while the ms list holds milliseconds. The benchmarks are registered with
        // UseManualTime, so this value is what the library reports as their time.
        state.SetIterationTime(s);
    }
    std::sort(ms.begin(), ms.end());
    // Describes the last frame drawn, not a sum or an average over the run.
    const RenderStats& st = room.renderer->stats();
    // The upper of the two middle values for an even count: with 300 frames, index 150 of the
    // sorted list. It is less swayed by a few slow frames than the mean the library prints.
    state.counters["median_ms"] = ms.empty() ? 0 : ms[ms.size() / 2];
    state.counters["draw_calls"] = st.drawCalls;
    state.counters["meshes_drawn"] = st.meshesDrawn;
    state.counters["meshes_culled"] = st.meshesCulled;
    state.counters["shadow_casters"] = st.shadowCasters;
    state.counters["particles"] = st.particlesDrawn;
}
void BM_FurnishedRoom(benchmark::State& state) { furnishedRoom(state, true); }
// The same room with every renderer drawn on its own: the figure before batching.
void BM_FurnishedRoomUnbatched(benchmark::State& state) { furnishedRoom(state, false); }
// The fixed count keeps the library from choosing its own number of iterations, so each run times
// exactly 300 frames.
BENCHMARK(BM_FurnishedRoom)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FurnishedRoomUnbatched)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

// Returns the process exit code: 0 when the picture was written, 1 when the window or renderer
// failed or the file could not be written. A scene name other than park or night gives the
// furnished room.
int screenshot(const char* path, const std::string& scene, bool overlays, bool batching) {
    // Each branch is wrapped in SceneBuilder because the conditional operator needs a common type,
    // which a function and a lambda do not offer by themselves.
    Room room(scene == "park"    ? SceneBuilder(buildPark)
              : scene == "night" ? SceneBuilder(buildNight)
                                 : SceneBuilder([](Scene& s) { RoomBuilder{s}.build(); }));
    if (!room.ok()) return 1;
    room.renderer->setStaticBatching(batching);
    if (overlays) {
        // The pause menu's look: blurred view, with the crosshair on top.
        GameObject* cam = room.engine.scene().findWithTag("MainCamera");
        cam->addComponent<BlurEffect>();
        cam->addComponent<Crosshair>();
    }
    // One simulated second, which gives the steam time to rise before the picture is taken.
    for (int i = 0; i < 60; ++i) room.frame();
    std::string error;
    if (!room.renderer->writeScreenshot(path, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string scene = "room";
    bool overlays = false, batching = true;
    // Reads all the options before the next loop acts on --screenshot, so --scene, --overlays and
    // --unbatched work on either side of it. Without --screenshot they have no effect: the
    // benchmarks use the furnished room and set batching themselves.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--scene") == 0 && i + 1 < argc) scene = argv[i + 1];
        if (std::strcmp(argv[i], "--overlays") == 0) overlays = true;
        if (std::strcmp(argv[i], "--unbatched") == 0) batching = false;
    }
    // The bound i + 1 < argc guarantees a path after the flag. A --screenshot given as the last
    // argument is passed over and the benchmarks run.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--screenshot") == 0) return screenshot(argv[i + 1], scene, overlays, batching);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
