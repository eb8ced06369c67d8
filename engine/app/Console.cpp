/*
 * Runs text commands against a live engine. A line is split into words, its first word is looked
 * up in a static table, the argument count is checked, and a handler adds result lines to a list.
 * execute() joins that list into the output, or cuts it down to one error line and counts the
 * failure. Stepping commands run engine frames themselves, while taps leave their release with a
 * hook the engine calls at the end of a frame. Screen points count Y from the top here and are
 * flipped for the engine, which counts from the bottom.
 */
#include "engine/app/Console.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>

#include "engine/app/FieldAccess.h"
#include "engine/app/FrameCapture.h"
#include "engine/app/ValueText.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/input/Key.h"
#include "engine/services/AdService.h"
#include "engine/services/Analytics.h"
#include "engine/services/Preferences.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"

namespace eng {

namespace {

// The named buttons of the input, as scripts may hold them.
constexpr std::string_view kButtons[] = {"Fire1", "Fire2", "Jump", "Reload", "Pause"};

// What an address resolves to. The pointers are borrowed from the scene and are meant for the one
// command that looked them up.
struct Target {
    GameObject* object = nullptr;
    Component* component = nullptr;
    std::string member;
};

// "PATH:COMPONENT.MEMBER" -> the component and the member's name.
bool parseTarget(Engine& engine, std::string_view address, Target& t, std::string& error) {
    // The last colon ends the path and the first dot after it ends the component, so
    // "A:B:Text.color.r" gives path "A:B", component "Text" and member "color.r". Dots in the path
    // do no harm.
    size_t colon = address.rfind(':');
    if (colon == std::string_view::npos) {
        error = "expected PATH:COMPONENT.FIELD, got \"" + std::string(address) + "\"";
        return false;
    }
    std::string_view path = address.substr(0, colon);
    std::string_view rest = address.substr(colon + 1);
    size_t dot = rest.find('.');
    // Both sides of the dot must have text: ".x" and "Text." are refused here, before the scene is
    // searched.
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == rest.size()) {
        error = "expected PATH:COMPONENT.FIELD, got \"" + std::string(address) + "\"";
        return false;
    }
    if (!engine.hasScene()) {
        error = "no scene is loaded";
        return false;
    }
    t.object = engine.scene().findPath(path);
    if (!t.object) {
        error = "no object \"" + std::string(path) + "\"";
        return false;
    }
    std::string_view type = rest.substr(0, dot);
    t.component = t.object->getComponentByName(type);
    if (!t.component) {
        error = "\"" + std::string(path) + "\" has no component \"" + std::string(type) + "\"";
        return false;
    }
    t.member = rest.substr(dot + 1);
    return true;
}

// Visits a parent before its children, depth first, which sets the line order of `objects` and
// `find`.
void walk(GameObject& o, const std::function<void(GameObject&)>& f) {
    f(o);
    for (GameObject* child : o.transform().children()) walk(*child, f);
}

// A root that is being destroyed is left out together with everything below it.
void eachObject(Scene& scene, const std::function<void(GameObject&)>& f) {
    for (GameObject* root : scene.roots())
        if (!root->destroying()) walk(*root, f);
}

// The console's hook into the frame: knows whether a frame is running, and lets go of
// tapped pointers, keys and buttons after the frame that saw them pressed. One per
// engine, shared by its consoles (the engine owns it, so it outlives every console).
class ConsoleFrameHook final : public EngineSystem {
public:
    explicit ConsoleFrameHook(Engine& e) : engine_(e) {}
    // Creates the hook on first use and finds the same one afterwards, so several consoles on one
    // engine share one frame flag and one release queue.
    static ConsoleFrameHook& of(Engine& e) {
        if (auto* h = e.system<ConsoleFrameHook>()) return *h;
        return e.addSystem<ConsoleFrameHook>(e);
    }
    // Raised from beginFrame() to endFrame(). The stepping commands read it to refuse a frame
    // within a frame.
    bool inFrame = false;
    // A press fed now is seen by the frame after the current count; let go after it.
    void releaseAfterNextFrame(std::function<void()> f) {
        // At frame count 10 the release is due at 11: an endFrame() that reads 10 keeps it, and
        // one that reads 11 runs it.
        pending_.push_back({engine_.time().frameCount() + 1, std::move(f)});
    }
    void beginFrame() override { inFrame = true; }
    // Sorts the queue into due and not yet due, then runs the due releases in the order they were
    // queued.
    void endFrame() override {
        inFrame = false;
        uint64_t now = engine_.time().frameCount();
        std::vector<Release> keep;
        std::vector<std::function<void()>> due;
        for (Release& r : pending_) {
            if (r.due <= now)
                due.push_back(std::move(r.f));
            else
                keep.push_back(std::move(r));
        }
        // The queue is put back before any release runs, so one that queues another adds to the
        // new list and not to the one being walked.
        pending_ = std::move(keep);
        for (auto& f : due) f();
    }

private:
    // One queued release: the frame count from which it may run, and what it does.
    struct Release {
        uint64_t due;
        std::function<void()> f;
    };
    Engine& engine_;
    std::vector<Release> pending_;
};

}  // namespace

