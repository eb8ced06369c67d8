/*
 * Drives a real SDL window and GL context, first with synthetic SDL events and then with whole
 * runs whose pixels are read back. The fixture's helpers only put events in SDL's queue; the tests
 * step a frame before they read the input, so events pushed together are seen in one frame and
 * edges such as a press and a release need a frame each. The runner and OpenGL ES tests build an
 * Engine of their own instead of using the fixture. There the scene builder has to be registered
 * and loaded before any frame runs, and the results are checked in PNG files or in the
 * framebuffer.
 */
#include <SDL2/SDL.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/app/FrameCapture.h"
#include "engine/render/BlurEffect.h"
#include "engine/window/WindowedRunner.h"
#include "tests/engine/render/gl/GlFixture.h"

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

using namespace eng;

namespace {

// Opens a scene with just a camera and steps it one frame, so that a test's first events arrive in
// a window that is already running.
class WindowInput : public GlFixture {
protected:
    void SetUp() override {
        open([this](Scene& s) { addCamera(s, {0, 0, 0}, {0, 0, 1}); });
        frames(1);
    }
    // SDL copies the event into its queue, so the address of a local is enough. The result is 1
    // when the event was queued, 0 when a filter dropped it and negative on an error, which is why
    // 1 is asked for and not merely non-zero. A failed assertion leaves only this helper; the
    // calling test goes on.
    void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // Coordinates are SDL's, with y counted down from the top of the window.
    void mouseButton(bool down, int x, int y) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        push(e);
    }
    // SDL gives finger positions as fractions of the window with y down, while Touch holds pixels
    // with y up: y = 0.25 here must come out as 0.75 * kHeight.
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        push(e);
    }
    // Only the scancode is filled in and the key symbol stays zero, so a test passes only if keys
    // are mapped by their physical position and not by the layout's letter.
    void key(SDL_Scancode code, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = code;
        e.key.repeat = repeat;
        push(e);
    }
    // The text is copied into the event's own fixed array; snprintf cuts what doesn't fit and
    // still ends it with a zero.
    void text(const char* t) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::snprintf(e.text.text, sizeof(e.text.text), "%s", t);
        push(e);
    }
    const Input& input() { return engine->input(); }
};

}  // namespace

TEST_F(WindowInput, MouseIsThePrimaryPointerWithYUp) {
    mouseButton(true, 10, 20);
    SDL_Event m{};
    m.type = SDL_MOUSEMOTION;
    m.motion.x = 15;
    m.motion.y = 17;
    // The relative motion is separate from the position. With y down, yrel = -3 is a move of 3
    // pixels upwards.
    m.motion.xrel = 5;
    m.motion.yrel = -3;
    push(m);
    frames(1);
    EXPECT_TRUE(input().pointerDown());
    EXPECT_TRUE(input().key(Key::Mouse0));
    // Row 17 from the top is kHeight - 17 from the bottom.
    EXPECT_EQ(input().pointerPosition(), Vec2(15, kHeight - 17));
    // An axis is a tenth of the pixels moved: 5 gives 0.5, and 3 upwards gives 0.3.
    EXPECT_FLOAT_EQ(input().axis("Mouse X"), 0.5f);
    EXPECT_FLOAT_EQ(input().axis("Mouse Y"), 0.3f) << "moving up is positive";
    EXPECT_TRUE(input().button("Fire1"));
    mouseButton(false, 15, 17);
    frames(1);
    EXPECT_TRUE(input().pointerUp());
    EXPECT_FALSE(input().key(Key::Mouse0));
    // No motion was pushed for this frame, so the axis must drop back to zero: it holds one
    // frame's movement, not a running sum.
    EXPECT_FLOAT_EQ(input().axis("Mouse X"), 0);
}

TEST_F(WindowInput, FingersGetSmallIdsAndWorkTogether) {
    // SDL's finger ids can be any number. Small ids are handed out in order of arrival, not by
    // value: 900001 becomes 0 and 77 becomes 1.
    finger(SDL_FINGERDOWN, 900001, 0.25f, 0.5f);
    finger(SDL_FINGERDOWN, 77, 0.75f, 0.25f);
    frames(1);
    ASSERT_EQ(input().touchCount(), 2u);
    const Touch* left = input().touchById(0);
    const Touch* right = input().touchById(1);
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->position, Vec2(kWidth * 0.25f, kHeight * 0.5f));
    EXPECT_EQ(right->position, Vec2(kWidth * 0.75f, kHeight * 0.75f));
    EXPECT_EQ(left->phase, TouchPhase::Began);

    finger(SDL_FINGERMOTION, 77, 0.8f, 0.25f);
    finger(SDL_FINGERUP, 900001, 0.25f, 0.5f);
    frames(1);
    EXPECT_EQ(input().touchById(1)->phase, TouchPhase::Moved);
    // The lifted finger has to be gone only after a further frame, not in the one that handles its
    // release.
    frames(1);
    EXPECT_EQ(input().touchById(0), nullptr);
    // A new finger takes the lowest free id again, as on a phone.
    finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f);
    frames(1);
    ASSERT_NE(input().touchById(0), nullptr);
    // The second finger still holds id 1, so the new one gets 0. Its y of 0.1 from the top is 0.9
    // of the height from the bottom.
    EXPECT_EQ(input().touchById(0)->position, Vec2(kWidth * 0.1f, kHeight * 0.9f));
    EXPECT_NE(input().touchById(1), nullptr);
}

