#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Slider.h"

namespace game {

// A slider that sets the missile level directly: movesliderforce (bound to the slider's
// onValueChanged) stores the value, rounded half to even, under "missile_level". The
// missile reads the key when it is next created. The slider is the one on this object,
// found when the scene starts and set then, without a notice, to the stored level
// (default 1).
class forceslider : public eng::ComponentOf<forceslider> {
public:
    eng::Handle<eng::Slider> slidertoappear;

    void reflect(eng::Reflector& r) override;

    void movesliderforce();

protected:
    void start() override;
};

}  // namespace game