// Cuts a line into words at blanks outside quotes. An empty or comment-only line gives no words
// and still succeeds. On an unclosed quote the words before it stay in `words`, so callers must go
// by the result.
bool splitConsoleLine(std::string_view line, std::vector<std::string>& words, std::string& error) {
    words.clear();
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        // A '#' where a word would start begins a comment, unless a digit follows: that
        // is a build index ("load #3"). Inside a word or in quotes it is a plain character.
        if (c == '#' && !(i + 1 < line.size() && line[i + 1] >= '0' && line[i + 1] <= '9')) break;
        std::string word;
        bool quoted = false;
        while (i < line.size()) {
            c = line[i];
            if (!quoted && (c == ' ' || c == '\t' || c == '\r' || c == '\n')) break;
            // Quotes switch blanks on and off inside a word and are not kept: a"b c"d is the
            // single word "ab cd", and a bare pair of quotes gives an empty word.
            if (c == '"') {
                quoted = !quoted;
                ++i;
                continue;
            }
            // A backslash escapes only a quote or another backslash, and only inside quotes.
            // Anywhere else it is an ordinary character, so a quoted "C:\dir" keeps it.
            if (quoted && c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                word += line[i + 1];
                i += 2;
                continue;
            }
            word += c;
            ++i;
        }
        if (quoted) {
            error = "unclosed quote";
            return false;
        }
        words.push_back(std::move(word));
    }
    return true;
}

// Registers the hook right away. A hook first made in the middle of a frame would have missed
// beginFrame() and would report that no frame is running.
Console::Console(Engine& engine, float frameDelta) : engine_(engine), frameDelta_(frameDelta) {
    ConsoleFrameHook::of(engine);
}

// The callback may run after this console is gone, because the engine owns the queue. It must not
// capture the console.
void Console::afterNextFrame(std::function<void()> release) {
    ConsoleFrameHook::of(engine_).releaseAfterNextFrame(std::move(release));
}

