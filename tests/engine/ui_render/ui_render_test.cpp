// Draws canvas texts and an immediate-GUI button through a real GL context and checks the
// picture. Runs under Xvfb: when no display is set, the test starts its own.
#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <stb_image_write.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/AdOverlay.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ConsoleBox.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#if UI_RENDER_WITH_SCENE
#include "engine/core/Camera.h"
#include "engine/mesh/MeshBuilder.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/GlRenderer.h"
#endif

extern char** environ;

// The system's GL, X and D-Bus libraries keep a few allocations until exit on purpose;
// the leak checker is told about those, not about ours.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libdbus-1.so\nleak:libX11.so\nleak:libGLX_mesa.so\nleak:swrast_dri.so\nleak:libLLVM\n"
           "leak:libSDL2\nleak:libxcb\n";
}

namespace {

constexpr int kW = 640, kH = 360;
constexpr float kClear[3] = {0.16f, 0.20f, 0.28f};

// A private X server for runs without a display; stopped when the tests end.
class VirtualDisplay {
public:
    bool start(std::string& error) {
        const char* current = std::getenv("DISPLAY");
        if (current && *current) return true;
        int fds[2];
        if (pipe(fds) != 0) {
            error = "pipe failed";
            return false;
        }
        std::string fd = std::to_string(fds[1]);
        std::vector<std::string> args = {"Xvfb", "-displayfd", fd, "-screen", "0", "1280x720x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, argv.data(), environ) != 0) {
            close(fds[0]);
            close(fds[1]);
            error = "cannot start Xvfb";
            return false;
        }
        close(fds[1]);
        std::string number;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (number.empty()) {
            error = "Xvfb reported no display";
            return false;
        }
        setenv("DISPLAY", (":" + number).c_str(), 1);
        return true;
    }
    ~VirtualDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }

private:
    pid_t pid_ = 0;
};

class ButtonPanel : public eng::ComponentOf<ButtonPanel> {
public:
    void onGUI() override { eng::Gui::button({220, 230, 200, 64}, "Play"); }
};

struct Rgb {
    int r, g, b;
    bool operator<(const Rgb& o) const { return std::tie(r, g, b) < std::tie(o.r, o.g, o.b); }
};

class UiRender : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        display_ = new VirtualDisplay;
        std::string error;
        ASSERT_TRUE(display_->start(error)) << error;
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        window_ = SDL_CreateWindow("ui render test", 0, 0, kW, kH, SDL_WINDOW_OPENGL);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        gl_ = SDL_GL_CreateContext(window_);
        ASSERT_NE(gl_, nullptr) << SDL_GetError();
    }
    static void TearDownTestSuite() {
        if (gl_) SDL_GL_DeleteContext(gl_);
        if (window_) SDL_DestroyWindow(window_);
        // No SDL_Quit: it unloads the GL driver, whose leftovers then leak anonymously.
        delete display_;
    }

    void SetUp() override {
        ASSERT_NE(gl_, nullptr);
        engine.screen().width = kW;
        engine.screen().height = kH;
        ui = &eng::UiSystem::install(engine);
        engine.scenes().add("hud", [](eng::Scene&) {});
        engine.loadSceneNow("hud");
        ASSERT_TRUE(ui->attachGl());
        canvas = &engine.scene().createObject("Canvas");
        canvas->addComponent<eng::RectTransform>();
        canvas->addComponent<eng::Canvas>();
    }
    void TearDown() override {
        if (ui) ui->detachGl();
    }

    // A text at a rectangle of canvas units from the bottom-left (the canvas is 1280x720
    // units on the 640x360 window: half a pixel per unit).
    eng::Text& text(const std::string& s, float x, float y, float w, float h, int size) {
        auto& o = engine.scene().createObject(s, canvas);
        auto& rt = o.addComponent<eng::RectTransform>();
        rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
        rt.anchoredPosition = {x, y};
        rt.sizeDelta = {w, h};
        auto& t = o.addComponent<eng::Text>();
        t.text = s;
        t.fontSize = size;
        t.alignment = eng::TextAnchor::MiddleCenter;
        return t;
    }

    // Renders one frame and reads the picture back, rows from the top.
    void render() {
        glViewport(0, 0, kW, kH);
        glClearColor(kClear[0], kClear[1], kClear[2], 1);
        glClear(GL_COLOR_BUFFER_BIT);
        engine.frame(1 / 60.f);
        glFinish();
        std::vector<unsigned char> raw(kW * kH * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kW, kH, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
        pixels.assign(raw.size(), 0);
        for (int y = 0; y < kH; ++y) std::copy_n(&raw[(kH - 1 - y) * kW * 4], kW * 4, &pixels[y * kW * 4]);
    }
    void save(const std::string& name) const { stbi_write_png(name.c_str(), kW, kH, 4, pixels.data(), kW * 4); }
    Rgb at(int x, int y) const {
        const unsigned char* p = &pixels[(y * kW + x) * 4];
        return {p[0], p[1], p[2]};
    }
    // Pixels (in a window rectangle from the top-left) brighter than `level` in every channel.
    int bright(int x0, int y0, int w, int h, int level = 170) const {
        int n = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) {
                Rgb c = at(x, y);
                n += c.r > level && c.g > level && c.b > level;
            }
        return n;
    }
    std::vector<bool> ink(int x0, int y0, int w, int h) const {
        std::vector<bool> m;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) {
                Rgb c = at(x, y);
                m.push_back(c.r > 120);
            }
        return m;
    }

    eng::Engine engine;
    eng::UiSystem* ui = nullptr;
    eng::GameObject* canvas = nullptr;
    std::vector<unsigned char> pixels;

    static inline VirtualDisplay* display_ = nullptr;
    static inline SDL_Window* window_ = nullptr;
    static inline SDL_GLContext gl_ = nullptr;
};

}  // namespace

