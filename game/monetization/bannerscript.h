#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// Shows the banner strip: from the scene's start it waits until the "banner" placement is
// ready, checking every 0.2 s of scaled time, then shows `bannerPlacement`. The banner
// stays up across scenes until a scene with bannerscriptnoshow starts.
class bannerscript : public eng::ComponentOf<bannerscript> {
public:
    static constexpr float kPollPeriod = 0.2f;

    std::string bannerPlacement = "banner";
    bool testMode = false;  // not read
    std::string gameID;     // not read

    void reflect(eng::Reflector& r) override;
    void start() override;
    eng::Routine ShowBannerWhenReady();
};

// Hides the banner strip and drops its content when its scene starts.
class bannerscriptnoshow : public eng::ComponentOf<bannerscriptnoshow> {
public:
    std::string bannerPlacement = "banner";  // not read
    bool testMode = false;                   // not read
    std::string gameID;                      // not read

    void reflect(eng::Reflector& r) override;
    void start() override;
};

}  // namespace game
