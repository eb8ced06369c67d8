#pragma once

namespace eng {

// Where particles start and which way they fly, in the emitter's own axes.
enum class ParticleShape {
    Sphere,      // from a ball of `shapeRadius`, outwards in every direction
    Hemisphere,  // like Sphere, only the half toward +y (a burst on a floor)
    Cone,        // from a disc of `shapeRadius`, along +z within `shapeAngle` of it
};

}  // namespace eng