TEST_F(UiRender, CanvasTextAndGuiButtonDrawOverTheView) {
    // A score text in the top-left quarter (canvas units) and a translucent panel.
    auto& panel = engine.scene().createObject("panel", canvas);
    auto& prt = panel.addComponent<eng::RectTransform>();
    prt.anchorMin = prt.anchorMax = prt.pivot = {0, 0};
    prt.anchoredPosition = {40, 40};
    prt.sizeDelta = {300, 120};
    auto& img = panel.addComponent<eng::Image>();
    img.color = eng::Color::rgb(200, 60, 40);
    img.cornerRadius = 20;
    // A procedural picture: a two-colour checker, four squares of 8x8.
    auto& pictureObject = engine.scene().createObject("picture", canvas);
    auto& pirt = pictureObject.addComponent<eng::RectTransform>();
    pirt.anchorMin = pirt.anchorMax = pirt.pivot = {0, 0};
    pirt.anchoredPosition = {1000, 40};
    pirt.sizeDelta = {200, 200};
    pictureObject.addComponent<eng::Image>().picture = eng::Picture::generate(16, 16, [](float u, float v) {
        return (u < 0.5f) == (v < 0.5f) ? eng::Color(1, 1, 0) : eng::Color(0, 0.8f, 0);
    });
    eng::Text& score = text("DAMAGE 42", 40, 560, 560, 120, 64);
    score.color = eng::Color::white();
    score.shadow = true;
    engine.scene().createObject("menu").addComponent<ButtonPanel>();

    render();
    save("ui_render_hud.png");

    // Not blank, not uniform.
    std::set<Rgb> colours;
    for (int y = 0; y < kH; y += 3)
        for (int x = 0; x < kW; x += 3) colours.insert(at(x, y));
    EXPECT_GT(colours.size(), 20u);

    // The text's rectangle (window pixels: x 20..300, y from the top 20..80) holds white
    // glyph pixels, neither none nor a filled block.
    int area = 280 * 60;
    int textPixels = bright(20, 20, 280, 60);
    EXPECT_GT(textPixels, area / 40);
    EXPECT_LT(textPixels, area / 2);
    // Outside every widget the view shows through untouched.
    Rgb bg = at(600, 20);
    EXPECT_NEAR(bg.r, kClear[0] * 255, 2);
    EXPECT_NEAR(bg.b, kClear[2] * 255, 2);

    // The panel is filled with its colour; its rounded corner shows the view.
    Rgb mid = at(20 + 75, kH - 20 - 30);
    EXPECT_GT(mid.r, 180);
    EXPECT_LT(mid.g, 80);
    Rgb corner = at(21, kH - 21);
    EXPECT_NEAR(corner.r, kClear[0] * 255, 30);

    // The button: its fill differs from the view, and its label's pixels are in the middle.
    Rgb fill = at(230, 240);
    EXPECT_FALSE(std::abs(fill.r - bg.r) < 3 && std::abs(fill.g - bg.g) < 3 && std::abs(fill.b - bg.b) < 3);
    int label = bright(290, 245, 60, 34);
    EXPECT_GT(label, 30);
    EXPECT_EQ(bright(222, 232, 20, 10), 0);  // the edge of the button holds no text

    // The picture (window x 500..600, y from the top 240..340): yellow top-left and
    // bottom-right quarters, green in the others.
    Rgb topLeft = at(525, 265), topRight = at(575, 265), bottomRight = at(575, 315);
    EXPECT_GT(topLeft.r, 240);
    EXPECT_GT(topLeft.g, 240);
    EXPECT_LT(topRight.r, 20);
    EXPECT_GT(topRight.g, 180);
    EXPECT_GT(bottomRight.r, 240);
}

