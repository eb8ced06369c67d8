/*
 * Holds the GLSL for lit meshes, depth-only drawing, sky, particles, blur, copy and flat-coloured
 * shapes. A vertex body and a fragment body work together only when their in and out names and
 * types agree: the sky, blur and copy fragments all take vNdc from the full-screen triangle, while
 * meshes and particles have vertex bodies of their own. Only the mesh fragment converts to linear
 * light and tone-maps; the others write their colours directly. Mesh and particle fog use the same
 * formulas, so a change to one belongs in the other too.
 */
#pragma once

// Shader bodies shared by GLSL 3.30 core and GLSL ES 3.00 (GlProgram adds the version
// line). Colours arrive as picked (sRGB-like); lighting runs in linear light and the
// result is tone-mapped back, so a white wall in sunlight is white, not blown out.
namespace eng::gl::shaders {

// Moves the vertex to world space once and derives both the shadow lookup and the screen position
// from it. The normal is normalised before the offset is applied, so uNormalOffset is a distance
// in world units whatever the model's scale. uShadowMatrix has to map straight into 0..1 texture
// space, because the fragment stage only divides by w and does no further rescaling.
inline constexpr const char* kMeshVertex = R"(
in vec3 aPosition;
in vec3 aNormal;
in vec2 aUv;
in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProj;
uniform mat4 uShadowMatrix;
uniform float uNormalOffset;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vShadow;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = normalize(uNormalMatrix * aNormal);
    vUv = aUv;
    vColor = aColor;
    // Pushing the lookup point out along the normal keeps lit faces free of shadow acne.
    vShadow = uShadowMatrix * vec4(world.xyz + vNormal * uNormalOffset, 1.0);
    gl_Position = uViewProj * world;
}
)";

// Unlit surfaces skip lighting but still get tone mapping and fog. Fog is mixed in after
// toDisplay, so uFogColor appears exactly as picked; alpha is untouched. Points outside the shadow
// map count as lit, and shadows fade over its outer 5%. Lights past MAX_LIGHTS are ignored. Point
// and spot light reaches zero at the range: with range 10 and distance 5, falloff is 0.75 and
// atten is 0.5625 / 4, about 0.14. A spot with cosine 0.8 starts at the cone's edge and is full
// from 0.85. Linear fog from 10 to 50 keeps half the colour at distance 30.
inline constexpr const char* kMeshFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vShadow;
out vec4 fragColor;

uniform vec4 uColor;
uniform vec3 uEmissive;
uniform float uSmoothness;
uniform float uMetallic;
uniform int uTextured;
uniform sampler2D uTexture;
uniform float uTexScale;
uniform float uBump;
uniform int uUnlit;
uniform int uReceiveShadows;

uniform vec3 uCameraPos;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform int uShadowsOn;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
uniform vec3 uAmbSky;
uniform vec3 uAmbEquator;
uniform vec3 uAmbGround;

#define MAX_LIGHTS 8
uniform int uLightCount;
uniform vec4 uLightPos[MAX_LIGHTS];    // xyz position, w range
uniform vec4 uLightColor[MAX_LIGHTS];  // rgb colour times intensity, w: 0 point, 1 spot, 2 directional
uniform vec4 uLightDir[MAX_LIGHTS];    // xyz spot direction, w cos of the half angle

uniform int uFogMode;  // 0 none, 1 linear, 2 exponential squared
uniform vec3 uFogColor;
uniform vec3 uFogParams;  // density, start, end
uniform float uExposure;

vec3 toLinear(vec3 c) { return pow(max(c, vec3(0.0)), vec3(2.2)); }
vec3 toDisplay(vec3 c) {
    c *= uExposure;
    // Filmic curve: keeps mid-tones, rolls highlights off smoothly.
    c = (c * (2.51 * c + 0.03)) / (c * (2.43 * c + 0.59) + 0.14);
    return pow(clamp(c, 0.0, 1.0), vec3(1.0 / 2.2));
}

