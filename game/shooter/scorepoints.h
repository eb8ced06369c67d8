#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

// The kill and headshot totals of the shooter scenes, over every play: read from "score"
// and "headshots" (default 0) when the component is created, shown every frame as
// "KILLS n" and "HEADSHOTS n". The gun raises them and writes each new value to the
// store at once; nothing lowers them.
class scorepoints : public eng::ComponentOf<scorepoints> {
public:
    eng::Handle<eng::Text> scorepointstext;
    eng::Handle<eng::Text> headshotstext;
    int scoretotal = 0;
    int headshotstotal = 0;

    void reflect(eng::Reflector& r) override;
    void awake() override;
    void update() override;
};

}  // namespace game