// The settings hints in Chinese, Japanese, Russian and German render real glyphs: a
// missing glyph would draw the fallback, so the letters would look alike.
TEST_F(UiRender, ChineseJapaneseCyrillicAndGermanGlyphsAreDrawn) {
    const std::vector<std::string> letters = {"?", "设", "置", "す", "Ж", "ß"};
    for (size_t i = 0; i < letters.size(); ++i)
        text(letters[i], 40 + 200 * static_cast<float>(i), 300, 160, 160, 96).color = eng::Color::white();
    text("语言 言語 Язык Sprache", 40, 80, 1200, 120, 48).color = eng::Color::white();
    render();
    save("ui_render_glyphs.png");

    std::vector<std::vector<bool>> masks;
    for (size_t i = 0; i < letters.size(); ++i) {
        int x = 20 + 100 * static_cast<int>(i), y = kH - 150 - 80;
        masks.push_back(ink(x, y, 80, 80));
        int n = 0;
        for (bool b : masks.back()) n += b;
        EXPECT_GT(n, 60) << letters[i];
    }
    for (size_t i = 0; i < masks.size(); ++i)
        for (size_t j = i + 1; j < masks.size(); ++j)
            EXPECT_NE(masks[i], masks[j]) << letters[i] << " vs " << letters[j];
    EXPECT_GT(bright(20, kH - 100, 600, 60), 300);
}

// A box narrower than one glyph wraps after every character, and each line still holds a
// whole character, not the first bytes of one.
TEST_F(UiRender, WrappingInANarrowBoxKeepsCharactersWhole) {
    for (auto [s, x] : {std::pair<const char*, float>{"设置", 100}, {"设", 600}}) {
        eng::Text& t = text(s, x, 200, 8, 400, 96);
        t.alignment = eng::TextAnchor::UpperLeft;
        t.color = eng::Color::white();
    }
    render();
    // Window rectangles of the first line: x from 50 and 300, y from the top 60, 48 high.
    std::vector<bool> pair = ink(50, 60, 60, 48), single = ink(300, 60, 60, 48);
    int n = 0;
    for (bool b : single) n += b;
    EXPECT_GT(n, 60);
    EXPECT_EQ(pair, single);
    EXPECT_GT(bright(50, 110, 60, 48, 150), 30);  // the second character on the next line
}

