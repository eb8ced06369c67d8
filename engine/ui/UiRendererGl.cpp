// The GL side of the UI: Dear ImGui's draw lists and font atlas with its OpenGL3 backend.
// Nothing here runs headless.
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <set>
#include <unordered_map>

#include "engine/render/gl/Gl.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"

namespace eng {
namespace {

// buildFonts() checks whether these files exist. Without the regular face ImGui's built-in font is
// used, without the bold one the bold slots get the regular face, and without the CJK one nothing
// is merged in.
constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kCjkFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
// Each face is baked at these pixel sizes; a text draws from the smallest one at least
// as big as it, so small texts stay crisp and big titles are not blurry upscales.
constexpr float kBakedSizes[] = {18, 34, 72};

// Channels are clamped before scaling so that an out-of-range value cannot spill into a
// neighbouring byte of the packed colour; 0.5 becomes 128.
ImU32 toImColor(Color c) {
    auto b = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    return IM_COL32(b(c.r), b(c.g), b(c.b), b(c.a));
}

// Owns an ImGui context, the baked fonts and a cache of GL textures for pictures. init() has to
// succeed before draw() is called. Each draw() first makes sure the atlas has the characters it
// needs, then records canvas graphics and immediate items into one background list, renders it and
// frees the textures of pictures that are gone. Every entry point selects its own context first,
// because ImGui works on a global current one.
class GlUiRenderer final : public UiRenderer {
public:
    GlUiRenderer() = default;
    ~GlUiRenderer() override {
        ImGui::SetCurrentContext(context_);
        for (auto& [pic, tex] : textures_) glDeleteTextures(1, &tex.id);
        ImGui_ImplOpenGL3_Shutdown();
        ImGui::DestroyContext(context_);
    }

    bool init(std::string& error) {
        const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        // glGetString returns null without a current context, which makes it a cheap test before
        // any other GL work.
        if (!version) {
            error = "no current GL context";
            return false;
        }
        bool es = glIsEs();
        context_ = ImGui::CreateContext();
        ImGui::SetCurrentContext(context_);
        ImGuiIO& io = ImGui::GetIO();
        // Null names keep ImGui from writing its settings and log files to the working directory.
        io.IniFilename = nullptr;
        io.LogFilename = nullptr;
        // needGlyphs() relies on this whole range being present: it does not look for characters
        // up to 0xFF.
        for (unsigned c = 0x20; c <= 0xFF; ++c) glyphs_.insert(c);
        for (unsigned c : {0x2013u, 0x2014u, 0x2018u, 0x2019u, 0x201Cu, 0x201Du, 0x2022u, 0x2026u, 0x20ACu})
            glyphs_.insert(c);
        buildFonts();
        if (!ImGui_ImplOpenGL3_Init(es ? "#version 300 es" : "#version 330 core")) {
            error = "the ImGui OpenGL3 backend did not start";
            return false;
        }
        return true;
    }

    void draw(int width, int height, float dt, const std::vector<CanvasGraphic>& graphics,
              const std::vector<GuiDrawItem>& items) override {
        ImGui::SetCurrentContext(context_);
        // The rebuild must come before NewFrame(), since ImGui locks the atlas during a frame. The
        // backend's texture still holds the old atlas, so it is destroyed and created again.
        if (needGlyphs(graphics, items)) {
            buildFonts();
            ImGui_ImplOpenGL3_DestroyFontsTexture();
            ImGui_ImplOpenGL3_CreateFontsTexture();
        }
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ImVec2(static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1)));
        // ImGui requires a positive time step, so a paused or first frame with 0 counts as 1/60 s.
        io.DeltaTime = dt > 0 ? dt : 1.f / 60;
        ImGui_ImplOpenGL3_NewFrame();
        ImGui::NewFrame();
        // The background list needs no ImGui window and covers the whole display.
        ImDrawList* dl = ImGui::GetBackgroundDrawList();
        // Must be set before the graphics are drawn, as corners() flips y with it.
        screenHeight_ = static_cast<float>(height);
        for (const CanvasGraphic& g : graphics) drawGraphic(*dl, g);
        for (const GuiDrawItem& item : items) drawItem(*dl, item);
        ImGui::Render();
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
        // Only after rendering, because the recorded draw commands refer to textures by id.
        dropUnusedTextures();
    }

private:
    struct Texture {
        // Weak, so the cache does not keep a picture alive and can tell when it has gone.
        std::weak_ptr<const Picture> picture;
        GLuint id = 0;
    };

