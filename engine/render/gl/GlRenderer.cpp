/*
 * Draws the scene through OpenGL, once for each enabled camera in order of depth. For a camera it
 * gathers environment and lights, renders a shadow map if the sun casts shadows, sorts the visible
 * meshes, then draws opaque meshes, sky, transparent meshes, particles, blur and crosshair. The
 * passes share GL state and rely on what earlier ones left bound or switched off, so their order
 * matters. If an enabled camera has an active blur, all cameras draw into an offscreen target that
 * is copied to the screen at the end.
 */
#include "engine/render/gl/GlRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/Crosshair.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProceduralTexture.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/SceneComponents.h"
#include "engine/render/gl/Screenshot.h"
#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/StaticBatches.h"

namespace eng {
namespace {

constexpr int kShadowSize = 2048;
constexpr int kMaxLights = 8;
constexpr float kShadowRadius = 22;  // half the width of the shadowed area around the view

// A linked program with its uniform locations looked up once each.
struct Program {
    GLuint id = 0;
    std::unordered_map<const char*, GLint> locations;  // keyed by the literal's address

    // Pass string literals only: the lookup compares pointers, so a reused buffer holding new text
    // would return the old location. A uniform the program lacks gives -1, which is cached too and
    // which glUniform calls ignore.
    GLint loc(const char* name) {
        auto it = locations.find(name);
        if (it != locations.end()) return it->second;
        GLint l = glGetUniformLocation(id, name);
        locations.emplace(name, l);
        return l;
    }
    // The setters write to whichever program is current, not to `id`, so glUseProgram must have
    // been called for this program first.
    void set(const char* n, int v) { glUniform1i(loc(n), v); }
    void set(const char* n, float v) { glUniform1f(loc(n), v); }
    void set(const char* n, Vec3 v) { glUniform3f(loc(n), v.x, v.y, v.z); }
    void set(const char* n, float x, float y) { glUniform2f(loc(n), x, y); }
    void set(const char* n, Color c) { glUniform4f(loc(n), c.r, c.g, c.b, c.a); }
    void set(const char* n, const Mat4& m) { glUniformMatrix4fv(loc(n), 1, GL_FALSE, m.m); }
};

Vec3 rgb(Color c) { return {c.r, c.g, c.b}; }
// Approximates the sRGB curve with a power of 2.2, so 0.5 becomes about 0.22. Negative input is
// raised to 0 because a fractional power of a negative number is NaN.
float toLinear(float c) { return std::pow(std::max(c, 0.f), 2.2f); }
Vec3 linear(Color c, float k = 1) { return Vec3{toLinear(c.r), toLinear(c.g), toLinear(c.b)} * k; }

// Only the rotation part is written, so the rest of a default Mat4 has to be identity. View z
// comes out as minus the distance along f, which shadowPass relies on for its near and far planes.
Mat4 lookAlong(Vec3 f) {
    // Right-handed view (rows: side, up, -forward), eye at the origin.
    f = f.normalized();
    // Close to vertical, the cross product with the usual up shrinks towards zero and gives no
    // usable side vector. A direction of (0, -1, 0) therefore takes +z as its up.
    Vec3 up = std::fabs(f.y) > 0.99f ? Vec3{0, 0, 1} : Vec3::up();
    Vec3 s = cross(f, up).normalized();
    Vec3 u = cross(s, f);
    Mat4 m;
    m.at(0, 0) = s.x, m.at(0, 1) = s.y, m.at(0, 2) = s.z;
    m.at(1, 0) = u.x, m.at(1, 1) = u.y, m.at(1, 2) = u.z;
    m.at(2, 0) = -f.x, m.at(2, 1) = -f.y, m.at(2, 2) = -f.z;
    return m;
}

// The six clip planes of a view-projection matrix, with normals pointing inwards. Planes 0 and 1
// bound x, 2 and 3 bound y, 4 and 5 bound z.
struct Frustum {
    std::array<std::array<float, 4>, 6> planes{};
    explicit Frustum(const Mat4& vp) {
        auto row = [&](int r, int c) { return vp.at(r, c); };
        for (int i = 0; i < 3; ++i) {
            for (int sgn = 0; sgn < 2; ++sgn) {
                auto& p = planes[static_cast<size_t>(i * 2 + sgn)];
                float s = sgn ? -1.f : 1.f;
                // A point is inside when -w <= x <= w in clip space, and likewise for y and z.
                // That makes row 3 plus row i, and row 3 minus row i, non-negative for it.
                for (int c = 0; c < 4; ++c) p[static_cast<size_t>(c)] = row(3, c) + s * row(i, c);
                // Dividing by the normal's length turns the plane value into a distance in world
                // units, which sees can compare with a radius.
                float len = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
                if (len > 0)
                    for (float& k : p) k /= len;
            }
        }
    }
    // A sphere is rejected only when it lies wholly behind one plane: with radius 1, a distance of
    // -0.5 keeps it and -2 drops it. Near a corner a sphere outside the view may still pass, which
    // costs a draw but loses nothing visible.
    bool sees(Vec3 c, float r) const {
        for (const auto& p : planes)
            if (p[0] * c.x + p[1] * c.y + p[2] * c.z + p[3] < -r) return false;
        return true;
    }
};

// Upper 3x3 of the inverse transpose, for normals.
std::array<float, 9> normalMatrix(const Mat4& model) {
    // The array is column-major for glUniformMatrix3fv, so reading inv with its indices swapped
    // gives the transpose. A scale of (2, 1, 1) yields the diagonal 0.5, 1, 1, which keeps normals
    // perpendicular to stretched surfaces.
    Mat4 inv = model.inverse();
    std::array<float, 9> n{};
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) n[static_cast<size_t>(c * 3 + r)] = inv.at(c, r);
    return n;
}

// The length of each of the first three columns is the scale along that axis. A bounding sphere
// must grow by the largest one to still enclose the mesh, so a scale of (1, 3, 2) gives 3.
float maxScale(const Mat4& m) {
    float best = 0;
    for (int c = 0; c < 3; ++c) best = std::max(best, Vec3{m.at(0, c), m.at(1, c), m.at(2, c)}.length());
    return best;
}

// Relief depth for each pattern at a texture scale of 1; drawMeshes adjusts it for other scales
// and applies the cap.
float bumpFor(Texture t) {
    switch (t) {
        case Texture::Tiles:
        case Texture::Brick: return 0.006f;
        case Texture::Wood: return 0.003f;
        case Texture::Fabric:
        case Texture::Carpet:
        case Texture::Concrete:
        case Texture::Grass:
        case Texture::Sand: return 0.002f;
        case Texture::Noise: return 0.0004f;  // plaster and skin: a hint of relief, no blotches
        default: return 0.001f;
    }
}

// One visible mesh queued for drawing. The pointers are borrowed, so the lists are good only for
// the camera pass that filled them.
struct DrawItem {
    const MeshRenderer* renderer;
    const gl::GpuMesh* mesh;
    Mat4 model;
    float distance;
};

// Lighting for one camera, packed as the shader takes it. Each local light occupies four
// consecutive floats in pos, color and dir, and lights() explains what the fourth one holds.
struct LightSetup {
    bool hasSun = false;
    Vec3 sunDir{0, -1, 0};
    Vec3 sunColor;  // linear, times intensity
    bool sunShadows = false;
    int count = 0;
    std::array<float, kMaxLights * 4> pos{}, color{}, dir{};
};

// Environment values resolved for one camera, so later passes need not ask whether the scene has
// an Environment.
struct EnvSetup {
    Vec3 ambSky, ambEquator, ambGround;  // linear
    int fogMode = 0;
    Color fogColor;
    Vec3 fogParams;
    SkyKind sky = SkyKind::Background;
    Color top, horizon, ground;
    float sunDisc = 0;
};

}  // namespace