// The two numbers in a row are the fewest and most arguments, without the command's own name.
// Handlers rely on the lower one and index their arguments up to it unchecked, so lowering it
// means adding a check to the handler.
const std::vector<Console::Command>& Console::commands() {
    static const std::vector<Command> table = {
        {"help", "help [COMMAND]", "the command names, or one command's usage", 0, 1, &Console::cmdHelp},
        {"load", "load NAME | load #N", "load a scene by name or build index, after the next frame", 1, 1,
         &Console::cmdLoad},
        {"frames", "frames N", "advance N frames", 1, 1, &Console::cmdFrames},
        {"seconds", "seconds S", "advance S seconds of real time, in whole frames", 1, 1, &Console::cmdSeconds},
        {"tap", "tap X Y [ID]", "press at a point this frame, release on the next", 2, 3, &Console::cmdTap},
        {"press", "press X Y [ID]", "press a pointer at a point", 2, 3, &Console::cmdPress},
        {"drag", "drag X Y [ID]", "move a pointer to a point", 2, 3, &Console::cmdDrag},
        {"release", "release [ID]", "release a pointer", 0, 1, &Console::cmdRelease},
        {"key", "key NAME down|up|tap", "a keyboard key or mouse button", 2, 2, &Console::cmdKey},
        {"button", "button NAME down|up|tap", "a named input button", 2, 2, &Console::cmdButton},
        {"pref", "pref get int|float KEY | pref set int|float KEY VALUE", "the preferences store", 3, 4,
         &Console::cmdPref},
        {"get", "get PATH:COMPONENT.FIELD", "print a component's field", 1, 1, &Console::cmdGet},
        {"set", "set PATH:COMPONENT.FIELD VALUE...", "write a component's field", 2, 64, &Console::cmdSet},
        {"call", "call PATH:COMPONENT.OPERATION", "call a public operation without arguments", 1, 1, &Console::cmdCall},
        {"objects", "objects [TAG]", "every object: path, tag, active flag", 0, 1, &Console::cmdObjects},
        {"find", "find COMPONENT", "the paths of the objects carrying a component type", 1, 1, &Console::cmdFind},
        {"screen", "screen PATH", "an object's screen point through the main camera, or offscreen", 1, 1,
         &Console::cmdScreen},
        {"position", "position PATH [X Y Z]", "an object's world position, or set it", 1, 4, &Console::cmdPosition},
        {"rotation", "rotation PATH [X Y Z]", "an object's world rotation in Euler degrees, or set it", 1, 4,
         &Console::cmdRotation},
        {"scale", "scale PATH [X Y Z]", "an object's world scale, or set it", 1, 4, &Console::cmdScale},
        {"rect", "rect PATH", "where a canvas object is drawn on screen", 1, 1, &Console::cmdRect},
        {"scene", "scene", "the active scene's name and build index", 0, 0, &Console::cmdScene},
        {"timescale", "timescale", "the global time scale", 0, 0, &Console::cmdTimescale},
        {"scenes", "scenes", "every registered scene: build index or -, and name", 0, 0, &Console::cmdScenes},
        {"events", "events", "the analytics events sent, one JSON line each", 0, 0, &Console::cmdEvents},
        {"sounds", "sounds", "the sounds started in the run: clip, volume, pitch, one line each", 0, 0,
         &Console::cmdSounds},
        {"log", "log", "the engine's log, one line each", 0, 0, &Console::cmdLog},
        {"ads", "ads finish|skip|fail|nofill", "the ad service's scripted answer", 1, 1, &Console::cmdAds},
        {"screenshot", "screenshot FILE", "save the window's last frame as a PNG", 1, 1, &Console::cmdScreenshot},
    };
    return table;
}

// Replaces `output` with the result of one line. A blank or comment line succeeds with no output,
// and so does a command that has nothing to report.
bool Console::execute(std::string_view line, std::string& output) {
    output.clear();
    std::vector<std::string> words;
    std::string error;
    std::vector<std::string> out;
    bool ok = true;
    if (!splitConsoleLine(line, words, error)) {
        out.push_back(error);
        ok = false;
    } else if (words.empty()) {
        return true;
    } else {
        const Command* cmd = nullptr;
        for (const Command& c : commands())
            if (c.name == words[0]) cmd = &c;
        // The handler gets the words after the name, so "tap 10" arrives with one argument, falls
        // short of the two that tap needs and gets the usage text.
        Args args(words.begin() + 1, words.end());
        if (!cmd) {
            out.push_back("unknown command \"" + words[0] + "\"");
            ok = false;
        } else if (static_cast<int>(args.size()) < cmd->minArgs || static_cast<int>(args.size()) > cmd->maxArgs) {
            out.push_back("usage: " + std::string(cmd->usage));
            ok = false;
        } else {
            ok = (this->*(cmd->run))(args, out);
        }
    }
    if (!ok) {
        // A failure is one line, whatever the command had gathered.
        std::string msg = out.empty() ? "failed" : out.back();
        // The last line added is taken as the reason, so a failing handler must add its message
        // last. One that adds none is reported as "failed".
        out.assign(1, "error: " + msg);
        ++failures_;
    }
    for (size_t i = 0; i < out.size(); ++i) {
        if (i) output += '\n';
        // One item, one line: a value or name with line breaks in it is folded.
        for (char c : out[i]) output += (c == '\n' || c == '\r') ? ' ' : c;
    }
    return ok;
}