    // Whether a text to draw holds a character the atlas lacks; adds them to the set.
    bool needGlyphs(const std::vector<CanvasGraphic>& graphics, const std::vector<GuiDrawItem>& items) {
        bool missing = false;
        auto scan = [&](const std::string& s) {
            const char* p = s.c_str();
            const char* end = p + s.size();
            while (p < end) {
                if (static_cast<unsigned char>(*p) < 0x80) {
                    ++p;
                    continue;
                }
                unsigned int c = 0;
                int n = ImTextCharFromUtf8(&c, p, end);
                // Advancing by at least one byte keeps malformed UTF-8 from stalling the loop.
                p += std::max(n, 1);
                // insert() reports true only for a new character, so each one causes a single
                // rebuild, even when no font file has a glyph for it. Characters above 0xFFFF are
                // left out, as the ranges are stored as ImWchar.
                if (c > 0xFF && c <= 0xFFFF && glyphs_.insert(c).second) missing = true;
            }
        };
        for (const CanvasGraphic& g : graphics)
            if (auto* t = dynamic_cast<Text*>(g.graphic)) scan(t->text);
        for (const GuiDrawItem& i : items) scan(i.text);
        return missing;
    }

    void buildFonts() {
        ImFontAtlas* atlas = ImGui::GetIO().Fonts;
        // Clearing the atlas frees its ImFont objects, so all pointers in fonts_ are stale until
        // the loop below has refilled them.
        atlas->Clear();
        ranges_.clear();
        // Ranges are pairs of first and last character, ending in 0.
        for (unsigned c : glyphs_) {
            // The set is sorted, so a character following the last one just extends the open pair:
            // 0x2013 and 0x2014 become one pair, while 0x2018 starts the next.
            if (!ranges_.empty() && static_cast<unsigned>(ranges_.back()) + 1 == c) {
                ranges_.back() = static_cast<ImWchar>(c);
            } else {
                ranges_.push_back(static_cast<ImWchar>(c));
                ranges_.push_back(static_cast<ImWchar>(c));
            }
        }
        ranges_.push_back(0);
        bool haveLatin = std::filesystem::exists(kRegularFont);
        bool haveCjk = std::filesystem::exists(kCjkFont);
        for (int weight = 0; weight < 2; ++weight) {
            const char* path = weight == 1 && std::filesystem::exists(kBoldFont) ? kBoldFont : kRegularFont;
            for (size_t i = 0; i < std::size(kBakedSizes); ++i) {
                float size = kBakedSizes[i];
                ImFont* font = nullptr;
                if (haveLatin) {
                    ImFontConfig cfg;
                    // Extra horizontal sampling goes to the small size only (18), where glyph
                    // edges suffer most; 34 and 72 would just take more atlas space.
                    cfg.OversampleH = size < 24 ? 2 : 1;
                    cfg.OversampleV = 1;
                    font = atlas->AddFontFromFileTTF(path, size, &cfg, ranges_.Data);
                } else {
                    ImFontConfig cfg;
                    cfg.SizePixels = size;
                    font = atlas->AddFontDefault(&cfg);
                }
                if (font && haveCjk) {
                    ImFontConfig merge;
                    // Merging adds glyphs to the font added just before, so this call must
                    // directly follow it and use the same size.
                    merge.MergeMode = true;
                    merge.OversampleH = 1;
                    merge.OversampleV = 1;
                    atlas->AddFontFromFileTTF(kCjkFont, size, &merge, ranges_.Data);
                }
                fonts_[weight][i] = font;
            }
        }
        atlas->Build();
    }

    ImFont* fontFor(float px, bool bold) const {
        int w = bold ? 1 : 0;
        // Relies on kBakedSizes being ascending. The 5% tolerance accepts a slight upscale: 18.9
        // px still uses the 18 face, 19 px goes to 34. Above about 75.8 px nothing matches and the
        // biggest face is scaled up.
        for (size_t i = 0; i < std::size(kBakedSizes); ++i)
            if (kBakedSizes[i] >= px * 0.95f) return fonts_[w][i];
        return fonts_[w][std::size(kBakedSizes) - 1];
    }

