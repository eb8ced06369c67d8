#pragma once

namespace eng {
class Scene;
}

namespace content::monetization {

// The share screen: share the game's video for a new ragdoll, or continue; the
// cross-promotion offer, the social links and the store build report.
void buildShareScreen(eng::Scene& scene);

}  // namespace content::monetization
