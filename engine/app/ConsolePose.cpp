// The console's pose commands: `position`, `rotation` and `scale` read an object's world
// pose, and with three numbers set it.
#include <cmath>

#include "engine/app/Console.h"
#include "engine/app/ValueText.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace eng {

namespace {

// Null means the reason is already in `out`, so the pose commands just return false. The
// hasScene() test has to come before engine.scene(), since a console line can arrive with no scene
// loaded.
GameObject* objectAt(Engine& engine, const std::string& path, std::vector<std::string>& out) {
    if (!engine.hasScene()) {
        out.push_back("no scene is loaded");
        return nullptr;
    }
    GameObject* o = engine.scene().findPath(path);
    if (!o) out.push_back("no object \"" + path + "\"");
    return o;
}

std::string vecText(Vec3 v) { return formatFloat(v.x) + " " + formatFloat(v.y) + " " + formatFloat(v.z); }

// Three finite numbers from words 1 to 3; else an error line.
bool readVec(const std::vector<std::string>& a, Vec3& v, std::vector<std::string>& out) {
    // Word 0 is the path, so a full pose is four words. The commands handle a path alone before
    // they call this, which leaves two, three or more than four words to be refused here.
    if (a.size() != 4) {
        out.push_back("expected a path alone, or a path and three numbers X Y Z");
        return false;
    }
    float xyz[3];
    for (int i = 0; i < 3; ++i) {
        std::optional<float> f = parseFloat(a[static_cast<size_t>(i) + 1]);
        if (!f) {
            out.push_back("not a number: \"" + a[static_cast<size_t>(i) + 1] + "\"");
            return false;
        }
        xyz[i] = *f;
    }
    // Assigned after all three words parsed, so "1 2 x" leaves `v` as it was and the command
    // returns before it touches the transform.
    v = {xyz[0], xyz[1], xyz[2]};
    return true;
}

}  // namespace

bool Console::cmdPosition(const Args& a, Out& out) {
    GameObject* o = objectAt(engine_, a[0], out);
    if (!o) return false;
    if (a.size() == 1) {
        out.push_back(vecText(o->transform().position()));
        return true;
    }
    Vec3 v;
    if (!readVec(a, v, out)) return false;
    o->transform().setPosition(v);
    return true;
}

bool Console::cmdRotation(const Args& a, Out& out) {
    GameObject* o = objectAt(engine_, a[0], out);
    if (!o) return false;
    if (a.size() == 1) {
        out.push_back(vecText(o->transform().eulerAngles()));
        return true;
    }
    Vec3 v;
    if (!readVec(a, v, out)) return false;
    o->transform().setEulerAngles(v);
    return true;
}

bool Console::cmdScale(const Args& a, Out& out) {
    GameObject* o = objectAt(engine_, a[0], out);
    if (!o) return false;
    if (a.size() == 1) {
        out.push_back(vecText(o->transform().lossyScale()));
        return true;
    }
    Vec3 v;
    if (!readVec(a, v, out)) return false;
    // The world scale is the parent's times the local one, axis by axis.
    Vec3 parent = Vec3::one();
    // An object without a parent keeps the divisor at one, so its local scale is the world scale.
    // Under a parent scaled 2 2 4, asking for 6 6 6 sets the local scale to 3 3 1.5.
    if (GameObject* p = o->transform().parent()) parent = p->transform().lossyScale();
    // One zero axis refuses the whole command and leaves the object unchanged; the division below
    // would otherwise give infinities or NaN.
    if (parent.x == 0 || parent.y == 0 || parent.z == 0) {
        out.push_back("the parent of \"" + a[0] + "\" has a zero scale: no local scale gives that world scale");
        return false;
    }
    o->transform().setLocalScale({v.x / parent.x, v.y / parent.y, v.z / parent.z});
    return true;
}

}  // namespace eng