float sunShadow(vec3 n) {
    if (uShadowsOn == 0 || uReceiveShadows == 0) return 1.0;
    vec3 p = vShadow.xyz / vShadow.w;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float bias = 0.0008 + 0.0015 * (1.0 - max(dot(n, -uSunDir), 0.0));
    float sum = 0.0;
    // 3x3 taps, each a hardware-filtered 2x2 compare: a soft edge about four texels wide.
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            sum += texture(uShadowMap, vec3(p.xy + vec2(float(x), float(y)) * uShadowTexel * 1.2, p.z - bias));
    float s = sum / 9.0;
    // Fade out toward the border of the map instead of a hard line.
    vec2 edge = min(p.xy, 1.0 - p.xy);
    return mix(1.0, s, clamp(min(edge.x, edge.y) * 20.0, 0.0, 1.0));
}

void main() {
    vec4 base = uColor * vColor;
    float height = 0.5;
    if (uTextured == 1) {
        vec3 t = texture(uTexture, vUv * uTexScale).rgb;
        base.rgb *= t;
        height = dot(t, vec3(0.333));
    }
    vec3 albedo = toLinear(base.rgb);
    vec3 emissive = toLinear(uEmissive);
    vec3 color;
    float dist = length(vWorld - uCameraPos);
    if (uUnlit == 1) {
        color = albedo + emissive;
    } else {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        if (uTextured == 1 && uBump > 0.0) {
            // Bump from the pattern's brightness: grout, seams and grain catch the light.
            vec3 dpdx = dFdx(vWorld), dpdy = dFdy(vWorld);
            float dhx = dFdx(height), dhy = dFdy(height);
            vec3 r1 = cross(dpdy, n), r2 = cross(n, dpdx);
            float det = dot(dpdx, r1);
            vec3 grad = sign(det) * (dhx * r1 + dhy * r2);
            vec3 bumped = normalize(abs(det) * n - grad * uBump);
            if (abs(det) > 1e-12) n = bumped;
        }
        vec3 v = normalize(uCameraPos - vWorld);
        float up = n.y;
        vec3 ambient = up >= 0.0 ? mix(uAmbEquator, uAmbSky, up) : mix(uAmbEquator, uAmbGround, -up);
        float specPower = exp2(uSmoothness * 10.0 + 1.0);
        float specNorm = (specPower + 8.0) / 25.0;
        vec3 specColor = mix(vec3(0.04), albedo, uMetallic);
        vec3 diffuse = albedo * (1.0 - 0.85 * uMetallic);
        float fresnel = pow(1.0 - max(dot(n, v), 0.0), 5.0);
        specColor += (vec3(1.0) - specColor) * fresnel * uSmoothness * 0.5;

        vec3 l = -uSunDir;
        float ndl = max(dot(n, l), 0.0);
        float shadow = ndl > 0.0 ? sunShadow(n) : 1.0;
        vec3 h = normalize(l + v);
        float highlight = pow(max(dot(n, h), 0.0), specPower) * specNorm;
        vec3 lit = diffuse * (ambient + uSunColor * ndl * shadow) + specColor * uSunColor * highlight * ndl * shadow;
        // The sky seen in a reflection: lets metal and glossy paint read as such.
        vec3 r = reflect(-v, n);
        vec3 envColor = r.y >= 0.0 ? mix(uAmbEquator, uAmbSky, r.y) : mix(uAmbEquator, uAmbGround, -r.y);
        lit += specColor * envColor * (0.25 + 0.75 * uSmoothness) * 0.6;

        for (int i = 0; i < MAX_LIGHTS; ++i) {
            if (i >= uLightCount) break;
            vec3 pl;
            float atten = 1.0;
            if (uLightColor[i].w > 1.5) {
                pl = -uLightDir[i].xyz;
            } else {
                vec3 toLight = uLightPos[i].xyz - vWorld;
                float d = length(toLight);
                float range = uLightPos[i].w;
                if (d >= range) continue;
                pl = toLight / max(d, 1e-4);
                float q = d / range;
                float falloff = clamp(1.0 - q * q, 0.0, 1.0);
                atten = falloff * falloff / (1.0 + 0.3 * d * d / max(range * 0.25, 0.01));
            }
            if (uLightColor[i].w > 0.5 && uLightColor[i].w < 1.5) {
                float c = dot(-pl, uLightDir[i].xyz);
                atten *= smoothstep(uLightDir[i].w, mix(uLightDir[i].w, 1.0, 0.25), c);
            }
            float pndl = max(dot(n, pl), 0.0);
            vec3 ph = normalize(pl + v);
            float pspec = pow(max(dot(n, ph), 0.0), specPower) * specNorm;
            vec3 lc = uLightColor[i].rgb * atten;
            lit += (diffuse * pndl + specColor * pspec * pndl) * lc;
        }
        color = lit + emissive;
    }
    vec3 outColor = toDisplay(color);
    if (uFogMode != 0) {
        float f;
        if (uFogMode == 1) f = clamp((uFogParams.z - dist) / max(uFogParams.z - uFogParams.y, 1e-3), 0.0, 1.0);
        else { float k = uFogParams.x * dist; f = exp(-k * k); }
        outColor = mix(uFogColor, outColor, f);
    }
    fragColor = vec4(outColor, base.a);
}
)";