    GLuint textureFor(const std::shared_ptr<const Picture>& pic) {
        auto it = textures_.find(pic.get());
        // The key is a plain address, which a new picture may reuse after the old one is freed. An
        // expired entry therefore does not count as a hit; its texture is deleted and the picture
        // uploaded anew.
        if (it != textures_.end() && !it->second.picture.expired()) return it->second.id;
        if (it != textures_.end()) {
            glDeleteTextures(1, &it->second.id);
            textures_.erase(it);
        }
        // Four bytes per pixel are needed, so 2 by 3 takes 24; a shorter buffer would make GL read
        // past its end. The caller draws nothing for id 0.
        if (pic->width <= 0 || pic->height <= 0 || pic->rgba.size() < static_cast<size_t>(pic->width) * pic->height * 4)
            return 0;
        // The current binding is remembered and put back after the upload, so other GL code does
        // not find it changed.
        GLint previous = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
        GLuint id = 0;
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pic->width, pic->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pic->rgba.data());
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
        textures_[pic.get()] = Texture{pic, id};
        return id;
    }

    void dropUnusedTextures() {
        for (auto it = textures_.begin(); it != textures_.end();) {
            if (it->second.picture.expired()) {
                glDeleteTextures(1, &it->second.id);
                it = textures_.erase(it);
            } else {
                ++it;
            }
        }
    }

    // A screen rectangle (origin bottom-left) as ImGui corners (origin top-left).
    void corners(const Rect& r, ImVec2& a, ImVec2& b) const {
        // The top edge in y-up space becomes the smaller y: on a screen 600 high, a rectangle at y
        // 100 with height 50 runs from 450 to 500.
        a = ImVec2(r.x, screenHeight_ - (r.y + r.height));
        b = ImVec2(r.x + r.width, screenHeight_ - r.y);
    }

    void fillShape(ImDrawList& dl, ImVec2 a, ImVec2 b, ImU32 col, float radius) {
        float w = b.x - a.x, h = b.y - a.y;
        // A near-square whose radius reaches half its width is drawn as a true circle with a fixed
        // 48 segments; 40 by 40 with radius 20 qualifies. The half-pixel slack absorbs rounding
        // from the canvas scale.
        if (radius > 0 && std::fabs(w - h) < 1.f && radius >= w * 0.5f - 0.5f) {
            dl.AddCircleFilled(ImVec2((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f), w * 0.5f, col, 48);
        } else {
            dl.AddRectFilled(a, b, col, radius);
        }
    }

    void drawGraphic(ImDrawList& dl, const CanvasGraphic& entry) {
        Graphic& g = *entry.graphic;
        Rect r = entry.rect;
        if (r.width <= 0 || r.height <= 0) return;
        float k = entry.scale;
        ImVec2 a, b;
        corners(r, a, b);
        Color c = g.drawColor();
        if (auto* img = dynamic_cast<Image*>(&g)) {
            if (c.a <= 0) return;
            float radius = img->cornerRadius * k;
            if (img->picture) {
                GLuint tex = textureFor(img->picture);
                if (!tex) return;
                if (img->preserveAspect && img->picture->height > 0) {
                    float aspect = static_cast<float>(img->picture->width) / img->picture->height;
                    float w = b.x - a.x, h = b.y - a.y;
                    // Fits the picture into the box and centres it. In a 200 by 100 box a square
                    // picture becomes 100 by 100, moved 50 to the right; one with aspect 2 in a
                    // 100 by 100 box becomes 100 by 50, moved 25 down.
                    float fw = std::min(w, h * aspect), fh = fw / aspect;
                    a = ImVec2(a.x + (w - fw) * 0.5f, a.y + (h - fh) * 0.5f);
                    b = ImVec2(a.x + fw, a.y + fh);
                }
                dl.AddImageRounded(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(tex)), a, b, ImVec2(0, 0),
                                   ImVec2(1, 1), toImColor(c), radius);
            } else {
                fillShape(dl, a, b, toImColor(c), radius);
            }
        } else if (auto* text = dynamic_cast<Text*>(&g)) {
            // Font size is in canvas units and drawText() takes pixels, hence the factor k.
            // Immediate items pass their sizes unscaled.
            drawText(dl, a, b, text->text, static_cast<float>(text->fontSize) * k, c, text->alignment, text->bold,
                     text->wrap, text->shadow);
        }
    }

    void drawText(ImDrawList& dl, ImVec2 a, ImVec2 b, const std::string& s, float px, Color c, TextAnchor align,
                  bool bold, bool wrap, bool shadow) {
        if (s.empty() || px <= 0 || c.a <= 0) return;
        ImFont* font = fontFor(px, bold);
        if (!font) return;
        // Word wrapping takes the ratio to the baked size, whereas measuring and drawing take the
        // pixel size itself.
        float scale = px / font->FontSize;
        float width = b.x - a.x;
        // Break into lines: at '\n', and at the width when wrapping.
        struct Line {
            const char* begin;
            const char* end;
            float width;
        };
        std::vector<Line> lines;
        const char* p = s.c_str();
        const char* end = p + s.size();
        // `<=` lets a text ending in '\n' produce a last empty line, so "a\n" counts as two lines
        // when it is aligned.
        while (p <= end) {
            const char* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
            const char* lineEnd = nl ? nl : end;
            const char* q = p;
            // The body runs at least once, so an empty line between two breaks still takes up its
            // height.
            do {
                const char* cut = lineEnd;
                if (wrap && width > 0) {
                    cut = font->CalcWordWrapPositionA(scale, q, lineEnd, width);
                    // Without this the cut would stay at q and the loop would never end.
                    if (cut == q && q < lineEnd) {  // a single glyph wider than the box: keep it whole
                        unsigned int ch = 0;
                        cut = q + std::max(1, ImTextCharFromUtf8(&ch, q, lineEnd));
                    }
                }
                lines.push_back({q, cut, font->CalcTextSizeA(px, FLT_MAX, 0, q, cut).x});
                // Spaces after a cut are skipped, so a wrapped line starts at its next word.
                q = cut;
                while (q < lineEnd && *q == ' ') ++q;
            } while (q < lineEnd);
            if (!nl) break;
            p = nl + 1;
        }
        float lineHeight = px;
        float total = lineHeight * static_cast<float>(lines.size());
        // Depends on the order of TextAnchor, three columns per row: LowerCenter is 7, giving
        // column 1 and row 2. Reordering the enum would break this.
        int col = static_cast<int>(align) % 3, row = static_cast<int>(align) / 3;
        float y = row == 0 ? a.y : row == 1 ? (a.y + b.y - total) * 0.5f : b.y - total;
        ImU32 fg = toImColor(c);
        ImU32 bg = toImColor({0, 0, 0, c.a * 0.6f});
        // The shadow offset grows with the text, 2 pixels at 36 px, and is at least 1 so that it
        // stays visible on small texts.
        float off = std::max(1.f, px / 18.f);
        for (const Line& l : lines) {
            float x = col == 0 ? a.x : col == 1 ? (a.x + b.x - l.width) * 0.5f : b.x - l.width;
            if (shadow) dl.AddText(font, px, ImVec2(x + off, y + off), bg, l.begin, l.end);
            dl.AddText(font, px, ImVec2(x, y), fg, l.begin, l.end);
            y += lineHeight;
        }
    }

    void drawItem(ImDrawList& dl, const GuiDrawItem& item) {
        // Item rectangles already have their origin at the top left, so they skip corners().
        ImVec2 a(item.rect.x, item.rect.y), b(item.rect.x + item.rect.width, item.rect.y + item.rect.height);
        switch (item.kind) {
            case GuiDrawItem::Kind::Button: {
                // A soft shadow under the button lifts it off busy 3D backgrounds.
                float drop = std::max(2.f, item.rect.height * 0.04f);
                fillShape(dl, ImVec2(a.x, a.y + drop), ImVec2(b.x, b.y + drop),
                          toImColor({0, 0, 0, 0.28f * item.fill.a}), item.cornerRadius);
                fillShape(dl, a, b, toImColor(item.fill), item.cornerRadius);
                // A thin light rim keeps the edge readable on dark scenes too.
                Color rim{1, 1, 1, 0.16f * item.fill.a};
                dl.AddRect(a, b, toImColor(rim), item.cornerRadius, 0, 1.5f);
                // Padding applies to the sides only: a 200 by 50 button leaves 4 pixels left and
                // right.
                float pad = std::min(item.rect.width, item.rect.height) * 0.08f;
                drawText(dl, ImVec2(a.x + pad, a.y), ImVec2(b.x - pad, b.y), item.text, item.fontSize, item.textColor,
                         item.alignment, item.bold, true, item.shadow);
                break;
            }
            case GuiDrawItem::Kind::Box: {
                fillShape(dl, a, b, toImColor(item.fill), item.cornerRadius);
                float pad = item.fontSize * 0.5f;
                drawText(dl, ImVec2(a.x + pad, a.y + pad), ImVec2(b.x - pad, b.y - pad), item.text, item.fontSize,
                         item.textColor, item.alignment, item.bold, true, item.shadow);
                break;
            }
            case GuiDrawItem::Kind::Label:
                drawText(dl, a, b, item.text, item.fontSize, item.textColor, item.alignment, item.bold, true,
                         item.shadow);
                break;
            case GuiDrawItem::Kind::Rect: fillShape(dl, a, b, toImColor(item.fill), item.cornerRadius); break;
        }
    }

    ImGuiContext* context_ = nullptr;
    std::set<unsigned> glyphs_;
    // A member rather than a local, because the atlas keeps only a pointer to the ranges and reads
    // them in Build().
    ImVector<ImWchar> ranges_;
    ImFont* fonts_[2][std::size(kBakedSizes)] = {};
    std::unordered_map<const Picture*, Texture> textures_;
    float screenHeight_ = 0;
};

}  // namespace

// Construction and init() are separate so that a failed start can return null with its reason; on
// success `error` is left untouched.
std::unique_ptr<UiRenderer> UiRenderer::create(std::string& error) {
    auto r = std::make_unique<GlUiRenderer>();
    if (!r->init(error)) return nullptr;
    return r;
}

}  // namespace eng