struct GlRenderer::Impl {
    // Held by reference, so the engine must outlive the renderer.
    Engine& engine;
    bool ok = false;
    int width, height;
    // `building` collects counts while a frame is drawn; `stats` is the last completed set and the
    // one callers see.
    RenderStats stats, building;
    Program mesh, depth, sky, particle, blur, copy, flat;
    gl::GlMeshCache meshes;
    gl::StaticBatches statics;
    gl::SceneComponents<MeshRenderer> renderers;
    gl::SceneComponents<Light> lightList;
    gl::SceneComponents<ParticleSystem> particleSystems;
    gl::SceneComponents<Camera> cameras;
    bool batching = true;
    // Indexed by the Texture value; 0 means not generated yet.
    std::array<GLuint, static_cast<size_t>(Texture::Count)> textures{};
    GLuint emptyVao = 0;
    // A zero shadowFbo means shadows are unavailable, and lights() then switches them off.
    GLuint shadowFbo = 0, shadowTex = 0;
    // These stay zero until a blur first needs them; ensureTargets creates them and follows
    // changes of screen size.
    GLuint sceneFbo = 0, sceneColor = 0, sceneDepth = 0;
    GLuint blurFbo[2] = {0, 0}, blurTex[2] = {0, 0};
    int targetW = 0, targetH = 0;
    GLuint particleVao = 0, particleVbo = 0, particleEbo = 0;
    // Counted in particles, not in vertices or bytes.
    size_t particleCapacity = 0;
    GLuint flatVao = 0, flatVbo = 0;
    // Reused from one particle system to the next so that its memory is not allocated afresh each
    // time.
    std::vector<float> scratch;
    std::vector<DrawItem> opaque, transparent;
    uint64_t frames = 0;

    explicit Impl(Engine& e) : engine(e), width(e.screen().width), height(e.screen().height) {}

    // Indexed draws start at offset 0 of the element buffer recorded in the bound VAO and expect
    // 32-bit indices. Draws go through here so that the call count stays right.
    void draw(GLenum mode, GLsizei count, bool indexed) {
        if (indexed)
            glDrawElements(mode, count, GL_UNSIGNED_INT, nullptr);
        else
            glDrawArrays(mode, 0, count);
        ++building.drawCalls;
    }

    // Creates what lasts for the renderer's lifetime. A failed shader is fatal and returns false,
    // whereas a missing shadow framebuffer only turns shadows off.
    bool init() {
        struct Build {
            Program& p;
            const char* vs;
            const char* fs;
            const char* name;
        };
        const Build builds[] = {
            {mesh, gl::shaders::kMeshVertex, gl::shaders::kMeshFragment, "mesh"},
            {depth, gl::shaders::kDepthVertex, gl::shaders::kDepthFragment, "shadow"},
            {sky, gl::shaders::kFullscreenVertex, gl::shaders::kSkyFragment, "sky"},
            {particle, gl::shaders::kParticleVertex, gl::shaders::kParticleFragment, "particle"},
            {blur, gl::shaders::kFullscreenVertex, gl::shaders::kBlurFragment, "blur"},
            {copy, gl::shaders::kFullscreenVertex, gl::shaders::kCopyFragment, "copy"},
            {flat, gl::shaders::kFlatVertex, gl::shaders::kFlatFragment, "flat"},
        };
        // Stops at the first failure. Programs built before it keep their ids, and the destructor
        // deletes them.
        for (const Build& b : builds) {
            std::string error;
            b.p.id = gl::buildProgram(b.vs, b.fs, error);
            if (!b.p.id) {
                engine.log().error(std::string("Renderer: the ") + b.name + " shader failed: " + error);
                return false;
            }
        }
        // The core profile refuses to draw without a VAO, even when the vertex shader reads no
        // attributes, as in the full-screen passes.
        glGenVertexArrays(1, &emptyVao);

        glGenTextures(1, &shadowTex);
        glBindTexture(GL_TEXTURE_2D, shadowTex);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowSize, kShadowSize, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_INT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // With comparison on, a shadow sampler returns the result of testing a reference depth
        // against the stored one, rather than the depth itself.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        // Unit 0 is the material textures' unit: a depth texture left bound there would be
        // read through a plain sampler by untextured materials, which WebGL refuses.
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenFramebuffers(1, &shadowFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTex, 0);
        // The framebuffer has depth and no colour attachment, so colour output and reading are
        // both turned off.
        GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            engine.log().warning("Renderer: no shadow map framebuffer; drawing without shadows");
            glDeleteFramebuffers(1, &shadowFbo);
            shadowFbo = 0;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);