// Needs positions only. The matrices are multiplied together before the vertex, unlike in
// kMeshVertex, so the depths of the two can differ by rounding; an equal-depth test between them
// would not be dependable.
inline constexpr const char* kDepthVertex = R"(
in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * uModel * vec4(aPosition, 1.0); }
)";

// The useful result is the depth the rasteriser writes; the white is a placeholder. Nothing is
// discarded, so a textured or see-through surface still leaves its full outline in the depth.
inline constexpr const char* kDepthFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// A triangle covering the screen; no vertex buffer (positions from gl_VertexID).
inline constexpr const char* kFullscreenVertex = R"(
out vec2 vNdc;
uniform float uDepth;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, uDepth, 1.0);
}
)";

// Unprojects each pixel on the far plane and subtracts the camera position to get a world-space
// view ray, whose y picks the gradient. The exponents below one make the colour change fastest
// near the horizon: y = 0.25 is already about 0.47 of the way to uTop. uToSun must be unit length,
// since its dot product is compared with cosines; the disc is full within 0.012 * uSunSize radians
// and gone at 0.018 * uSunSize. A uSunSize of zero removes the glow as well. Fog covers 85% at the
// horizon and ends where abs(y) reaches a third.
inline constexpr const char* kSkyFragment = R"(
in vec2 vNdc;
out vec4 fragColor;
uniform mat4 uInvViewProj;
uniform vec3 uCameraPos;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform float uSunSize;
uniform int uStars;
uniform int uFogOn;
uniform vec3 uFogColor;

float hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }

void main() {
    vec4 far = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uCameraPos);
    float y = dir.y;
    vec3 c = y > 0.0 ? mix(uHorizon, uTop, pow(y, 0.55)) : mix(uHorizon, uGround, pow(-y, 0.35));
    if (uStars == 1) {
        // Stars on a grid of cells in longitude and latitude, one candidate per cell.
        vec2 sc = vec2(atan(dir.z, dir.x), asin(clamp(y, -1.0, 1.0))) * 90.0;
        vec2 cell = floor(sc);
        float h = hash(cell);
        if (h > 0.93) {
            vec2 centre = cell + 0.5 + (vec2(hash(cell + 7.1), hash(cell + 3.7)) - 0.5) * 0.6;
            float d = length(sc - centre);
            float b = smoothstep(0.35, 0.0, d) * (0.35 + 0.65 * hash(cell + 1.3));
            c += vec3(b) * vec3(0.9, 0.95, 1.0);
        }
    }
    if (uSunSize > 0.0) {
        float d = dot(dir, uToSun);
        float disc = smoothstep(cos(0.018 * uSunSize), cos(0.012 * uSunSize), d);
        float glow = pow(max(d, 0.0), 180.0) * 0.35 + pow(max(d, 0.0), 12.0) * 0.12;
        c += uSunColor * (disc + glow);
    }
    if (uFogOn == 1) c = mix(c, uFogColor, clamp(1.0 - abs(y) * 3.0, 0.0, 1.0) * 0.85);
    fragColor = vec4(c, 1.0);
}
)";

// Builds a quad facing the camera. All corners of one particle must carry the same centre, size
// and roll, and differ only in aUv. Corners run from -1 to 1, hence the half: size 2 with corner
// (1, 1) and no roll moves one unit right and one up. vUv stays unrotated, so the picture turns
// with the quad.
inline constexpr const char* kParticleVertex = R"(
in vec3 aPosition;  // centre
in vec3 aNormal;    // x size, y roll in radians
in vec2 aUv;        // corner, -1..1
in vec4 aColor;
uniform mat4 uViewProj;
uniform vec3 uCamRight;
uniform vec3 uCamUp;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
    float c = cos(aNormal.y), s = sin(aNormal.y);
    vec2 k = vec2(c * aUv.x - s * aUv.y, s * aUv.x + c * aUv.y) * (aNormal.x * 0.5);
    vec3 p = aPosition + uCamRight * k.x + uCamUp * k.y;
    vUv = aUv;
    vColor = aColor;
    vWorld = p;
    gl_Position = uViewProj * vec4(p, 1.0);
}
)";

