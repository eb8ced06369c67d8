#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/services/Language.h"
#include "engine/ui/Text.h"

namespace game {

// Sets the hint label `Victory` to "Only headshots count" in the device's system language
// (English for a language it has no text for) when its scene starts, and logs which
// language that was.
class language : public eng::ComponentOf<language> {
public:
    eng::Handle<eng::Text> Victory;

    void reflect(eng::Reflector& r) override { r.field("Victory", Victory); }
    void start() override;

    static std::string_view hintText(eng::Language systemLanguage);
};

}  // namespace game
