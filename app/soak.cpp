// The soak: plays the sandbox scenes headless for a number of frames as a restless
// player would (a tap on a body every second or so with the weapon of the moment, a
// weapon or creature button now and then, a reload of the next scene every ten
// seconds), and reports what went wrong on the way.
//
//   ragdollsandbox_soak [--frames N] [--seed S] [--cycle FRAMES] [--trace NAME] [--memory FILE]
//
// --trace NAME follows every body of a walled room whose object is called NAME: when one
// first goes past the room's static bounds or into a wall, the frames before (where it was, how fast it
// moved and turned) are printed with the taps and presses among them, to show how it got
// out. --memory FILE writes one line per reload: the reload, the scene, the resident
// size and the heap in use (KiB), the engine's live objects, the analytics events and the
// sound starts kept, to see whether what a reload leaves levels off.
//
// Figures, one "name value" line each at the end: frames, reloads, taps, buttons,
// rss_first_kib, rss_last_kib, rss_growth_per_reload_kib (from the second half of the
// reloads, when the allocators have warmed up), bodies_left_world (bodies the physics
// removed or put back below a scene's floor limit), bodies_outside (moving bodies whose
// centre is more than 0.5 m outside the box round their scene's static colliders at the
// end of a cycle), bodies_in_walls (walled rooms only: bodies of one collider whose centre
// is inside a static box, stuck in a wall, the floor or a counter), each for the walled rooms
// (where none may get out) and the open scenes (the park, the garden, the yard: ground
// with no walls round it, off whose edge a blast may throw a body, as a player expects;
// the floor limit removes it), largest_joint_gap_m (at any
// step; where and when it was is printed to stderr), largest_joint_gap_after_1s_m (one
// second after a tap), heap_growth_per_reload_kib (the allocator's bytes in use, over the
// same reloads as the resident size), error_lines (log lines at error level). scripts/soak.sh runs it under the
// sanitizers.
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "content/Content.h"
#include "content/creatures/CreatureScenes.h"
#include "content/scenes/KitchenScenes.h"
#include "engine/app/Platform.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/Analytics.h"
#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "game/SavedKeys.h"

namespace {

constexpr float kFrame = 1 / 60.f;

long heapKib() {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    // Chunks in use, the large ones the allocator maps on their own included.
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
#else
    return 0;
#endif
}

long rssKib() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

// A small fixed-seed generator for the player's choices.
struct Dice {
    uint64_t state;
    uint32_t next() {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<uint32_t>(state >> 33);
    }
    size_t below(size_t n) { return n ? next() % n : 0; }
};

// The static box colliders of a scene, and the box around all of them: what a body
// outside it has left, and a body whose centre lies in one of them is stuck in a wall,
// the floor or a counter.
struct Bounds {
    eng::Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    std::vector<const eng::BoxCollider*> boxes;