TEST_F(WindowInput, KeysByPositionDriveTheNamedAxesAndButtons) {
    // SDL numbers the digit row 1 to 9 and then 0, so both ends of the run and 0 itself are
    // checked: a mapping that counted up from 0 would get them wrong.
    const struct {
        SDL_Scancode code;
        Key key;
    } table[] = {{SDL_SCANCODE_W, Key::W},
                 {SDL_SCANCODE_0, Key::Alpha0},
                 {SDL_SCANCODE_1, Key::Alpha1},
                 {SDL_SCANCODE_9, Key::Alpha9},
                 {SDL_SCANCODE_F12, Key::F12},
                 {SDL_SCANCODE_ESCAPE, Key::Escape},
                 {SDL_SCANCODE_LCTRL, Key::LeftControl},
                 {SDL_SCANCODE_RIGHT, Key::RightArrow}};
    for (const auto& row : table) {
        SCOPED_TRACE(std::string(keyName(row.key)));
        // Press and release go in separate frames so that each edge is seen by itself.
        key(row.code, true);
        frames(1);
        EXPECT_TRUE(input().keyDown(row.key));
        key(row.code, false);
        frames(1);
        EXPECT_TRUE(input().keyUp(row.key));
    }
    key(SDL_SCANCODE_W, true);
    key(SDL_SCANCODE_D, true);
    frames(1);
    EXPECT_FLOAT_EQ(input().axis("Vertical"), 1);
    EXPECT_FLOAT_EQ(input().axis("Horizontal"), 1);
    key(SDL_SCANCODE_W, true, true);  // auto-repeat is not a new press
    frames(1);
    EXPECT_FALSE(input().keyDown(Key::W));
    EXPECT_TRUE(input().key(Key::W));

    // Keys held while the window loses focus are let go.
    SDL_Event focus{};
    // No key-up is pushed for W or D, so the loss of focus is the only thing that can release
    // them.
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    push(focus);
    frames(1);
    EXPECT_FALSE(input().key(Key::W));
    EXPECT_FLOAT_EQ(input().axis("Horizontal"), 0);
}

TEST_F(WindowInput, BackquoteTogglesTheConsoleWithoutTypingItself) {
    // Records each call of the listener with its value, so that a missing call and a surplus one
    // both show in the final comparison.
    std::vector<bool> told;
    window->setConsoleListener([&](bool open) { told.push_back(open); });
    EXPECT_FALSE(window->consoleOpen());
    // One press of a character key gives a key event followed by a text event. The toggle has to
    // swallow that text, or the console would open with a backquote already typed.
    key(SDL_SCANCODE_GRAVE, true);
    text("`");
    key(SDL_SCANCODE_GRAVE, false);
    // Two text events in one frame must be joined in order, giving "hello" and not just the last
    // piece.
    text("hel");
    text("lo");
    frames(1);
    EXPECT_TRUE(window->consoleOpen());
    EXPECT_EQ(input().typedText(), "hello");
    key(SDL_SCANCODE_GRAVE, true);
    text("`");
    frames(1);
    EXPECT_FALSE(window->consoleOpen());
    // The text belongs to one frame: neither the earlier "hello" nor the closing backquote may
    // remain.
    EXPECT_EQ(input().typedText(), "");
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    window->setConsoleOpen(false);  // no change, no call
    EXPECT_EQ(told.size(), 2u);
    text("`");  // typed on its own (not right after the toggle) it is text
    frames(1);
    EXPECT_EQ(input().typedText(), "`");
}

TEST_F(WindowInput, HooksSeeEventsFirstAndMayConsumeThem) {
    int seen = 0;
    // A hook that returns true consumes the event, and false lets it pass on. Both presses are
    // counted, but Q is consumed and so never reaches the input, while E does.
    window->addEventHook([&](const SDL_Event& e) {
        if (e.type != SDL_KEYDOWN) return false;
        ++seen;
        return e.key.keysym.scancode == SDL_SCANCODE_Q;
    });
    key(SDL_SCANCODE_Q, true);
    key(SDL_SCANCODE_E, true);
    frames(1);
    EXPECT_EQ(seen, 2);
    EXPECT_FALSE(input().key(Key::Q));
    EXPECT_TRUE(input().key(Key::E));
}