// Goes on after a failing line, so one bad command does not stop the script. Lines without output
// print nothing, not even an empty line.
int Console::runScript(std::istream& in, std::ostream& out) {
    int before = failures_;
    std::string line, output;
    while (std::getline(in, line)) {
        execute(line, output);
        if (!output.empty()) out << output << '\n';
    }
    out.flush();
    // The counter covers the console's whole life, so the difference gives this script's own
    // failures: 2 before and 5 after returns 3.
    return failures_ - before;
}

// Each stepped frame has the same length, the delta given to the constructor, however long it
// takes to run.
void Console::step() { engine_.frame(frameDelta_); }

// ---- commands ----

bool Console::cmdHelp(const Args& a, Out& out) {
    if (a.empty()) {
        std::string names;
        for (const Command& c : commands()) names += (names.empty() ? "" : " ") + std::string(c.name);
        out.push_back(names);
        return true;
    }
    for (const Command& c : commands())
        if (c.name == a[0]) {
            out.push_back(std::string(c.usage) + ": " + std::string(c.help));
            return true;
        }
    out.push_back("unknown command \"" + a[0] + "\"");
    return false;
}

// Checks the scene before asking for it, so a wrong name or index fails on this line and not at a
// later frame.
bool Console::cmdLoad(const Args& a, Out& out) {
    const std::string& what = a[0];
    // A lone "#" is too short to be an index and is looked up as a name.
    if (what.size() > 1 && what[0] == '#') {
        std::optional<int> index = parseInt(std::string_view(what).substr(1));
        // The lookup runs only with a parsed index; "#abc" leaves both empty, and the checks below
        // tell that case from an index with no scene.
        const std::string* name = index ? engine_.buildOrder().at(*index) : nullptr;
        if (!index) {
            out.push_back("not a build index: \"" + what + "\"");
            return false;
        }
        if (!name) {
            out.push_back("no scene at build index " + std::to_string(*index));
            return false;
        }
        if (!engine_.scenes().find(*name)) {
            out.push_back("scene \"" + *name + "\" at build index " + std::to_string(*index) + " is not registered");
            return false;
        }
        engine_.loadScene(*index);
        return true;
    }
    if (!engine_.scenes().find(what)) {
        out.push_back("unknown scene \"" + what + "\"");
        return false;
    }
    // Without a scene there is no frame to end: the first load happens at once.
    if (!engine_.hasScene()) return engine_.loadSceneNow(what);
    engine_.loadScene(what);
    return true;
}

bool Console::cmdFrames(const Args& a, Out& out) {
    // A command issued while the engine is in a frame would start a second frame inside the first.
    if (ConsoleFrameHook::of(engine_).inFrame) {
        out.push_back("frames cannot be stepped from inside a frame: the window runs them");
        return false;
    }
    std::optional<int> n = parseInt(a[0]);
    // The upper bound keeps a mistyped count from running on and on. Zero is accepted and steps
    // nothing.
    if (!n || *n < 0 || *n > kMaxStepFrames) {
        out.push_back("expected a frame count from 0 to " + std::to_string(kMaxStepFrames) + ", got \"" + a[0] + "\"");
        return false;
    }
    for (int i = 0; i < *n; ++i) step();
    return true;
}

