/*
 * Hands a scene's ambient light, fog and sky settings to the reflector, and picks which instance
 * applies. The first enabled one in the scene's own listing order wins, so a second enabled one
 * changes nothing, and callers must handle null when none is enabled.
 */
#include "engine/render/Environment.h"

#include "engine/core/Scene.h"

namespace eng {

void Environment::reflect(Reflector& r) {
    r.field("ambientSky", ambientSky);
    r.field("ambientEquator", ambientEquator);
    r.field("ambientGround", ambientGround);
    r.field("ambientIntensity", ambientIntensity);
    r.field("fog", fog);
    r.field("fogMode", fogMode);
    r.field("fogColor", fogColor);
    r.field("fogDensity", fogDensity);
    r.field("fogStart", fogStart);
    r.field("fogEnd", fogEnd);
    r.field("sky", sky);
    r.field("skyTop", skyTop);
    r.field("skyHorizon", skyHorizon);
    r.field("skyGround", skyGround);
    r.field("sunDiscSize", sunDiscSize);
}

Environment* Environment::active(const Scene& scene) {
    for (Environment* e : scene.findComponents<Environment>())
        if (e->enabled()) return e;
    return nullptr;
}

}  // namespace eng