// The advert covers everything with its own dark screen and title; the banner strip and
// the console box draw over the view without hiding all of it.
TEST_F(UiRender, AdvertCoversTheCanvasAndTheConsoleBoxShowsItsLines) {
    auto& cover = engine.scene().createObject("white", canvas);
    cover.addComponent<eng::RectTransform>().stretch();
    cover.addComponent<eng::Image>().color = eng::Color::white();
    eng::AdOverlay overlay(*ui);
    eng::AdRequest request;
    request.content.kind = eng::AdKind::Video;
    bool finished = false;
    overlay.present(request, [&](eng::ShowResult) { finished = true; });
    for (int i = 0; i < 3 * 60; ++i) engine.frame(1 / 60.f);  // past the skip delay
    render();
    save("ui_render_advert.png");
    EXPECT_FALSE(finished);
    EXPECT_LT(bright(0, 0, kW, kH, 250), kW * kH / 10);  // the white canvas is hidden
    EXPECT_GT(bright(10, 8, 150, 20, 150), 40);          // "Advertisement"
    EXPECT_GT(bright(kW - 125, 8, 115, 30, 150), 30);    // the skip button's label

    overlay.skip();
    render();
    EXPECT_TRUE(finished);
    cover.setActive(false);
    overlay.showBanner(true);
    eng::ConsoleBox box(*ui, [](std::string_view, std::string& out) {
        out = "scene Scene19mansuitedkitchen";
        return true;
    });
    box.setOpen(true);
    box.submit("scene");
    box.runPending();
    render();
    save("ui_render_console.png");
    EXPECT_GT(bright(5, 100, 400, 60, 150), 100);    // the printed lines
    EXPECT_GT(bright(0, kH - 28, kW, 28, 200), 50);  // the banner's text
    Rgb view = at(kW / 2, kH / 2 + 40);              // between the two, the view shows
    EXPECT_NEAR(view.b, kClear[2] * 255, 2);
}

#if UI_RENDER_WITH_SCENE
// The HUD as the game shows it: a lit room drawn by the GL renderer, then the canvas text
// and an immediate-GUI button over it.
TEST_F(UiRender, HudOverALitScene) {
    auto& renderer = engine.addSystem<eng::GlRenderer>(engine);
    ASSERT_TRUE(renderer.ok());
    eng::Scene& scene = engine.scene();
    auto& cam = scene.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.addComponent<eng::Camera>();
    cam.transform().setPosition({0, 1.6f, -4});
    cam.transform().lookAt({0, 0.8f, 0});
    auto& sun = scene.createObject("Sun");
    auto& light = sun.addComponent<eng::Light>();
    light.type = eng::LightType::Directional;
    light.shadows = true;
    sun.transform().setEulerAngles({50, 30, 0});
    auto& floor = scene.createObject("Floor");
    floor.addComponent<eng::MeshRenderer>(eng::meshes::plane({20, 20}),
                                          eng::Material::make(eng::Color::rgb(120, 110, 100)));
    auto& box = scene.createObject("Box");
    box.transform().setPosition({0, 0.5f, 0});
    box.addComponent<eng::MeshRenderer>(eng::meshes::box({1, 1, 1}), eng::Material::make(eng::Color::rgb(200, 80, 60)));

    eng::Text& score = text("DAMAGE 42", 40, 560, 560, 120, 64);
    score.shadow = true;
    engine.scene().createObject("menu").addComponent<ButtonPanel>();

    engine.frame(1 / 60.f);  // the renderer clears and draws the scene itself
    glFinish();
    std::vector<unsigned char> raw(kW * kH * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kW, kH, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    pixels.assign(raw.size(), 0);
    for (int y = 0; y < kH; ++y) std::copy_n(&raw[(kH - 1 - y) * kW * 4], kW * 4, &pixels[y * kW * 4]);
    save("ui_render_lit_scene.png");

    std::set<Rgb> colours;
    for (int y = 0; y < kH; y += 3)
        for (int x = 0; x < kW; x += 3) colours.insert(at(x, y));
    EXPECT_GT(colours.size(), 50u);
    int area = 280 * 60;
    int textPixels = bright(20, 20, 280, 60, 200);
    EXPECT_GT(textPixels, area / 40);
    EXPECT_LT(textPixels, area / 2);
    EXPECT_GT(bright(290, 245, 60, 34, 200), 30);  // the button's label
    engine.frame(1 / 60.f);
}
#endif