bool Console::cmdSeconds(const Args& a, Out& out) {
    if (ConsoleFrameHook::of(engine_).inFrame) {
        out.push_back("seconds cannot be stepped from inside a frame: the window runs them");
        return false;
    }
    std::optional<float> s = parseFloat(a[0]);
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    if (!s || !(*s >= 0 && *s <= kMaxStepSeconds)) {
        out.push_back("expected seconds from 0 to " + std::to_string(kMaxStepSeconds) + ", got \"" + a[0] + "\"");
        return false;
    }
    // Whole frames, rounded up, with slack for seconds that are a whole number of frames.
    long n = static_cast<long>(std::ceil(static_cast<double>(*s) / frameDelta_ - 1e-4));
    for (long i = 0; i < n; ++i) step();
    return true;
}

namespace {
// X Y [ID] -> the engine's bottom-left point and the pointer id. False, with the reason
// added to `out`, when the arguments name no such point.
bool pointerArgs(Engine& e, const std::vector<std::string>& a, Vec2& p, int& id, std::vector<std::string>& out) {
    std::optional<float> x = parseFloat(a[0]), y = parseFloat(a[1]);
    if (!x || !y) {
        out.push_back("expected pixel coordinates X Y, got \"" + a[0] + " " + a[1] + "\"");
        return false;
    }
    id = Input::kMouse;
    if (a.size() > 2) {
        std::optional<int> f = parseInt(a[2]);
        if (!f || *f < 0) {
            out.push_back("expected a finger id of 0 or more, got \"" + a[2] + "\"");
            return false;
        }
        id = *f;
    }
    // On a screen 720 high, a Y of 100 from the top becomes 620 from the bottom.
    p = Vec2(*x, static_cast<float>(e.screen().height) - *y);
    return true;
}
}  // namespace

// Presses now and queues the release, so the press lasts through a frame. Letting go here as well
// would end it before a frame had run.
bool Console::cmdTap(const Args& a, Out& out) {
    Vec2 p;
    int id;
    if (!pointerArgs(engine_, a, p, id, out)) return false;
    Input& in = engine_.input();
    in.pointerPressed(id, p);
    // Captures the engine's input and the pointer id by themselves, not the console, so the
    // release works without it.
    afterNextFrame([&in, id] { in.pointerReleased(id); });
    return true;
}

// Queues no release: the pointer stays down until a `release` with the same ID.
bool Console::cmdPress(const Args& a, Out& out) {
    Vec2 p;
    int id;
    if (!pointerArgs(engine_, a, p, id, out)) return false;
    engine_.input().pointerPressed(id, p);
    return true;
}

// Moves the pointer without pressing it. A drag is a `press`, one or more `drag` lines with frames
// between them, then a `release`, all with the same ID.
bool Console::cmdDrag(const Args& a, Out& out) {
    Vec2 p;
    int id;
    if (!pointerArgs(engine_, a, p, id, out)) return false;
    engine_.input().pointerMoved(id, p);
    return true;
}

// Falls back to the mouse like the other pointer commands, so a press and a release that both
// leave out the ID belong together.
bool Console::cmdRelease(const Args& a, Out& out) {
    int id = Input::kMouse;
    if (!a.empty()) {
        std::optional<int> f = parseInt(a[0]);
        if (!f || *f < 0) {
            out.push_back("expected a finger id of 0 or more, got \"" + a[0] + "\"");
            return false;
        }
        id = *f;
    }
    engine_.input().pointerReleased(id);
    return true;
}

namespace {
enum class Action { Down, Up, Tap };
// Matches the lower-case words exactly; any other spelling gives no action, and the caller reports
// it.
std::optional<Action> actionOf(std::string_view s) {
    if (s == "down") return Action::Down;
    if (s == "up") return Action::Up;
    if (s == "tap") return Action::Tap;
    return std::nullopt;
}
}  // namespace