        // Only names are made here; uploadParticles allocates the storage and sets the vertex
        // layout on first use.
        glGenVertexArrays(1, &particleVao);
        glGenBuffers(1, &particleVbo);
        glGenBuffers(1, &particleEbo);
        glGenVertexArrays(1, &flatVao);
        glGenBuffers(1, &flatVbo);
        // The layout is two floats per vertex. The VAO remembers it together with the buffer, so
        // drawCrosshair can refill flatVbo without describing it again.
        glBindVertexArray(flatVao);
        glBindBuffer(GL_ARRAY_BUFFER, flatVbo);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
        glBindVertexArray(0);
        return true;
    }

    // The context must still be current here and also afterwards, because the members are
    // destroyed after this body and the mesh cache makes GL calls of its own.
    ~Impl() {
        for (GLuint t : textures)
            if (t) glDeleteTextures(1, &t);
        for (Program* p : {&mesh, &depth, &sky, &particle, &blur, &copy, &flat})
            if (p->id) glDeleteProgram(p->id);
        if (shadowFbo) glDeleteFramebuffers(1, &shadowFbo);
        if (shadowTex) glDeleteTextures(1, &shadowTex);
        releaseTargets();
        // Unlike the program calls above, these need no check: GL ignores the name 0, which is
        // what they hold if init stopped early.
        glDeleteVertexArrays(1, &emptyVao);
        glDeleteVertexArrays(1, &particleVao);
        glDeleteBuffers(1, &particleVbo);
        glDeleteBuffers(1, &particleEbo);
        glDeleteVertexArrays(1, &flatVao);
        glDeleteBuffers(1, &flatVbo);
    }

    // Generates a pattern the first time it is needed and keeps it until the renderer goes away.
    // Callers take a return of 0 as untextured, which covers None and values outside the table. A
    // first use also leaves the new texture bound on the active unit.
    GLuint texture(Texture kind) {
        auto i = static_cast<size_t>(kind);
        if (kind == Texture::None || i >= textures.size()) return 0;
        if (!textures[i]) {
            const int size = 256;
            std::vector<uint8_t> px = generateTexture(kind, size);
            glGenTextures(1, &textures[i]);
            glBindTexture(GL_TEXTURE_2D, textures[i]);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
            // The minifying filter set below reads mipmaps; without a full chain the texture would
            // be incomplete.
            glGenerateMipmap(GL_TEXTURE_2D);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        }
        return textures[i];
    }

    // ---- offscreen targets for the blur ----
    GLuint colorTexture(int w, int h) {
        GLuint t;
        glGenTextures(1, &t);
        glBindTexture(GL_TEXTURE_2D, t);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // There is one level only, and GL's default minifying filter expects mipmaps, so this must
        // be set for the texture to be usable.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Clamping keeps blur samples near a border from wrapping round to the opposite edge.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        return t;
    }
    // Zeroing the names afterwards makes this harmless to repeat, and it makes ensureTargets build
    // again on its next call.
    void releaseTargets() {
        if (sceneFbo) glDeleteFramebuffers(1, &sceneFbo);
        if (sceneColor) glDeleteTextures(1, &sceneColor);
        if (sceneDepth) glDeleteRenderbuffers(1, &sceneDepth);
        for (int i = 0; i < 2; ++i) {
            if (blurFbo[i]) glDeleteFramebuffers(1, &blurFbo[i]);
            if (blurTex[i]) glDeleteTextures(1, &blurTex[i]);
            blurFbo[i] = blurTex[i] = 0;
        }
        sceneFbo = sceneColor = sceneDepth = 0;
        targetW = targetH = 0;
    }
    // Returns at once while the size is unchanged; otherwise all targets are rebuilt together. It
    // returns false, with everything released, if one framebuffer is incomplete.
    bool ensureTargets() {
        if (sceneFbo && targetW == width && targetH == height) return true;
        releaseTargets();
        targetW = width;
        targetH = height;
        sceneColor = colorTexture(width, height);
        glGenRenderbuffers(1, &sceneDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glGenFramebuffers(1, &sceneFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneColor, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepth);
        bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        // Half size rounds down, so 1281 becomes 640. The lower limit of 1 keeps a one-pixel
        // window from asking for an empty texture. applyBlur repeats this sum and must agree with
        // it.
        int bw = std::max(1, width / 2), bh = std::max(1, height / 2);
        for (int i = 0; i < 2; ++i) {
            blurTex[i] = colorTexture(bw, bh);
            glGenFramebuffers(1, &blurFbo[i]);
            glBindFramebuffer(GL_FRAMEBUFFER, blurFbo[i]);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, blurTex[i], 0);
            complete = complete && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (!complete) {
            engine.log().warning("Renderer: no offscreen framebuffer; the blur is skipped");
            releaseTargets();
            return false;
        }
        return true;
    }

    // ---- per-frame setup ----
    EnvSetup environment(const Scene& scene, const Camera& cam) {
        // Without an active Environment the ambient colours come from a default-constructed one,
        // fog stays off and the camera's background fills all three sky colours.
        EnvSetup e;
        const Environment* env = Environment::active(scene);
        if (!env) {
            Environment defaults;
            e.ambSky = linear(defaults.ambientSky);
            e.ambEquator = linear(defaults.ambientEquator);
            e.ambGround = linear(defaults.ambientGround);
            e.sky = SkyKind::Background;
            e.top = e.horizon = e.ground = cam.background;
            return e;
        }
        e.ambSky = linear(env->ambientSky, env->ambientIntensity);
        e.ambEquator = linear(env->ambientEquator, env->ambientIntensity);
        e.ambGround = linear(env->ambientGround, env->ambientIntensity);
        if (env->fog) {
            // The shader receives 0 for no fog, 1 for linear and 2 for the other modes.
            e.fogMode = env->fogMode == FogMode::Linear ? 1 : 2;
            e.fogColor = env->fogColor;
            e.fogParams = {env->fogDensity, env->fogStart, env->fogEnd};
        }
        e.sky = env->sky;
        e.top = env->skyTop;
        e.horizon = env->skyHorizon;
        e.ground = env->skyGround;
        e.sunDisc = env->sunDiscSize;
        // The two overrides below replace the colours copied above: a plain background has no
        // gradient, and the star sky brings its own fixed dark tones.
        if (e.sky == SkyKind::Background) e.top = e.horizon = e.ground = cam.background;
        if (e.sky == SkyKind::Stars) {
            e.top = Color::rgb(2, 3, 10);
            e.horizon = Color::rgb(14, 16, 34);
            e.ground = Color::rgb(4, 4, 8);
        }
        return e;
    }

    // Picks one directional light as the sun and packs up to kMaxLights others for the shader.
    // Lights that are disabled or have no positive intensity are passed over.
    LightSetup lights(const Scene& scene, Vec3 eye) {
        LightSetup s;
        struct Candidate {
            const Light* light;
            float score;
        };
        std::vector<Candidate> local;
        const std::vector<Light*>& all = lightList.of(scene);
        // The sun: the first directional light that casts shadows, else the first one.
        const Light* sun = nullptr;
        for (const Light* l : all)
            if (l->enabled() && l->intensity > 0 && l->type == LightType::Directional &&
                (!sun || (l->shadows && !sun->shadows)))
                sun = l;
        if (sun) {
            s.hasSun = true;
            s.sunDir = sun->transform().forward().normalized();
            s.sunColor = linear(sun->color, sun->intensity);
            // Both conditions count: the light has to ask for shadows and the shadow framebuffer
            // has to exist.
            s.sunShadows = sun->shadows && shadowFbo;
        }
        for (const Light* l : all) {
            if (!l->enabled() || l->intensity <= 0 || l == sun) continue;
            if (l->type == LightType::Directional) {
                // Further directional lights fill in without shadows, ahead of local ones.
                local.push_back({l, -1e30f});
                continue;
            }
            if (l->range <= 0) continue;
            // Nearest first, by the distance to the edge of the light's reach.
            float d = distance(l->transform().position(), eye) - l->range;
            // A light 12 units away with range 10 scores 2 and goes before one 10 units away with
            // range 4, which scores 6. The score is negative when the eye is within reach.
            local.push_back({l, d});
        }
        std::sort(local.begin(), local.end(), [](const Candidate& a, const Candidate& b) { return a.score < b.score; });
        // The list is sorted by now, so stopping at the limit drops the lights that matter least
        // here.
        for (const Candidate& c : local) {
            if (s.count == kMaxLights) break;
            const Light& l = *c.light;
            auto i = static_cast<size_t>(s.count++) * 4;
            Vec3 p = l.transform().position();
            Vec3 col = linear(l.color, l.intensity);
            Vec3 d = l.transform().forward().normalized();
            s.pos[i] = p.x, s.pos[i + 1] = p.y, s.pos[i + 2] = p.z;
            // The fourth position value is the range, with 0 for a directional light, which has no
            // falloff distance.
            s.pos[i + 3] = l.type == LightType::Directional ? 0.f : l.range;
            s.color[i] = col.x, s.color[i + 1] = col.y, s.color[i + 2] = col.z;
            // The fourth colour value tells the shader the kind: 1 for a spot, 2 for directional,
            // otherwise 0.
            s.color[i + 3] = l.type == LightType::Spot ? 1.f : (l.type == LightType::Directional ? 2.f : 0.f);
            s.dir[i] = d.x, s.dir[i + 1] = d.y, s.dir[i + 2] = d.z;
            // The cone is stored as the cosine of its half angle, so 60 degrees gives cos 30,
            // about 0.87. The clamp keeps the half angle strictly between 0 and 90 degrees.
            s.dir[i + 3] = std::cos(clamp(l.spotAngle, 1.f, 179.f) * 0.5f * kDegToRad);
        }
        return s;
    }

    // Fills the opaque and transparent lists for one camera, replacing those of the camera before.
    // Renderers covered by a static batch are skipped one by one, since the batch draws them.
    void collect(const Scene& scene, const Frustum& frustum, Vec3 eye) {
        opaque.clear();
        transparent.clear();
        for (const MeshRenderer* r : renderers.of(scene)) {
            if (!r->enabled() || !r->material || statics.covers(*r)) continue;
            // The pointer can be kept in a DrawItem because cache entries are erased only by
            // sweep, which render runs before the first camera.
            const gl::GpuMesh* g = meshes.get(r->mesh);
            if (!g) continue;
            Mat4 model = r->transform().localToWorld();
            // The sphere is stored in mesh space, so its centre is moved and its radius enlarged
            // before the test in world space.
            Vec3 c = model.transformPoint(g->center);
            float radius = g->radius * maxScale(model);
            if (!frustum.sees(c, radius)) {
                ++building.meshesCulled;
                continue;
            }
            DrawItem item{r, g, model, distance(c, eye)};
            (r->material->transparent ? transparent : opaque).push_back(item);
        }
        // Batches are opaque and already in world space.
        for (const gl::StaticBatches::Batch& b : statics.batches()) {
            const gl::GpuMesh* g = meshes.get(b.mesh);
            if (!g) continue;
            if (!frustum.sees(g->center, g->radius)) {
                building.meshesCulled += b.members;
                continue;
            }
            opaque.push_back({b.representative, g, Mat4::identity(), distance(g->center, eye)});
            // The batch is a single entry in the list, and that entry is counted with the totals
            // below. Adding the other members here makes a batch of 12 count as 11 + 1 meshes.
            building.meshesDrawn += b.members - 1;
        }
        // Opaque front to back (early depth rejection), transparent back to front.
        std::sort(opaque.begin(), opaque.end(),
                  [](const DrawItem& a, const DrawItem& b) { return a.distance < b.distance; });
        std::sort(transparent.begin(), transparent.end(),
                  [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
        building.meshesDrawn += static_cast<int>(opaque.size() + transparent.size());
    }

    // Renders depth as seen along the sun's direction into the shadow map and returns the matrix
    // from world space to shadow texture space. It leaves its own framebuffer, viewport and
    // disabled culling behind; drawCamera sets all three again.
    Mat4 shadowPass(const Scene& scene, const Camera& cam, const LightSetup& ls) {
        const Transform& ct = cam.transform();
        // With the full radius of 22 the focus lies 13.2 units ahead of the camera. More of the
        // map then covers what is in view than what is behind it.
        float radius = std::min(kShadowRadius, cam.farClip);
        Vec3 focus = ct.position() + ct.forward() * (radius * 0.6f);
        Mat4 view = lookAlong(ls.sunDir);
        // Snap the centre to whole shadow texels so edges do not crawl as the view moves.
        Vec3 c = view.transformPoint(focus);
        // The covered width shared among the texels: 44 / 2048 is about 0.021 units. Flooring to
        // multiples of it moves the map in whole texels.
        float texel = 2 * radius / kShadowSize;
        c.x = std::floor(c.x / texel) * texel;
        c.y = std::floor(c.y / texel) * texel;
        // Depth is measured along the sun's direction from the world origin, because lookAlong
        // places the eye there. Three radii either way let casters outside the shadowed square's
        // own depth still reach it.
        float along = dot(ls.sunDir.normalized(), focus);
        Mat4 proj = Mat4::orthographic(c.x - radius, c.x + radius, c.y - radius, c.y + radius, along - radius * 3,
                                       along + radius * 3);
        Mat4 lightViewProj = proj * view;

        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
        glViewport(0, 0, kShadowSize, kShadowSize);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_CULL_FACE);  // open meshes (planes, cloth) cast from both sides
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pushes stored depths slightly away from the light, more on steep slopes, so that lit
        // surfaces do not shadow themselves through rounding.
        glPolygonOffset(1.5f, 2.f);
        glUseProgram(depth.id);
        depth.set("uViewProj", lightViewProj);
        // Casters are tested against the light's volume, not the camera's: an object out of view
        // can still throw its shadow into it.
        Frustum lightFrustum(lightViewProj);
        // Transparent and unlit materials cast nothing. For a batch, the representative's answer
        // stands for all its members.
        auto casts = [](const MeshRenderer& r) {
            return r.enabled() && r.castShadows && r.material && !r.material->transparent && !r.material->unlit;
        };
        for (const MeshRenderer* r : renderers.of(scene)) {
            if (!casts(*r) || statics.covers(*r)) continue;
            const gl::GpuMesh* g = meshes.get(r->mesh);
            if (!g) continue;
            Mat4 model = r->transform().localToWorld();
            if (!lightFrustum.sees(model.transformPoint(g->center), g->radius * maxScale(model))) continue;
            depth.set("uModel", model);
            glBindVertexArray(g->vao);
            draw(GL_TRIANGLES, g->indexCount, true);
            ++building.shadowCasters;
        }
        // Batch vertices are already in world space, so one identity matrix serves the whole loop.
        depth.set("uModel", Mat4::identity());
        for (const gl::StaticBatches::Batch& b : statics.batches()) {
            const gl::GpuMesh* g = casts(*b.representative) ? meshes.get(b.mesh) : nullptr;
            if (!g || !lightFrustum.sees(g->center, g->radius)) continue;
            glBindVertexArray(g->vao);
            draw(GL_TRIANGLES, g->indexCount, true);
            building.shadowCasters += b.members;
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
        // Maps clip coordinates from -1..1 to the 0..1 used for texture lookup and depth: -1 * 0.5
        // + 0.5 = 0 and 1 * 0.5 + 0.5 = 1. The bottom row is left as the default Mat4 has it,
        // which must be identity.
        Mat4 bias;
        bias.at(0, 0) = bias.at(1, 1) = bias.at(2, 2) = 0.5f;
        bias.at(0, 3) = bias.at(1, 3) = bias.at(2, 3) = 0.5f;
        return bias * lightViewProj;
    }

    // Draws the sky as one triangle without vertex data, relying on the depth test that drawCamera
    // has set up.
    void drawSky(const Camera& cam, const Mat4& viewProj, const EnvSetup& env, const LightSetup& ls) {
        glUseProgram(sky.id);
        sky.set("uDepth", 1.f);
        sky.set("uInvViewProj", viewProj.inverse());
        sky.set("uCameraPos", cam.transform().position());
        sky.set("uTop", rgb(env.top));
        sky.set("uHorizon", rgb(env.horizon));
        sky.set("uGround", rgb(env.ground));
        // sunDir is the way the light travels, so its negative points towards the sun.
        sky.set("uToSun", -ls.sunDir);
        Vec3 sun = ls.hasSun ? ls.sunColor : Vec3{};
        // Light intensity can push the colour far above 1; the limit of 1.5 on each channel keeps
        // the sky from being swamped by it.
        sky.set("uSunColor", Vec3{std::min(sun.x, 1.5f), std::min(sun.y, 1.5f), std::min(sun.z, 1.5f)});
        // A size of 0 is passed unless the sky is a gradient and there is a sun to show.
        sky.set("uSunSize", env.sky == SkyKind::Gradient && ls.hasSun ? env.sunDisc : 0.f);
        sky.set("uStars", env.sky == SkyKind::Stars ? 1 : 0);
        sky.set("uFogOn", env.fogMode != 0 && env.sky == SkyKind::Gradient ? 1 : 0);
        sky.set("uFogColor", rgb(env.fogColor));
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        glBindVertexArray(emptyVao);
        draw(GL_TRIANGLES, 3, false);
        // Depth writes must be back on before the next clear, since glClear also obeys the mask
        // and shadowPass does not set it.
        glDepthMask(GL_TRUE);
    }

    // Sets what stays the same for all meshes of a camera. The mesh program is left current, as
    // drawMeshes needs it to be.
    void setFrameUniforms(const Camera& cam, const Mat4& viewProj, const Mat4& shadowMatrix, const EnvSetup& env,
                          const LightSetup& ls) {
        Program& p = mesh;
        glUseProgram(p.id);
        p.set("uViewProj", viewProj);
        p.set("uShadowMatrix", shadowMatrix);
        // This is 2.5 shadow texels at the full radius: 2.5 * 44 / 2048, or about 0.054 world
        // units.
        p.set("uNormalOffset", 2.5f * (2 * kShadowRadius / kShadowSize));
        p.set("uCameraPos", cam.transform().position());
        p.set("uSunDir", ls.sunDir);
        p.set("uSunColor", ls.hasSun ? ls.sunColor : Vec3{});
        p.set("uShadowsOn", ls.hasSun && ls.sunShadows ? 1 : 0);
        p.set("uShadowTexel", 1.f / kShadowSize);
        p.set("uAmbSky", env.ambSky);
        p.set("uAmbEquator", env.ambEquator);
        p.set("uAmbGround", env.ambGround);
        p.set("uLightCount", ls.count);
        // The whole arrays are sent each time; unused slots are zero, and uLightCount tells how
        // many are filled.
        glUniform4fv(p.loc("uLightPos"), kMaxLights, ls.pos.data());
        glUniform4fv(p.loc("uLightColor"), kMaxLights, ls.color.data());
        glUniform4fv(p.loc("uLightDir"), kMaxLights, ls.dir.data());
        p.set("uFogMode", env.fogMode);
        p.set("uFogColor", rgb(env.fogColor));
        p.set("uFogParams", env.fogParams);
        p.set("uExposure", 1.f);
        p.set("uTexture", 0);
        p.set("uShadowMap", 1);
        // The shadow map lives on unit 1. Unit 0 has to be made active again afterwards, because
        // material textures are bound to whichever unit is active.
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, shadowTex);
        glActiveTexture(GL_TEXTURE0);
    }

    // Draws the items in the order given. The caller sets blending, culling and depth writes, and
    // makes the mesh program current.
    void drawMeshes(const std::vector<DrawItem>& items) {
        Program& p = mesh;
        // Consecutive items with the same material skip its uniforms. It starts as null on each
        // call, so nothing is assumed from an earlier list.
        const Material* last = nullptr;
        for (const DrawItem& it : items) {
            const Material& m = *it.renderer->material;
            if (&m != last) {
                last = &m;
                p.set("uColor", m.color);
                p.set("uEmissive", rgb(m.emissive));
                p.set("uSmoothness", clamp01(m.smoothness));
                p.set("uMetallic", clamp01(m.metallic));
                GLuint tex = texture(m.texture);
                p.set("uTextured", tex ? 1 : 0);
                if (tex) glBindTexture(GL_TEXTURE_2D, tex);
                p.set("uTexScale", m.textureScale);
                // Larger patterns have deeper relief, up to a limit past which lighting turns blotchy.
                float relief = bumpFor(m.texture) * (m.textureScale > 0 ? 1 / m.textureScale : 1);
                // Brick at scale 2 gets 0.006 / 2 = 0.003, while at scale 0.5 the result of 0.012
                // is cut to 0.006. Without a texture there is no relief at all.
                p.set("uBump", tex ? std::min(relief, 0.006f) : 0.f);
                p.set("uUnlit", m.unlit ? 1 : 0);
            }
            // Shadow receiving belongs to the renderer rather than the material, so it is sent
            // even when the material has not changed.
            p.set("uReceiveShadows", it.renderer->receiveShadows ? 1 : 0);
            p.set("uModel", it.model);
            auto nm = normalMatrix(it.model);
            glUniformMatrix3fv(p.loc("uNormalMatrix"), 1, GL_FALSE, nm.data());
            glBindVertexArray(it.mesh->vao);
            draw(GL_TRIANGLES, it.mesh->indexCount, true);
        }
    }

    // Turns each particle into a quad of four vertices and draws one batch per system. Depth is
    // tested but not written, so particles hide behind solid objects without cutting holes in one
    // another.
    void drawParticles(const Scene& scene, const Camera& cam, const Mat4& viewProj, const EnvSetup& env) {
        const std::vector<ParticleSystem*>& systems = particleSystems.of(scene);
        if (systems.empty()) return;
        const Transform& ct = cam.transform();
        Vec3 eye = ct.position();
        // Systems back to front; within one, particles back to front.
        std::vector<std::pair<float, ParticleSystem*>> order;
        for (ParticleSystem* ps : systems)
            if (ps->enabled() && ps->particleCount() > 0)
                order.push_back({distance(ps->transform().position(), eye), ps});
        if (order.empty()) return;
        std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });

        glUseProgram(particle.id);
        particle.set("uViewProj", viewProj);
        particle.set("uCamRight", ct.right());
        particle.set("uCamUp", ct.up());
        particle.set("uCameraPos", eye);
        particle.set("uFogMode", env.fogMode);
        particle.set("uFogColor", rgb(env.fogColor));
        particle.set("uFogParams", env.fogParams);
        particle.set("uTexture", 0);
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        glBindVertexArray(particleVao);
        std::vector<std::pair<float, const Particle*>> sorted;
        for (auto& [_, ps] : order) {
            const auto& parts = ps->particles();
            // Particles of a system that is not in world space are stored relative to its
            // transform and have to be moved before sorting and drawing.
            Mat4 toWorld = ps->worldSpace ? Mat4::identity() : ps->transform().localToWorld();
            sorted.clear();
            for (const Particle& p : parts) {
                Vec3 w = ps->worldSpace ? p.position : toWorld.transformPoint(p.position);
                // Squared distance gives the same order as distance and saves a square root per
                // particle.
                sorted.push_back({(w - eye).lengthSquared(), &p});
            }
            // Added light sums to the same result in any order, so only ordinary blending needs
            // the sort.
            if (!ps->additive)
                std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
            scratch.clear();
            for (const auto& entry : sorted) {
                const Particle* p = entry.second;
                Vec3 w = ps->worldSpace ? p->position : toWorld.transformPoint(p->position);
                Color c = ps->colorOf(*p);
                float size = ps->sizeOf(*p);
                float roll = p->rotation * kDegToRad;
                // Each vertex has twelve floats: position, then size, roll and an unused 0, then
                // the corner, then the colour. The four corners share everything but the corner
                // itself.
                const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
                for (const auto& k : corners)
                    scratch.insert(scratch.end(), {w.x, w.y, w.z, size, roll, 0, k[0], k[1], c.r, c.g, c.b, c.a});
            }
            size_t count = sorted.size();
            uploadParticles(count);
            GLuint tex = texture(ps->texture);
            particle.set("uTextured", tex ? 1 : 0);
            if (tex) glBindTexture(GL_TEXTURE_2D, tex);
            particle.set("uAdditive", ps->additive ? 1 : 0);
            if (ps->additive)
                glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            else
                glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            // Two triangles per quad make six indices; the index buffer already holds the pattern
            // for the full capacity.
            draw(GL_TRIANGLES, static_cast<GLsizei>(count * 6), true);
            building.particlesDrawn += static_cast<int>(count);
        }
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }

    // Sends the vertices in scratch to the GPU, first enlarging the buffers if they are too small.
    // particleVao must be bound, because it records the index buffer and the layout set here.
    void uploadParticles(size_t count) {
        glBindBuffer(GL_ARRAY_BUFFER, particleVbo);
        if (count > particleCapacity) {
            // Growing at least twofold keeps reallocations rare: from room for 100, a request for
            // 150 makes room for 200.
            particleCapacity = std::max(count, particleCapacity * 2);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleCapacity * 4 * 12 * sizeof(float)), nullptr,
                         GL_STREAM_DRAW);
            std::vector<uint32_t> idx;
            idx.reserve(particleCapacity * 6);
            // Particle i uses vertices 4i to 4i + 3, so particle 1 gets the triangles 4, 5, 6 and
            // 4, 6, 7. This never changes with the data and is built only on growth.
            for (uint32_t i = 0; i < particleCapacity; ++i) {
                uint32_t b = i * 4;
                idx.insert(idx.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
            }
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, particleEbo);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint32_t)), idx.data(),
                         GL_STATIC_DRAW);
            const GLsizei stride = 12 * sizeof(float);
            for (GLuint slot = 0; slot < 4; ++slot) glEnableVertexAttribArray(slot);
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
            glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
            glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
            glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(8 * sizeof(float)));
        }
        // Only the part in use is overwritten; what lies beyond it is stale, and the draw count
        // leaves it out.
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(scratch.size() * sizeof(float)), scratch.data());
    }

    // Blurs the scene target in place: down to half size, separable passes that
    // ping-pong between two half-size targets, then back up (dimmed by `darken`).
    void applyBlur(const BlurEffect& b) {
        int bw = std::max(1, width / 2), bh = std::max(1, height / 2);
        // With the depth test off, depth writes stop as well, so the full-screen passes do not
        // disturb the scene's depth buffer.
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glBindVertexArray(emptyVao);
        glActiveTexture(GL_TEXTURE0);
        glBindFramebuffer(GL_FRAMEBUFFER, blurFbo[0]);
        glViewport(0, 0, bw, bh);
        glUseProgram(copy.id);
        copy.set("uSource", 0);
        copy.set("uScale", 1.f);
        glBindTexture(GL_TEXTURE_2D, sceneColor);
        draw(GL_TRIANGLES, 3, false);
        glUseProgram(blur.id);
        blur.set("uSource", 0);
        // The radius is given for a picture 720 lines high, so the blur looks alike at other
        // sizes. At 1440 lines a radius of 8 gives 8 * 2 / 2 = 8 texels.
        float spread = std::max(0.f, b.radius) * static_cast<float>(height) / 720.f / 2.f;  // in half-size texels
        int passes = std::clamp(b.iterations, 1, 8);
        for (int i = 0; i < passes; ++i) {
            // Each pass reaches further than the one before. For a spread of 8 and 4 passes the
            // steps are 1.2, 2.4, 3.6 and 4.8 texels.
            float s = spread * (1.f + static_cast<float>(i)) / static_cast<float>(passes) * 0.6f;
            for (int axis = 0; axis < 2; ++axis) {
                // The horizontal pass goes from target 0 to 1 and the vertical one back, so a
                // texture is not read while being written. The result ends in target 0 whatever
                // the number of passes.
                int from = axis, to = 1 - axis;
                glBindFramebuffer(GL_FRAMEBUFFER, blurFbo[to]);
                glBindTexture(GL_TEXTURE_2D, blurTex[from]);
                blur.set("uStep", axis == 0 ? s / static_cast<float>(bw) : 0.f,
                         axis == 0 ? 0.f : s / static_cast<float>(bh));
                draw(GL_TRIANGLES, 3, false);
            }
        }
        // The scene target and full viewport stay set on return, since drawCrosshair and later
        // cameras draw there.
        glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo);
        glViewport(0, 0, width, height);
        glUseProgram(copy.id);
        copy.set("uScale", 1.f - clamp01(b.darken));
        glBindTexture(GL_TEXTURE_2D, blurTex[0]);
        draw(GL_TRIANGLES, 3, false);
    }

    void drawCrosshair(const Crosshair& c) {
        // Sized for 720 lines, never smaller than that in pixels on small windows.
        float k = std::max(1.f, static_cast<float>(height) / 720.f);
        // Aims at the middle of a pixel: at 1280 x 720 the centre is (640.5, 360.5). A bar one
        // pixel thick then spans 360 to 361 and fills exactly one row.
        float cx = std::floor(static_cast<float>(width) * 0.5f) + 0.5f,
              cy = std::floor(static_cast<float>(height) * 0.5f) + 0.5f;
        float len = c.size * k, th = std::max(1.f, c.thickness * k), gap = c.gap * k;
        std::vector<float> bars, outline;
        auto rect = [](std::vector<float>& v, float x0, float y0, float x1, float y1) {
            v.insert(v.end(), {x0, y0, x1, y0, x1, y1, x0, y0, x1, y1, x0, y1});
        };
        auto addBar = [&](float x0, float y0, float x1, float y1) {
            // The outline is the same rectangle grown by one pixel on each side, which keeps the
            // bars readable against a similar background.
            rect(outline, x0 - 1, y0 - 1, x1 + 1, y1 + 1);
            rect(bars, x0, y0, x1, y1);
        };
        float h = th * 0.5f;
        addBar(cx + gap, cy - h, cx + gap + len, cy + h);
        addBar(cx - gap - len, cy - h, cx - gap, cy + h);
        addBar(cx - h, cy + gap, cx + h, cy + gap + len);
        addBar(cx - h, cy - gap - len, cx + h, cy - gap);
        if (c.dot) addBar(cx - h, cy - h, cx + h, cy + h);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(flat.id);
        flat.set("uScreen", static_cast<float>(width), static_cast<float>(height));
        glBindVertexArray(flatVao);
        glBindBuffer(GL_ARRAY_BUFFER, flatVbo);
        // The outlines are drawn first so that the bars cover their middles. Each vertex is two
        // floats, hence the halved count.
        for (auto* v : {&outline, &bars}) {
            flat.set("uColor", v == &outline ? Color{0, 0, 0, 0.45f * c.color.a} : c.color);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v->size() * sizeof(float)), v->data(),
                         GL_STREAM_DRAW);
            draw(GL_TRIANGLES, static_cast<GLsizei>(v->size() / 2), false);
        }
        glDisable(GL_BLEND);
    }

    // Draws one camera's complete picture into `target`, where 0 is the screen. `first` marks the
    // camera that lays down the background.
    void drawCamera(const Scene& scene, const Camera& cam, bool first, GLuint target) {
        const Transform& ct = cam.transform();
        Mat4 viewProj = cam.projectionMatrix() * cam.viewMatrix();
        Vec3 eye = ct.position();
        EnvSetup env = environment(scene, cam);
        LightSetup ls = lights(scene, eye);
        Mat4 shadowMatrix;
        // This has to happen before the target is bound, as the shadow pass switches framebuffer
        // and viewport.
        if (ls.hasSun && ls.sunShadows) shadowMatrix = shadowPass(scene, cam, ls);

        glBindFramebuffer(GL_FRAMEBUFFER, target);
        glViewport(0, 0, width, height);
        glDepthMask(GL_TRUE);
        if (first) {
            Color bg = env.sky == SkyKind::Background ? cam.background : env.horizon;
            glClearColor(bg.r, bg.g, bg.b, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        } else {
            // Later cameras keep the colours already there and start with fresh depth, so they
            // draw on top of the earlier picture.
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        glEnable(GL_DEPTH_TEST);
        // Accepting equal depth lets something at the far limit of exactly 1 pass against the
        // cleared buffer.
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_BLEND);
        // The camera's view mirrors z (left-handed world), which turns outward faces clockwise.
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glFrontFace(GL_CW);

        collect(scene, Frustum(viewProj), eye);
        setFrameUniforms(cam, viewProj, shadowMatrix, env, ls);
        drawMeshes(opaque);
        // Coming after the opaque meshes, the sky can be rejected by depth where they cover it.
        // Later cameras skip it because it would paint over the picture beneath.
        if (first && env.sky != SkyKind::Background) drawSky(cam, viewProj, env, ls);
        if (!transparent.empty()) {
            // The sky pass may have made another program current.
            glUseProgram(mesh.id);
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            // Transparent surfaces rely on their back to front order. Writing depth would let one
            // hide others, or particles, that should show through it.
            glDepthMask(GL_FALSE);
            glDisable(GL_CULL_FACE);
            drawMeshes(transparent);
            glDepthMask(GL_TRUE);
            glDisable(GL_BLEND);
        }
        drawParticles(scene, cam, viewProj, env);

        const auto* blurFx = cam.getComponent<BlurEffect>();
        // If the offscreen targets could not be made, target is 0 and the blur is left out.
        // Otherwise it softens all that is in the target so far, earlier cameras included, while
        // the crosshair drawn next stays sharp.
        if (blurFx && blurFx->enabled() && target == sceneFbo && sceneFbo) {
            applyBlur(*blurFx);
        }
        const auto* cross = cam.getComponent<Crosshair>();
        if (cross && cross->enabled()) drawCrosshair(*cross);
    }

    // Draws one frame. The size is read again each time, and the minimum of 1 keeps a zero-sized
    // window from causing empty targets or divisions by zero.
    void render() {
        width = std::max(1, engine.screen().width);
        height = std::max(1, engine.screen().height);
        building = {};
        ++frames;
        // At 60 frames a second this comes to once every five seconds. It must stay ahead of the
        // drawing, which holds pointers into the cache.
        if (frames % 300 == 0) meshes.sweep();
        if (!engine.hasScene()) return;
        const Scene& scene = engine.scene();
        // Batches are refreshed once per frame, ahead of the cameras, because both collect and
        // shadowPass consult them.
        if (batching)
            statics.update(renderers.of(scene));
        else
            statics.clear();
        std::vector<Camera*> cams;
        for (Camera* c : cameras.of(scene))
            if (c->enabled()) cams.push_back(c);
        // Lower depth is drawn first. The stable sort keeps cameras of equal depth in list order,
        // so the picture does not flicker between them.
        std::stable_sort(cams.begin(), cams.end(),
                         [](const Camera* a, const Camera* b) { return a->depth < b->depth; });

        bool anyBlur = false;
        for (const Camera* c : cams)
            if (const auto* b = c->getComponent<BlurEffect>(); b && b->enabled()) anyBlur = true;
        // The targets are made only when some enabled camera has an active blur. If that fails,
        // everything is drawn straight to the screen.
        GLuint target = anyBlur && ensureTargets() ? sceneFbo : 0;

        // No camera means no pass that would clear the screen, so it is cleared to black here.
        if (cams.empty()) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(0, 0, width, height);
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
        for (size_t i = 0; i < cams.size(); ++i) drawCamera(scene, *cams[i], i == 0, target);

        if (target) {
            // The 3D picture, blurred where asked, onto the screen for the UI to draw over.
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(0, 0, width, height);
            glDisable(GL_DEPTH_TEST);
            glDisable(GL_CULL_FACE);
            glUseProgram(copy.id);
            copy.set("uSource", 0);
            copy.set("uScale", 1.f);
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, sceneColor);
            glBindVertexArray(emptyVao);
            draw(GL_TRIANGLES, 3, false);
        }
        // The state the UI pass expects.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        glFrontFace(GL_CCW);
        glDepthMask(GL_TRUE);
        glBindVertexArray(0);
        glUseProgram(0);
        // Published only now, so stats() does not show a half-counted frame.
        stats = building;
    }
};

// A GL context must already be current, as init creates GL objects. Its result decides whether
// render does anything.
GlRenderer::GlRenderer(Engine& engine) : impl_(std::make_unique<Impl>(engine)) { impl_->ok = impl_->init(); }

// Defined here because unique_ptr needs the complete Impl type to delete it.
GlRenderer::~GlRenderer() = default;

bool GlRenderer::ok() const { return impl_->ok; }

void GlRenderer::render() {
    if (impl_->ok) impl_->render();
}

const RenderStats& GlRenderer::stats() const { return impl_->stats; }

// Takes effect at the next render, which either updates the batches or clears them.
void GlRenderer::setStaticBatching(bool on) { impl_->batching = on; }

bool GlRenderer::writeScreenshot(const std::string& path, std::string& error) {
    // Reads from the screen's framebuffer rather than an offscreen target, so the image holds
    // whatever has been drawn there by the time of the call.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const Screen& screen = impl_->engine.screen();
    return gl::writeFramebufferPng(path, std::max(1, screen.width), std::max(1, screen.height), error);
}

}  // namespace eng
