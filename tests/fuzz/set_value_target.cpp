#include <string>
#include <vector>

#include "engine/app/Console.h"
#include "engine/app/FieldAccess.h"
#include "engine/app/Platform.h"
#include "tests/engine/app/ConsoleScene.h"
#include "tests/fuzz/FuzzTargets.h"

namespace fuzz {

namespace {

// One scene for the whole run, with a lamp that has a field of every kind `set` writes.
struct LampScene : ConsoleWorld {
    eng::Component& lamp() { return *engine.scene().findPath("Room/Lamp")->getComponent<Lamp>(); }
};

constexpr const char* kFields[] = {"on",   "count",  "brightness", "label", "offset",
                                   "tint", "target", "twin",       "steps", "names"};

}  // namespace

int setValue(const uint8_t* data, size_t size) {
    static LampScene scene;
    if (size == 0) return 0;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const char* field = kFields[data[0] % std::size(kFields)];
    std::vector<std::string> words;
    std::string error, first, second;  // what get printed, then after writing it back
    if (!eng::splitConsoleLine(input.substr(1), words, error)) return 0;
    eng::Component& lamp = scene.lamp();
    if (!eng::writeField(lamp, field, words, scene.engine.scene(), error)) {
        if (error.empty()) fail("a refused value gives no reason", input);
        return 0;
    }
    // What `get` printed is what `set` takes. A text field reads back as its words joined
    // by single blanks (quotes and line breaks are not kept), so it may change once and
    // then holds; every other kind reads back exactly.
    auto writeRead = [&](const std::string& text, std::string& read) {
        if (!eng::splitConsoleLine(text, words, error)) fail("a read value does not split", input);
        if (!eng::writeField(lamp, field, words, scene.engine.scene(), error)) fail("a read value is refused", input);
        if (!eng::readField(lamp, field, read, error)) fail("a written field cannot be read", input);
    };
    if (!eng::readField(lamp, field, first, error)) fail("a written field cannot be read", input);
    writeRead(first, second);
    bool exact = std::string_view(field) != "label";
    if (exact && second != first) fail("a read value writes back otherwise", input);
    std::string third;
    writeRead(second, third);
    if (third != second) fail("a value read back twice changes again", input);
    return 0;
}

}  // namespace fuzz