// Both words are checked before the input is touched, so a bad action does not leave the key held.
bool Console::cmdKey(const Args& a, Out& out) {
    std::optional<Key> k = keyFromName(a[0]);
    if (!k) {
        out.push_back("unknown key \"" + a[0] + "\"");
        return false;
    }
    std::optional<Action> act = actionOf(a[1]);
    if (!act) {
        out.push_back("expected down, up or tap, got \"" + a[1] + "\"");
        return false;
    }
    Input& in = engine_.input();
    // "down" and "tap" both press here; a tap differs only in the release queued below.
    in.keyChanged(*k, *act != Action::Up);
    if (*act == Action::Tap) {
        Key key = *k;
        afterNextFrame([&in, key] { in.keyChanged(key, false); });
    }
    return true;
}

bool Console::cmdButton(const Args& a, Out& out) {
    // Only the listed names are accepted, so a misspelt button is an error and not a press that
    // goes unnoticed. A new input button must be added to the list before scripts can use it.
    if (std::find(std::begin(kButtons), std::end(kButtons), a[0]) == std::end(kButtons)) {
        out.push_back("unknown button \"" + a[0] + "\"");
        return false;
    }
    std::optional<Action> act = actionOf(a[1]);
    if (!act) {
        out.push_back("expected down, up or tap, got \"" + a[1] + "\"");
        return false;
    }
    Input& in = engine_.input();
    in.setButton(a[0], *act != Action::Up);
    if (*act == Action::Tap) {
        const std::string& name = a[0];
        // `name` is a reference, but the capture makes its own copy of the string. The arguments
        // are gone by the time the release runs.
        afterNextFrame([&in, name] { in.setButton(name, false); });
    }
    return true;
}

// The table allows three or four arguments for both forms, so each form checks its exact count
// here. The type is checked first, then the operation.
bool Console::cmdPref(const Args& a, Out& out) {
    Preferences* p = engine_.system<Preferences>();
    if (!p) {
        out.push_back("no preferences store");
        return false;
    }
    const std::string& op = a[0];
    const std::string& type = a[1];
    const std::string& key = a[2];
    if (type != "int" && type != "float") {
        out.push_back("expected the type int or float, got \"" + type + "\"");
        return false;
    }
    if (op == "get") {
        if (a.size() != 3) {
            out.push_back("usage: pref get int|float KEY");
            return false;
        }
        // Reads the key as the type asked for; the check against the kept type is made only for
        // `set`.
        out.push_back(type == "int" ? std::to_string(p->getInt(key)) : formatFloat(p->getFloat(key)));
        return true;
    }
    if (op == "set") {
        if (a.size() != 4) {
            out.push_back("usage: pref set int|float KEY VALUE");
            return false;
        }
        // A key keeps one type: the one the game declared for it, else the one stored.
        // Writing the other would leave the game reading its default.
        const SavedType wanted = type == "int" ? SavedType::Int : SavedType::Float;
        // The declared type comes before the stored one: for a key declared int, "pref set float
        // KEY 1" fails even if a float is stored. A key with neither accepts both types.
        std::optional<SavedType> kept = p->declaredType(key);
        if (!kept) kept = p->storedType(key);
        if (kept && *kept != wanted) {
            out.push_back("\"" + key + "\" is kept as " + savedTypeName(*kept) + ", not " + type);
            return false;
        }
        if (type == "int") {
            std::optional<int> v = parseInt(a[3]);
            if (!v) {
                out.push_back("not an integer: \"" + a[3] + "\"");
                return false;
            }
            p->setInt(key, *v);
        } else {
            std::optional<float> v = parseFloat(a[3]);
            if (!v) {
                out.push_back("not a number: \"" + a[3] + "\"");
                return false;
            }
            p->setFloat(key, *v);
        }
        return true;
    }
    out.push_back("expected pref get or pref set, got \"pref " + op + "\"");
    return false;
}