TEST_F(WindowInput, CursorFollowsTheScreenState) {
    // Hiding comes first so that showing the cursor again is a real change. SDL_QUERY reads the
    // state without altering it.
    engine->screen().cursorVisible = false;
    frames(1);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    engine->screen().cursorVisible = true;
    frames(1);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

namespace {

// Asks for screenshots through the engine's FrameCapture on its third frame.
class Snapper : public ComponentOf<Snapper> {
public:
    std::string good, bad;
    // Each flag starts at the value that fails the test, so a capture that never ran can't pass
    // for a good one.
    bool goodOk = false, badOk = true;
    std::string badError;
    int frame = 0;
    void update() override {
        // Counts every update but asks for the shots just once. The test also reads the counter to
        // learn how many frames were run.
        if (++frame != 3) return;
        FrameCapture* cap = engine().system<FrameCapture>();
        // Without a FrameCapture the flags keep their failing values, and the test reports that
        // instead of crashing here.
        if (!cap) return;
        std::string error;
        goodOk = cap->saveScreenshot(good, error);
        badOk = cap->saveScreenshot(bad, badError);
    }
};

// Decodes an image file into tightly packed RGB bytes. When the file can't be read, rgb stays
// empty, so check the size before taking ranges from it.
struct Picture {
    int w = 0, h = 0;
    std::vector<uint8_t> rgb;
    explicit Picture(const std::string& path) {
        int n = 0;
        // The last argument forces three channels whatever the file holds; n receives the file's
        // own count and isn't needed.
        unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 3);
        if (data) rgb.assign(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
        stbi_image_free(data);
    }
    // Packs each pixel into one number, sorts so that equal colours stand together, then counts
    // the runs. Red, blue, red becomes 0xFF0000, 0x0000FF, 0xFF0000 and gives 2; an empty picture
    // gives 0.
    size_t distinctColours() const {
        std::vector<uint32_t> c;
        for (size_t i = 0; i + 2 < rgb.size(); i += 3) c.push_back(rgb[i] << 16 | rgb[i + 1] << 8 | rgb[i + 2]);
        std::sort(c.begin(), c.end());
        return static_cast<size_t>(std::unique(c.begin(), c.end()) - c.begin());
    }
};

}  // namespace

// The --screenshot path of the game: the runner writes a PNG of the lit scene after the
// asked number of frames and returns; the console's capture works during the run.
TEST(WindowedRunner, WritesTheScreenshotAfterTheFramesAndServesTheConsole) {
    // A folder of this run's own: other test runs on the machine write shots too.
    std::string dir = ::testing::TempDir() + "window_test_" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    std::string shot = dir + "/runner_shot.png", consoleShot = dir + "/console_shot.png";
    // Process ids are reused, so a shot left by an earlier run could otherwise hide that nothing
    // was written this time.
    std::remove(shot.c_str());
    std::remove(consoleShot.c_str());
    EngineConfig cfg;
    cfg.screenWidth = 400;
    cfg.screenHeight = 240;
    Engine engine(cfg);
    // Set by the scene builder when the scene is loaded, which must therefore come before the run,
    // as afterFrame dereferences it.
    Snapper* snapper = nullptr;
    engine.scenes().add("lit", [&](Scene& s) {
        auto& cam = s.createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({0, 2, -4});
        cam.transform().lookAt({0, 0.5f, 0});
        cam.addComponent<Camera>();
        auto& sun = s.createObject("Sun");
        sun.transform().setEulerAngles({50, 30, 0});
        auto& l = sun.addComponent<Light>();
        l.type = LightType::Directional;
        l.shadows = true;
        s.createObject("Environment").addComponent<Environment>();
        s.createObject("Floor").addComponent<MeshRenderer>(meshes::plane({10, 10}),
                                                           Material::make(Color::rgb(190, 180, 160), Texture::Tiles));
        auto& box = s.createObject("Box");
        box.transform().setPosition({0, 0.5f, 0});
        box.addComponent<MeshRenderer>(meshes::box({1, 1, 1}), Material::make(Color::rgb(60, 120, 200)));
        snapper = &box.addComponent<Snapper>();
        snapper->good = consoleShot;
        // This folder is never created, so the save has to fail, and its error has to name the
        // path.
        snapper->bad = dir + "/no such folder/shot.png";
    });
    ASSERT_TRUE(engine.loadSceneNow("lit"));
    WindowOptions opts;
    opts.width = 400;
    opts.height = 240;
    opts.screenshotPath = shot;
    // More than the three frames Snapper needs before it asks for its shots.
    opts.frames = 5;
    int opened = 0, closed = 0, after = 0;
    opts.onOpen = [&](Window& w) { opened += w.ok(); };
    opts.onClose = [&] { ++closed; };
    // Counts a call only if exactly one more frame has run than was counted so far: after the
    // first frame 1 == 0 + 1. A skipped call leaves the count behind for good, so it could not
    // reach 5.
    opts.afterFrame = [&](Window&) { after += snapper->frame == after + 1; };
    ASSERT_EQ(runWindowed(engine, opts), 0);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(after, 5) << "once after each frame";
    EXPECT_EQ(snapper->frame, 5) << "the runner stops after the asked frames";

    Picture p(shot);
    ASSERT_EQ(p.w, 400);
    ASSERT_EQ(p.h, 240);
    EXPECT_GT(p.distinctColours(), 200u) << "blank or uniform";
    // The top of the picture is sky, the bottom floor: the rows must differ.
    EXPECT_NE(std::vector<uint8_t>(p.rgb.begin(), p.rgb.begin() + 30),
              std::vector<uint8_t>(p.rgb.end() - 30, p.rgb.end()));

    EXPECT_TRUE(snapper->goodOk);
    Picture c(consoleShot);
    EXPECT_EQ(c.w, 400);
    EXPECT_GT(c.distinctColours(), 200u);
    EXPECT_FALSE(snapper->badOk);
    EXPECT_NE(snapper->badError.find("no such folder"), std::string::npos) << snapper->badError;
}

// Phones give GL ES 3.0: the same shaders must build and draw there.
TEST(WindowGles, ShadersBuildAndDrawOnOpenGlEs) {
    EngineConfig cfg;
    cfg.screenWidth = 160;
    cfg.screenHeight = 90;
    Engine engine(cfg);
    WindowOptions opts;
    opts.width = 160;
    opts.height = 90;
    opts.preferGles = true;
    // The window brings the GL context, so it has to exist before the context is queried and
    // before the renderer builds its shaders.
    Window& window = engine.addSystem<Window>(engine, opts);
    ASSERT_TRUE(window.ok()) << window.error();
    if (epoxy_is_desktop_gl()) GTEST_SKIP() << "no OpenGL ES context on this display";
    GlRenderer& renderer = engine.addSystem<GlRenderer>(engine);
    ASSERT_TRUE(renderer.ok()) << "a shader is not valid GLSL ES 3.00";
    engine.scenes().add("es", [](Scene& s) {
        auto& cam = s.createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({0, 1, -3});
        cam.transform().lookAt({0, 0, 0});
        // On black, a bright centre pixel can come only from the box.
        cam.addComponent<Camera>().background = Color::black();
        auto& sun = s.createObject("Sun");
        sun.transform().setEulerAngles({45, 0, 0});
        auto& l = sun.addComponent<Light>();
        l.type = LightType::Directional;
        l.shadows = true;
        s.createObject("Box").addComponent<MeshRenderer>(meshes::box({1, 1, 1}),
                                                         Material::make(Color::rgb(250, 250, 250), Texture::Tiles));
    });
    ASSERT_TRUE(engine.loadSceneNow("es"));
    engine.frame(1 / 60.f);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    uint8_t px[4] = {};
    // Pixel (80, 45) is the middle of the 160 by 90 drawable. If the read failed, px would keep
    // its zeros and the check below would fail.
    glReadPixels(80, 45, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    EXPECT_GT(px[0], 100) << "the lit box should fill the centre";
}

TEST_F(WindowInput, ResizingTheWindowResizesTheScreenAndTheView) {
    SDL_SetWindowSize(window->sdlWindow(), 400, 300);
    // A window manager may apply the new size later, so frames are stepped with short waits until
    // the engine has seen it, giving up after 20 tries.
    for (int i = 0; i < 20 && engine->screen().width != 400; ++i) {
        SDL_Delay(10);
        frames(1);
    }
    ASSERT_EQ(engine->screen().width, 400) << "no resize on this display";
    EXPECT_EQ(engine->screen().height, 300);
    EXPECT_NEAR(camera->aspect(), 400 / 300.f, 1e-5f);
    // The blur's offscreen targets follow the new size too.
    camera->gameObject().addComponent<BlurEffect>();
    // Blurring a flat colour leaves it flat, so only the darkening by 0.9 shows: 200, 100, 50
    // become 180, 90, 45. Corners and centre are sampled because a target of the old size would
    // leave part of the picture wrong.
    camera->background = Color::rgb(200, 100, 50);
    frames(1);
    EXPECT_EQ(w, 400);
    // Everywhere the background, dimmed by the blur's darkening.
    EXPECT_NEAR(at(399, 299).r, 180, 3) << "the whole new drawable is drawn";
    EXPECT_NEAR(at(0, 0).g, 90, 3);
    EXPECT_NEAR(at(200, 150).b, 45, 3);
}