    bool contains(eng::Vec3 p, float margin) const {
        return p.x > lo.x - margin && p.y > lo.y - margin && p.z > lo.z - margin && p.x < hi.x + margin &&
               p.y < hi.y + margin && p.z < hi.z + margin;
    }
    // Whether `p` is inside a static box by more than `depth`.
    bool inSolid(eng::Vec3 p, float depth) const {
        for (const eng::BoxCollider* box : boxes) {
            const eng::Vec3 local = box->transform().inverseTransformPoint(p) - box->center;
            const eng::Vec3 s = box->transform().lossyScale();
            const eng::Vec3 half{std::fabs(box->size.x * s.x) / 2, std::fabs(box->size.y * s.y) / 2,
                                 std::fabs(box->size.z * s.z) / 2};
            // (The local point is in the box's own units; its scale is taken out.)
            if (std::fabs(local.x * s.x) < half.x - depth && std::fabs(local.y * s.y) < half.y - depth &&
                std::fabs(local.z * s.z) < half.z - depth)
                return true;
        }
        return false;
    }
};

// A body of one collider: its centre inside a wall means the body is in it. (The centre of
// a chair upside down against a cabinet may lie in the cabinet's box while the chair's
// legs, seat and back are all outside it.)
bool convex(eng::Rigidbody& rb) { return rb.gameObject().getComponentsInChildren<eng::Collider>().size() == 1; }

Bounds staticBounds(eng::Scene& scene) {
    Bounds b;
    for (eng::BoxCollider* box : scene.findComponents<eng::BoxCollider>()) {
        if (box->attachedRigidbody() || box->isTrigger) continue;
        b.boxes.push_back(box);
        const eng::Transform& t = box->transform();
        for (float sx : {-0.5f, 0.5f})
            for (float sy : {-0.5f, 0.5f})
                for (float sz : {-0.5f, 0.5f}) {
                    const eng::Vec3 c =
                        t.transformPoint(box->center + eng::Vec3{sx * box->size.x, sy * box->size.y, sz * box->size.z});
                    b.lo = {std::min(b.lo.x, c.x), std::min(b.lo.y, c.y), std::min(b.lo.z, c.z)};
                    b.hi = {std::max(b.hi.x, c.x), std::max(b.hi.y, c.y), std::max(b.hi.z, c.z)};
                }
    }
    return b;
}

// Buttons a player presses while playing: weapons and creatures, not the ones that
// leave the scene.
std::vector<eng::Button*> playButtons(eng::Scene& scene) {
    std::vector<eng::Button*> out;
    for (eng::Button* b : scene.findComponents<eng::Button>()) {
        const std::string& name = b->gameObject().name();
        if (name.find("Button") == std::string::npos) continue;
        bool leaves = false;
        for (const char* word : {"Restart", "Menu", "Pause", "Back", "Home", "Exit", "Quit", "Share", "Rate", "Next",
                                 "Play", "Ad", "Reward", "Video", "Store", "Level"})
            leaves = leaves || name.find(word) != std::string::npos;
        if (!leaves) out.push_back(b);
    }
    return out;
}

// Counts the scenes made, so the soak notices a scene that a button or tap replaced (a
// reload of the same scene included) and drops what it held of the old one.
class SceneCounter : public eng::EngineSystem {
public:
    void sceneCreated(eng::Scene&) override { ++made; }
    long made = 0;
};

// The recent path of the traced bodies, and the taps and presses among it.
class Trace {
public:
    explicit Trace(std::string name) : name_(std::move(name)) {}
    bool on() const { return !name_.empty(); }

    void event(long frame, const std::string& what) {
        if (on()) remember({frame, nullptr, {}, {}, {}, {}, what});
    }

    // Records this frame's pose of each traced body and prints the path of one that has
    // just left `bounds`.
    void frame(long frame, eng::Scene& scene, const Bounds& bounds) {
        if (!on()) return;
        for (eng::Rigidbody* rb : scene.findComponents<eng::Rigidbody>()) {
            if (rb->gameObject().name() != name_) continue;
            const eng::Vec3 p = rb->transform().position();
            remember({frame, rb, p, rb->velocity(), rb->angularVelocity(), rb->transform().rotation(), {}});
            const eng::Vec3 centre = rb->worldCenterOfMass();
            const bool out = !bounds.contains(centre, 0);
            if ((!out && !(convex(*rb) && bounds.inSolid(centre, 0.02f))) ||
                std::find(out_.begin(), out_.end(), rb) != out_.end())
                continue;
            out_.push_back(rb);
            std::fprintf(stderr, "trace: '%s' %s at frame %ld; its last frames:\n", rb->gameObject().path().c_str(),
                         out ? "left the room" : "went into a wall", frame);
            for (const Entry& e : recent_) {
                if (!e.body)
                    std::fprintf(stderr, "trace: %ld %s\n", e.frame, e.what.c_str());
                else if (e.body == rb)
                    std::fprintf(
                        stderr,
                        "trace: %ld at %.3f %.3f %.3f v %.2f %.2f %.2f w %.1f %.1f %.1f q %.3f %.3f %.3f %.3f\n",
                        e.frame, static_cast<double>(e.at.x), static_cast<double>(e.at.y), static_cast<double>(e.at.z),
                        static_cast<double>(e.v.x), static_cast<double>(e.v.y), static_cast<double>(e.v.z),
                        static_cast<double>(e.w.x), static_cast<double>(e.w.y), static_cast<double>(e.w.z),
                        static_cast<double>(e.turn.x), static_cast<double>(e.turn.y), static_cast<double>(e.turn.z),
                        static_cast<double>(e.turn.w));
            }
        }
    }