bool Console::cmdGet(const Args& a, Out& out) {
    Target t;
    std::string err, value;
    // The order matters: the field is read only once the address has resolved, because t.component
    // may be null before that. Whichever step fails leaves its reason in `err`.
    if (!parseTarget(engine_, a[0], t, err) || !readField(*t.component, t.member, value, err)) {
        out.push_back(err);
        return false;
    }
    out.push_back(value);
    return true;
}

bool Console::cmdSet(const Args& a, Out& out) {
    Target t;
    std::string err;
    // Every word after the address belongs to the value, so "set P:C.f 1 2 3" hands over three
    // words. A text with blanks needs quotes to stay one word.
    Args value(a.begin() + 1, a.end());
    if (!parseTarget(engine_, a[0], t, err) || !writeField(*t.component, t.member, value, engine_.scene(), err)) {
        out.push_back(err);
        return false;
    }
    return true;
}

bool Console::cmdCall(const Args& a, Out& out) {
    Target t;
    std::string err;
    // Resolves the address like `get` and `set`, with the member read as an operation's name.
    // Nothing is printed on success.
    if (!parseTarget(engine_, a[0], t, err) || !callOperation(*t.component, t.member, err)) {
        out.push_back(err);
        return false;
    }
    return true;
}

bool Console::cmdObjects(const Args& a, Out& out) {
    if (!engine_.hasScene()) {
        out.push_back("no scene is loaded");
        return false;
    }
    eachObject(engine_.scene(), [&](GameObject& o) {
        // The tag must match exactly. Skipping an object does not skip its children, which are
        // still visited and tested on their own.
        if (!a.empty() && o.tag() != a[0]) return;
        // Shows the object's own flag, so a child can read "active" below an inactive parent.
        out.push_back(quoteWord(o.path()) + " " + quoteWord(o.tag()) + " " + (o.activeSelf() ? "active" : "inactive"));
    });
    return true;
}

bool Console::cmdFind(const Args& a, Out& out) {
    if (!engine_.hasScene()) {
        out.push_back("no scene is loaded");
        return false;
    }
    eachObject(engine_.scene(), [&](GameObject& o) {
        // An object gives one line however many components of the type it carries. No match at all
        // is still a success, with empty output.
        if (o.getComponentByName(a[0])) out.push_back(o.path());
    });
    return true;
}

// Looks for the object in the list of graphics to draw, so one that exists but is not in that list
// is an error of its own.
bool Console::cmdRect(const Args& a, Out& out) {
    if (!engine_.hasScene()) {
        out.push_back("no scene is loaded");
        return false;
    }
    GameObject* o = engine_.scene().findPath(a[0]);
    if (!o) {
        out.push_back("no object \"" + a[0] + "\"");
        return false;
    }
    for (const CanvasGraphic& g : canvasDrawOrder(engine_.scene())) {
        if (&g.graphic->gameObject() != o) continue;
        // The console's top-left pixels: X Y of the top-left corner, then the size.
        auto px = [](float v) { return formatFloat(std::round(v * 10) / 10); };
        // Y grows upward in the engine, so the upper edge is yMax: on a screen 720 high, a yMax of
        // 700 gives a top of 20.
        const float top = static_cast<float>(engine_.screen().height) - g.rect.yMax();
        out.push_back(px(g.rect.x) + " " + px(top) + " " + px(g.rect.width) + " " + px(g.rect.height));
        return true;
    }
    out.push_back("\"" + a[0] + "\" is not drawn on a canvas");
    return false;
}

