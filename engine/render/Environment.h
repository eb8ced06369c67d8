#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace eng {

enum class SkyKind {
    Background,  // the camera's background colour
    Gradient,    // skyTop at the zenith, skyHorizon at the horizon, skyGround below
    Stars,       // a dark night sky with stars (open space)
};

enum class FogMode { Linear, Exponential };

// The light and air of a scene: put one on any object of the scene (the first enabled
// one counts). Hemisphere ambient blends ambientSky (surfaces facing up),
// ambientEquator (facing sideways) and ambientGround (facing down). Without one the
// renderer uses a neutral indoor ambient, no fog and the camera's background.
class Environment : public ComponentOf<Environment> {
public:
    Color ambientSky = Color::rgb(150, 160, 180);
    Color ambientEquator = Color::rgb(110, 105, 100);
    Color ambientGround = Color::rgb(60, 55, 50);
    float ambientIntensity = 1;

    bool fog = false;
    FogMode fogMode = FogMode::Exponential;
    Color fogColor = Color::rgb(170, 180, 195);
    float fogDensity = 0.02f;  // exponential (squared) fog
    float fogStart = 10;       // linear fog
    float fogEnd = 80;

    SkyKind sky = SkyKind::Gradient;
    Color skyTop = Color::rgb(70, 120, 200);
    Color skyHorizon = Color::rgb(190, 210, 230);
    Color skyGround = Color::rgb(90, 85, 80);
    float sunDiscSize = 1;  // 0: no sun disc drawn where the directional light comes from

    void reflect(Reflector& r) override;

    static Environment* active(const Scene& scene);
};

}  // namespace eng