    // A new scene: its bodies are other bodies.
    void clear() {
        recent_.clear();
        out_.clear();
    }

private:
    struct Entry {
        long frame;
        const eng::Rigidbody* body;  // null for an event
        eng::Vec3 at, v, w;
        eng::Quat turn;
        std::string what;
    };
    void remember(Entry e) {
        recent_.push_back(std::move(e));
        if (recent_.size() > 400) recent_.erase(recent_.begin(), recent_.begin() + 100);
    }
    std::string name_;
    std::vector<Entry> recent_;
    std::vector<const eng::Rigidbody*> out_;
};

// The joint open widest now: its limb, the gap, where both sides are and how fast they
// go, and whether the limb's centre is in a wall.
std::string widestJoint(eng::Scene& scene, const Bounds& bounds) {
    const eng::Joint* widest = nullptr;
    float gap = 0;
    for (eng::Joint* j : scene.findComponents<eng::Joint>()) {
        const eng::Rigidbody* other = j->connectedBody.get();
        if (!other) continue;
        const float d =
            distance(j->transform().transformPoint(j->anchor), other->transform().transformPoint(j->connectedAnchor));
        if (d > gap) {
            gap = d;
            widest = j;
        }
    }
    if (!widest) return "no joint";
    char text[512];
    auto* limb = widest->getComponent<eng::Rigidbody>();
    const eng::Rigidbody* parent = widest->connectedBody.get();
    const eng::Vec3 a = limb ? limb->worldCenterOfMass() : eng::Vec3{}, b = parent->worldCenterOfMass();
    std::snprintf(text, sizeof text,
                  "'%s' %.3f m from its parent; limb at %.2f %.2f %.2f going %.1f m/s%s, parent at %.2f %.2f %.2f "
                  "going %.1f m/s%s",
                  widest->gameObject().path().c_str(), static_cast<double>(gap), static_cast<double>(a.x),
                  static_cast<double>(a.y), static_cast<double>(a.z), static_cast<double>(limb ? limb->speed() : 0),
                  bounds.inSolid(a, 0) ? " (in a wall)" : "", static_cast<double>(b.x), static_cast<double>(b.y),
                  static_cast<double>(b.z), static_cast<double>(parent->speed()),
                  bounds.inSolid(b, 0) ? " (in a wall)" : "");
    return text;
}

void tapAt(eng::Engine& engine, eng::Vec3 world) {
    eng::Camera* cam = eng::Camera::main(engine.scene());
    if (!cam) return;
    eng::Vec3 p = cam->worldToScreenPoint(world);
    if (!(p.z > 0)) return;
    engine.input().pointerPressed(eng::Input::kMouse, {p.x, p.y});
    engine.frame(kFrame);
    engine.input().pointerReleased(eng::Input::kMouse);
}

}  // namespace

