#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace game {

// The main menu's canvas buttons, each bound to one operation: the four themed levels
// (which also report the choice to analytics), the bonus sandbox, the level sequence,
// the options, the instructions and the way back. Every operation only requests a load;
// the scene changes after the frame.
class mainmenuscript : public eng::ComponentOf<mainmenuscript> {
public:
    void reflect(eng::Reflector& r) override;

    void farmlevel();
    void spacelevel();
    void desertlevel();
    void housetlevel();
    void sandbox();
    // The start button ("start" to the scene's bindings and the console). Its C++ name
    // differs so that it never becomes the engine's scene-start hook.
    void startbutton();
    void options();
    void instructions();
    void backtomainmenu();

    // Build indices of the scenes the buttons load.
    static constexpr int kOptionsIndex = 1;
    static constexpr int kSpaceLevelIndex = 2;
    static constexpr int kFarmLevelIndex = 3;  // also the first level of the sequence
    static constexpr int kDesertLevelIndex = 5;
    static constexpr int kHouseLevelIndex = 7;

private:
    // The values the level events carry; nothing counts them up, so they stay 0.
    int32_t continuelevel1 = 0;
    int32_t farmlevelselected = 0;
    int32_t spacelevelselected = 0;
    int32_t desertlevelselected = 0;
    int32_t houselevelselected = 0;

    void level(int buildIndex, const char* event, int32_t value);
};

}  // namespace game