// Needs the object and a main camera. A point out of view is an answer and not a failure, so
// scripts can ask without adding to the error count.
bool Console::cmdScreen(const Args& a, Out& out) {
    if (!engine_.hasScene()) {
        out.push_back("no scene is loaded");
        return false;
    }
    GameObject* o = engine_.scene().findPath(a[0]);
    if (!o) {
        out.push_back("no object \"" + a[0] + "\"");
        return false;
    }
    Camera* cam = Camera::main(engine_.scene());
    if (!cam) {
        out.push_back("no main camera");
        return false;
    }
    Vec3 s = cam->worldToScreenPoint(o->transform().position());
    const Screen& screen = engine_.screen();
    // A depth of zero or less means the point is not in front of the camera, where X and Y say
    // nothing useful; the negated test also catches NaN. Points exactly on the screen's edge count
    // as visible.
    if (!(s.z > 0) || s.x < 0 || s.y < 0 || s.x > static_cast<float>(screen.width) ||
        s.y > static_cast<float>(screen.height)) {
        out.push_back("offscreen");
        return true;
    }
    // Printed in the console's top-left pixels, so it can be fed back to `tap`.
    auto px = [](float v) { return formatFloat(std::round(v * 10) / 10); };
    // Undoes the flip that pointerArgs() makes: 620 from the bottom on a screen 720 high prints as
    // 100. Values are rounded to a tenth of a pixel.
    out.push_back(px(s.x) + " " + px(static_cast<float>(screen.height) - s.y));
    return true;
}

bool Console::cmdScene(const Args&, Out& out) {
    if (!engine_.hasScene()) {
        out.push_back("no scene is loaded");
        return false;
    }
    out.push_back(quoteWord(engine_.scene().name()) + " " + std::to_string(engine_.scene().buildIndex()));
    return true;
}

bool Console::cmdTimescale(const Args&, Out& out) {
    out.push_back(formatFloat(engine_.time().timeScale()));
    return true;
}

// Lists the build order first, then the registered scenes outside it, marked "-".
bool Console::cmdScenes(const Args&, Out& out) {
    const BuildOrder& order = engine_.buildOrder();
    std::vector<std::string> unlisted;
    // The number is the place in the build order, even after a skipped entry: with A, B and C
    // listed and B not registered, the lines are "0 A" and "2 C".
    for (size_t i = 0; i < order.scenes.size(); ++i)
        if (engine_.scenes().find(order.scenes[i])) out.push_back(std::to_string(i) + " " + quoteWord(order.scenes[i]));
    for (const std::string& name : engine_.scenes().names())
        if (order.indexOf(name) < 0) out.push_back("- " + quoteWord(name));
    return true;
}

// Without an analytics system the list is empty and the command succeeds, unlike `pref` and `ads`,
// which fail without theirs.
bool Console::cmdEvents(const Args&, Out& out) {
    if (Analytics* an = engine_.system<Analytics>())
        for (const AnalyticsEvent& e : an->events()) out.push_back(e.toJson());
    return true;
}

bool Console::cmdLog(const Args&, Out& out) {
    // An entry with line breaks still prints as one line, because execute() turns them into
    // blanks.
    for (const Log::Line& l : engine_.log().lines()) out.push_back(std::string(toString(l.level)) + " " + l.text);
    return true;
}

// The mode is set only after the name is recognised, so a wrong word leaves the earlier answer in
// force.
bool Console::cmdAds(const Args& a, Out& out) {
    AdService* ads = engine_.system<AdService>();
    if (!ads) {
        out.push_back("no ad service");
        return false;
    }
    std::optional<AdMode> m = adModeFromName(a[0]);
    if (!m) {
        out.push_back("expected finish, skip, fail or nofill, got \"" + a[0] + "\"");
        return false;
    }
    ads->setMode(*m);
    return true;
}

bool Console::cmdScreenshot(const Args& a, Out& out) {
    // The capture system's presence is the test for a window; without one the command fails and
    // writes no file.
    FrameCapture* cap = engine_.system<FrameCapture>();
    if (!cap) {
        out.push_back("cannot take a screenshot: headless run, there is no window");
        return false;
    }
    std::string err;
    // The reason from the capture is put after the file name, so the error line says which file
    // failed and why.
    if (!cap->saveScreenshot(a[0], err)) {
        out.push_back("screenshot " + a[0] + ": " + err);
        return false;
    }
    out.push_back("saved " + a[0]);
    return true;
}

}  // namespace eng
