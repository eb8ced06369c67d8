/*
 * Maps menu buttons to scene loads, some by build index and some by catalogue name. The themed
 * levels go through level(), which adds an analytics event; the other operations call loadScene
 * directly and report nothing.
 */
#include "game/menus/mainmenuscript.h"

#include "engine/core/Engine.h"
#include "engine/services/Analytics.h"
#include "game/menus/SceneCatalogue.h"

namespace game {

// The strings are the names that bindings look up, so renaming a C++ method is harmless while
// changing its string breaks the buttons bound to it.
void mainmenuscript::reflect(eng::Reflector& r) {
    r.field("continuelevel1", continuelevel1);
    r.field("farmlevelselected", farmlevelselected);
    r.field("spacelevelselected", spacelevelselected);
    r.field("desertlevelselected", desertlevelselected);
    r.field("houselevelselected", houselevelselected);
    r.operation("farmlevel", this, &mainmenuscript::farmlevel);
    r.operation("spacelevel", this, &mainmenuscript::spacelevel);
    r.operation("desertlevel", this, &mainmenuscript::desertlevel);
    r.operation("housetlevel", this, &mainmenuscript::housetlevel);
    r.operation("sandbox", this, &mainmenuscript::sandbox);
    // The one operation here whose bound name differs from its method name.
    r.operation("start", this, &mainmenuscript::startbutton);
    r.operation("options", this, &mainmenuscript::options);
    r.operation("instructions", this, &mainmenuscript::instructions);
    r.operation("backtomainmenu", this, &mainmenuscript::backtomainmenu);
}

// The load is requested first and the event sent after it, both before the new scene
// starts (the load waits for the end of the frame).
void mainmenuscript::level(int buildIndex, const char* event, int32_t value) {
    engine().loadScene(buildIndex);
    eng::analytics(engine()).customEvent(event, event, value);
}

void mainmenuscript::farmlevel() { level(kFarmLevelIndex, "farmlevel", farmlevelselected); }
void mainmenuscript::spacelevel() { level(kSpaceLevelIndex, "spacelevel", spacelevelselected); }
void mainmenuscript::desertlevel() { level(kDesertLevelIndex, "desertlevel", desertlevelselected); }
// The event is named "houselevel", without the extra t of the operation "housetlevel", so the two
// strings are not interchangeable.
void mainmenuscript::housetlevel() { level(kHouseLevelIndex, "houselevel", houselevelselected); }
void mainmenuscript::sandbox() { engine().loadScene(catalogue::kBonusSandbox); }
// Loads the same scene as farmlevel, index 3, but sends no event, so a start from this button
// isn't counted as a farm level choice.
void mainmenuscript::startbutton() { engine().loadScene(kFarmLevelIndex); }
void mainmenuscript::options() { engine().loadScene(kOptionsIndex); }
void mainmenuscript::instructions() { engine().loadScene(catalogue::kInstructions); }
void mainmenuscript::backtomainmenu() { engine().loadScene(catalogue::kStartMenu); }

}  // namespace game