// Colour comes from the vertex alone; the texture's red channel only scales the alpha. Fog depends
// on the blending: an additive particle loses alpha with distance, because mixing it toward
// uFogColor would add fog light to the screen, while an ordinary one takes on the fog colour and
// keeps its alpha. With density 0.02 at distance 50, k is 1 and about 37% remains. Fragments with
// alpha under about 1/255 are dropped, as they would hardly show.
inline constexpr const char* kParticleFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
out vec4 fragColor;
uniform int uTextured;
uniform sampler2D uTexture;
uniform int uAdditive;
uniform vec3 uCameraPos;
uniform int uFogMode;
uniform vec3 uFogColor;
uniform vec3 uFogParams;
void main() {
    float d = length(vUv);
    float a = smoothstep(1.0, 0.15, d);
    if (uTextured == 1) a *= texture(uTexture, vUv * 0.5 + 0.5).r;
    vec4 c = vec4(vColor.rgb, vColor.a * a);
    if (uFogMode != 0) {
        float dist = length(vWorld - uCameraPos);
        float f;
        if (uFogMode == 1) f = clamp((uFogParams.z - dist) / max(uFogParams.z - uFogParams.y, 1e-3), 0.0, 1.0);
        else { float k = uFogParams.x * dist; f = exp(-k * k); }
        if (uAdditive == 1) c.a *= f;
        else c.rgb = mix(uFogColor, c.rgb, f);
    }
    if (c.a < 0.004) discard;
    fragColor = c;
}
)";

// Blurs along one direction, so a full blur takes two passes, one with a horizontal uStep and one
// with a vertical. The offset 1.3846 blends texels 1 and 2 at roughly 62% to 38%, which works only
// if uSource is filtered linearly and uStep is one texel. The weights add up to 1, so brightness
// is kept. Taps near the border leave 0..1, where the texture's wrap mode decides what they read.
inline constexpr const char* kBlurFragment = R"(
in vec2 vNdc;
out vec4 fragColor;
uniform sampler2D uSource;
uniform vec2 uStep;  // texel offset along the blur direction
void main() {
    vec2 uv = vNdc * 0.5 + 0.5;
    // Nine-tap Gaussian in five fetches (linear filtering merges neighbour pairs).
    vec3 c = texture(uSource, uv).rgb * 0.2270270;
    c += texture(uSource, uv + uStep * 1.3846154).rgb * 0.3162162;
    c += texture(uSource, uv - uStep * 1.3846154).rgb * 0.3162162;
    c += texture(uSource, uv + uStep * 3.2307692).rgb * 0.0702703;
    c += texture(uSource, uv - uStep * 3.2307692).rgb * 0.0702703;
    fragColor = vec4(c, 1.0);
}
)";

// A uScale of 1 copies the picture unchanged and less darkens it; alpha is always written as 1.
inline constexpr const char* kCopyFragment = R"(
in vec2 vNdc;
out vec4 fragColor;
uniform sampler2D uSource;
uniform float uScale;
void main() { fragColor = vec4(texture(uSource, vNdc * 0.5 + 0.5).rgb * uScale, 1.0); }
)";

// Maps pixels to clip space: on a screen 800 wide, x = 400 gives 0 and x = 800 gives 1. uScreen
// must not be zero. The z of aPosition is ignored, so draw order rather than depth has to settle
// overlaps.
inline constexpr const char* kFlatVertex = R"(
in vec3 aPosition;  // pixels from the bottom-left corner
uniform vec2 uScreen;
void main() { gl_Position = vec4(aPosition.xy / uScreen * 2.0 - 1.0, 0.0, 1.0); }
)";

// uColor goes out untouched, without tone mapping, and its alpha matters only when blending is on.
inline constexpr const char* kFlatFragment = R"(
out vec4 fragColor;
uniform vec4 uColor;
void main() { fragColor = uColor; }
)";

}  // namespace eng::gl::shaders