int main(int argc, char** argv) {
    long frames = 100000;
    int cycle = 600;
    uint64_t seed = 1;
    std::string traced, memoryFile;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--frames"))
            frames = std::atol(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--seed"))
            seed = std::strtoull(argv[i + 1], nullptr, 10);
        else if (!std::strcmp(argv[i], "--cycle"))
            cycle = std::max(60, std::atoi(argv[i + 1]));
        else if (!std::strcmp(argv[i], "--trace"))
            traced = argv[i + 1];
        else if (!std::strcmp(argv[i], "--memory"))
            memoryFile = argv[i + 1];
    }

    eng::EngineConfig config;
    config.seed = static_cast<uint32_t>(seed);
    eng::Engine engine(config);
    engine.log().setEcho(false);
    eng::PlatformOptions platform;
    platform.seed = config.seed;
    platform.windowed = false;
    eng::installPlatform(engine, platform);
    game::declareSavedKeys(engine);
    content::registerScenes(engine);
    engine.setBuildOrder(content::mainBuildOrder());
    auto& counter = engine.addSystem<SceneCounter>();

    struct Played {
        const char* name;
        bool walled;  // a closed room: nothing may leave it
    };
    const Played scenes[] = {{content::scenes::kKitchenSandbox, true},
                             {content::creatures::kCreaturePark, false},
                             {content::creatures::kStatueGarden, false},
                             {content::creatures::kBreakablesYard, false}};
    Dice dice{seed};
    long done = 0, taps = 0, presses = 0, errors = 0;
    long outside[2] = {0, 0}, leftWorld[2] = {0, 0};  // open scenes, walled rooms
    long inSolid[2] = {0, 0};                         // (counted for the walled rooms only)
    int reloads = 0;
    float widest = 0, widestAfter = 0;
    std::vector<long> rss, heap;
    Trace trace(traced);
    std::FILE* memory = memoryFile.empty() ? nullptr : std::fopen(memoryFile.c_str(), "w");
    // Where the widest joint gap was: the scene, the frame, and what the player did last.
    std::string widestWhere, lastTap = "nothing", lastPress = "no button";
    // The widest gap at a step and one second after a tap, by scene and the last button
    // pressed there (the weapon or the creature of the moment).
    std::map<std::string, std::pair<float, float>> widestBy;
    while (done < frames) {
        const Played& played = scenes[static_cast<size_t>(reloads) % std::size(scenes)];
        const char* name = played.name;
        if (!engine.loadSceneNow(name)) {
            std::fprintf(stderr, "soak: unknown scene %s\n", name);
            return 2;
        }
        ++reloads;
        const long made = counter.made;
        engine.frame(kFrame);
        ++done;
        rss.push_back(rssKib());
        heap.push_back(heapKib());
        if (memory)
            std::fprintf(memory, "%d %s %ld %ld %u %zu %zu\n", reloads, name, rss.back(), heap.back(),
                         eng::Object::liveCount(), eng::analytics(engine).events().size(),
                         engine.system<eng::AudioSystem>() ? engine.system<eng::AudioSystem>()->record().size() : 0);
        eng::PhysicsWorld* physics = eng::PhysicsWorld::of(engine);
        const Bounds bounds = staticBounds(engine.scene());
        std::vector<eng::Button*> buttons = playButtons(engine.scene());
        lastPress = "no button";
        int sinceTap = -1;
        trace.clear();
        for (int f = 0; f < cycle && done < frames; ++f) {
            if (f % 70 == 35 && done + 1 < frames) {
                // A tap on one of the bodies in view, with the weapon of the moment.
                std::vector<eng::Rigidbody*> bodies = engine.scene().findComponents<eng::Rigidbody>();
                if (!bodies.empty()) {
                    eng::Rigidbody* target = bodies[dice.below(bodies.size())];
                    if (played.walled) trace.event(done, "tap on '" + target->gameObject().path() + "'");
                    lastTap = "a tap on '" + target->gameObject().path() + "'";
                    tapAt(engine, target->transform().position());
                    ++taps;
                    ++done;
                    sinceTap = 0;
                }
            }
            if (counter.made != made) break;  // the tap left the scene
            if (f % 200 == 100 && !buttons.empty()) {
                eng::Button* b = buttons[dice.below(buttons.size())];
                if (b->isActiveAndEnabled()) {
                    if (played.walled) trace.event(done, "press '" + b->gameObject().name() + "'");
                    lastPress = b->gameObject().name();
                    b->press();
                    ++presses;
                }
            }
            engine.frame(kFrame);
            ++done;
            if (played.walled && counter.made == made) trace.frame(done, engine.scene(), bounds);
            if (physics) {
                float gap = physics->largestJointGap();
                if (gap > widest)
                    widestWhere = std::string(name) + " at frame " + std::to_string(done) + ", " +
                                  std::to_string(sinceTap) + " frames after " + lastTap + " (last button " + lastPress +
                                  "): " + widestJoint(engine.scene(), bounds);
                widest = std::max(widest, gap);
                auto& by = widestBy[std::string(name) + " / " + lastPress];
                by.first = std::max(by.first, gap);
                if (sinceTap >= 0 && ++sinceTap == 60) {
                    widestAfter = std::max(widestAfter, gap);
                    by.second = std::max(by.second, gap);
                }
            }
            if (counter.made != made) break;  // a button or a tap left the scene
        }
        // (A scene something else loaded has bounds of its own.)
        for (eng::Rigidbody* rb : engine.scene().findComponents<eng::Rigidbody>()) {
            if (counter.made != made || rb->isKinematic) continue;
            const eng::Vec3 p = rb->worldCenterOfMass();
            const bool out = !bounds.contains(p, 0.5f);
            if (!out && !(played.walled && convex(*rb) && bounds.inSolid(p, 0.02f))) continue;
            ++(out ? outside : inSolid)[played.walled ? 1 : 0];
            std::fprintf(stderr, "soak: %s: '%s' %s at %.2f %.2f %.2f\n", name, rb->gameObject().path().c_str(),
                         out ? "outside" : "in a wall", static_cast<double>(p.x), static_cast<double>(p.y),
                         static_cast<double>(p.z));
        }
        for (const eng::Log::Line& line : engine.log().lines()) {
            if (line.level == eng::LogLevel::Error) {
                ++errors;
                std::fprintf(stderr, "soak: %s\n", line.text.c_str());
            }
            if (line.text.find("fell below the floor limit") != std::string::npos) {
                ++leftWorld[played.walled ? 1 : 0];
                std::fprintf(stderr, "soak: %s: %s\n", name, line.text.c_str());
            }
        }
        engine.log().clear();
    }
    if (memory) std::fclose(memory);
    if (!widestWhere.empty()) std::fprintf(stderr, "soak: the widest joint gap was in %s\n", widestWhere.c_str());
    for (const auto& [where, gaps] : widestBy)
        std::fprintf(stderr, "soak: widest joint gap in %s: %.3f at a step, %.3f a second after a tap\n", where.c_str(),
                     static_cast<double>(gaps.first), static_cast<double>(gaps.second));
    const size_t half = rss.size() / 2;
    auto perReload = [half](const std::vector<long>& kib) {
        return kib.size() > 2 ? static_cast<double>(kib.back() - kib[half]) / static_cast<double>(kib.size() - 1 - half)
                              : 0;
    };
    const double growth = perReload(rss);
    std::printf("frames %ld\nreloads %d\ntaps %ld\nbuttons %ld\n", done, reloads, taps, presses);
    std::printf("rss_first_kib %ld\nrss_last_kib %ld\nrss_growth_per_reload_kib %.1f\n", rss.front(), rss.back(),
                growth);
    std::printf("heap_growth_per_reload_kib %.1f\n", perReload(heap));
    std::printf("bodies_left_world_walled_rooms %ld\nbodies_left_world_open_scenes %ld\n", leftWorld[1], leftWorld[0]);
    std::printf("bodies_outside_walled_rooms %ld\nbodies_outside_open_scenes %ld\n", outside[1], outside[0]);
    std::printf("bodies_in_walls_walled_rooms %ld\n", inSolid[1]);
    std::printf("largest_joint_gap_m %.3f\nlargest_joint_gap_after_1s_m %.3f\nerror_lines %ld\n",
                static_cast<double>(widest), static_cast<double>(widestAfter), errors);
    return 0;
}
