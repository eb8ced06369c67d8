#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "game/player/KVFPSControllerFree.h"

namespace game {

// The slow-motion toggle: the first press slows the whole game to 0.3 and lets the walker
// move at 40 (so it keeps up in slow time) with the button red; the next press brings
// time scale 1, the stored walking speed ("movespeed", default 17) and a yellow button.
// Its state is its own: after the slow-motion reward (0.4) the first press still slows.
class slowmotion : public eng::ComponentOf<slowmotion> {
public:
    static constexpr float kSlowScale = 0.3f;
    static constexpr float kSlowWalk = 40;
    static constexpr float kDefaultWalk = KVFPSControllerFree::kDefaultMoveSpeed;
    static constexpr eng::Color kOnColor{1, 0, 0, 1};
    static constexpr eng::Color kOffColor{1, 0.9215686f, 0.0156863f, 1};

    bool slowmotionmode_ON = true;  // true: the next press turns slow motion on
    eng::Handle<eng::Image> slowmotionbuttonimage;
    eng::Handle<KVFPSControllerFree> msfpscontroller;

    void reflect(eng::Reflector& r) override;
    void start() override;

    void slowmotion_ON();
};

}  // namespace game
