/*
 * Gets, sets and calls component members by name, as text. readField, writeField and callOperation
 * each build a small visitor and pass it to the component's reflect(), which offers the members
 * one after another. The visitor acts on the first one whose name and kind it takes, and keeps the
 * result or an error text for the function to check once reflect() returns. Reader prints values
 * in the form Writer parses, so the two must change together. pathOf and resolvePath do the same
 * pairing for references, between objects and path text.
 */
#include "engine/app/FieldAccess.h"

#include <functional>
#include <optional>

#include "engine/app/Console.h"
#include "engine/app/ValueText.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Scene.h"

namespace eng {

namespace {

std::string join(std::initializer_list<float> values) {
    std::string out;
    for (float v : values) {
        if (!out.empty()) out += ' ';
        out += formatFloat(v);
    }
    return out;
}

// Reads `n` floats from the words; false when the count or a number is wrong.
bool floats(const std::vector<std::string>& words, size_t n, float* out, std::string& error) {
    // `out` must have room for `n` floats. A bad word further on leaves the earlier slots filled,
    // so callers pass a scratch buffer and copy it to the member on success.
    if (words.size() != n) {
        error = "expected " + std::to_string(n) + " numbers, got " + std::to_string(words.size()) + " words";
        return false;
    }
    for (size_t i = 0; i < n; ++i) {
        std::optional<float> f = parseFloat(words[i]);
        if (!f) {
            error = "not a number: \"" + words[i] + "\"";
            return false;
        }
        out[i] = *f;
    }
    return true;
}

// Finds one member by name; the kind of member it was is kept for the error message.
class Finder : public Reflector {
public:
    // Keeps a view and not a copy, so the name's text must outlive the visitor.
    explicit Finder(std::string_view name) : name_(name) {}
    bool found = false;

protected:
    // The first match wins: once `found` is set, a later member of the same name is passed over.
    // It is set before any parsing, which lets writeField tell an unknown field from a bad value.
    bool match(std::string_view n) {
        if (found || n != name_) return false;
        found = true;
        return true;
    }
    std::string_view name_;
};

// Formats the matched member into `value` and changes nothing on the component, though the visitor
// interface hands it mutable references.
class Reader final : public Finder {
public:
    using Finder::Finder;
    std::string value;

protected:
    // An empty list prints as "" and not as nothing, so that the line still holds a word for
    // Writer to read back as an empty list.
    static std::string list(const std::vector<std::string>& items) { return items.empty() ? "\"\"" : joinWords(items); }
    void visit(std::string_view n, bool& v) override {
        if (match(n)) value = v ? "true" : "false";
    }
    void visit(std::string_view n, int& v) override {
        if (match(n)) value = std::to_string(v);
    }
    void visit(std::string_view n, float& v) override {
        if (match(n)) value = formatFloat(v);
    }
    // A text prints as it is when `set` reads it back so (its words joined by single
    // blanks), else in quotes: an empty text, runs of blanks, quotes, backslashes or a
    // leading '#' then survive the trip, and the line always splits.
    void visit(std::string_view n, std::string& v) override {
        if (match(n)) value = text(v);
    }
    // Tries the round trip with the console's own splitter. "red lamp" splits and joins to itself
    // and prints bare; "red  lamp" with two blanks joins to "red lamp", which differs, so it is
    // quoted.
    static std::string text(const std::string& v) {
        std::vector<std::string> words;
        std::string error, joined;
        if (splitConsoleLine(v, words, error)) {
            for (size_t i = 0; i < words.size(); ++i) joined += (i ? " " : "") + words[i];
            if (!v.empty() && joined == v) return v;
        }
        return quoteWord(v);
    }
    void visit(std::string_view n, Vec2& v) override {
        if (match(n)) value = join({v.x, v.y});
    }
    void visit(std::string_view n, Vec3& v) override {
        if (match(n)) value = join({v.x, v.y, v.z});
    }
    void visit(std::string_view n, Quat& v) override {
        // The order is x y z w, the same in which Writer fills a Quat.
        if (match(n)) value = join({v.x, v.y, v.z, v.w});
    }
    void visit(std::string_view n, Color& v) override {
        if (match(n)) value = join({v.r, v.g, v.b, v.a});
    }
    void visit(std::string_view n, std::vector<int>& v) override {
        if (!match(n)) return;
        std::vector<std::string> w;
        for (int i : v) w.push_back(std::to_string(i));
        value = list(w);
    }
    void visit(std::string_view n, std::vector<float>& v) override {
        if (!match(n)) return;
        std::vector<std::string> w;
        for (float f : v) w.push_back(formatFloat(f));
        value = list(w);
    }
    void visit(std::string_view n, std::vector<std::string>& v) override {
        if (match(n)) value = list(v);
    }
    void visit(std::string_view n, std::vector<Vec3>& v) override {
        if (!match(n)) return;
        std::vector<std::string> w;
        // The points are flattened with no mark between them: (1,2,3) and (4,5,6) print as "1 2 3
        // 4 5 6", and Writer cuts the words into threes again.
        for (const Vec3& p : v)
            for (float f : {p.x, p.y, p.z}) w.push_back(formatFloat(f));
        value = list(w);
    }
    // A path with a blank ("Main Camera") is quoted, or `set` would take it for two words.
    void visitReference(std::string_view n, RefSlot slot) override {
        if (match(n)) value = quoteWord(pathOf(Object::find(slot.id)));
    }
    void visitReferences(std::string_view n, RefList& refs) override {
        if (!match(n)) return;
        std::vector<std::string> w;
        // An id that finds no object still adds a word, "none", so the other entries keep their
        // positions.
        for (size_t i = 0; i < refs.size(); ++i) w.push_back(pathOf(Object::find(refs.at(i))));
        value = list(w);
    }
};

// Parses the words into the matched member. Whatever can fail is worked out in a local first and
// assigned last, so a refused value leaves the member alone. A new visit method must keep to this,
// because nothing here restores an old value.
class Writer final : public Finder {
public:
    // A lone "" stands for an empty list.
    Writer(std::string_view name, const std::vector<std::string>& words, Scene& scene)
        : Finder(name), words_(words.size() == 1 && words[0].empty() ? kNone : words), text_(words), scene_(scene) {}
    // Empty means success. writeField looks at nothing else after a match, so a path that refuses
    // a value must set this.
    std::string error;

protected:
    // Counts text_ and not words_: a lone "" is one empty word here, while words_ would already
    // show it as no words at all.
    bool one(std::string& out) {
        if (text_.size() == 1) {
            out = text_[0];
            return true;
        }
        error = "expected one value, got " + std::to_string(text_.size()) + " words";
        return false;
    }
    void visit(std::string_view n, bool& v) override {
        std::string w;
        if (!match(n) || !one(w)) return;
        if (auto b = parseBool(w))
            v = *b;
        else
            error = "expected true or false, got \"" + w + "\"";
    }
    void visit(std::string_view n, int& v) override {
        std::string w;
        if (!match(n) || !one(w)) return;
        if (auto i = parseInt(w))
            v = *i;
        else
            error = "not an integer: \"" + w + "\"";
    }
    void visit(std::string_view n, float& v) override {
        std::string w;
        if (!match(n) || !one(w)) return;
        if (auto f = parseFloat(w))
            v = *f;
        else
            error = "not a number: \"" + w + "\"";
    }
    void visit(std::string_view n, std::string& v) override {
        if (!match(n)) return;
        v.clear();
        // Words are joined by single blanks, so wider gaps survive only inside a quoted word. No
        // words, or a lone "", give an empty text, and no input is refused.
        for (size_t i = 0; i < text_.size(); ++i) v += (i ? " " : "") + text_[i];
    }
    void visit(std::string_view n, Vec2& v) override {
        float f[2];
        if (match(n) && floats(words_, 2, f, error)) v = Vec2(f[0], f[1]);
    }
    void visit(std::string_view n, Vec3& v) override {
        float f[3];
        if (match(n) && floats(words_, 3, f, error)) v = Vec3(f[0], f[1], f[2]);
    }
    void visit(std::string_view n, Quat& v) override {
        float f[4];
        if (match(n) && floats(words_, 4, f, error)) v = Quat(f[0], f[1], f[2], f[3]);
    }
    void visit(std::string_view n, Color& v) override {
        // Alpha starts at 1 for the three-number form: "1 0 0" gives 1 0 0 1. Any other count goes
        // to the four-number parse, whose message then asks for 4.
        float f[4] = {1, 1, 1, 1};
        if (!match(n)) return;
        if (words_.size() == 3 ? floats(words_, 3, f, error) : floats(words_, 4, f, error))
            v = Color(f[0], f[1], f[2], f[3]);
    }
    void visit(std::string_view n, std::vector<int>& v) override {
        if (!match(n)) return;
        std::vector<int> out;
        for (const std::string& w : words_) {
            auto i = parseInt(w);
            if (!i) {
                error = "not an integer: \"" + w + "\"";
                return;
            }
            out.push_back(*i);
        }
        v = std::move(out);
    }
    void visit(std::string_view n, std::vector<float>& v) override {
        if (!match(n)) return;
        std::vector<float> out(words_.size());
        if (words_.empty() || floats(words_, words_.size(), out.data(), error)) v = std::move(out);
    }
    void visit(std::string_view n, std::vector<std::string>& v) override {
        if (match(n)) v = words_;
    }
    void visit(std::string_view n, std::vector<Vec3>& v) override {
        if (!match(n)) return;
        // Seven words are refused, six make two points, and none make an empty list. The multiple
        // of three also keeps f[i + 2] in range in the loop below.
        if (words_.size() % 3 != 0) {
            error = "expected groups of 3 numbers";
            return;
        }
        std::vector<float> f(words_.size());
        if (!words_.empty() && !floats(words_, words_.size(), f.data(), error)) return;
        std::vector<Vec3> out;
        for (size_t i = 0; i < f.size(); i += 3) out.emplace_back(f[i], f[i + 1], f[i + 2]);
        v = std::move(out);
    }
    // The object or component a word names that the slot accepts.
    bool target(const std::string& word, bool (*accepts)(const Object*), ObjectId& out) {
        // "none" is tested before any path lookup and gives a default id, which clears the
        // reference.
        if (word == "none") {
            out = {};
            return true;
        }
        Object* o = resolvePath(scene_, word);
        if (!o) {
            error = "no object \"" + word + "\"";
            return false;
        }
        if (!accepts(o)) {
            // A bare object path may stand for the fitting component on it.
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                // The first live component that fits is taken, in the object's component order.
                // "Room/Lamp" can thus fill a slot that wants a Light, just as "Room/Lamp:Light"
                // does; to choose another type, the word must name it.
                for (const auto& c : go->components())
                    if (!c->destroyed() && accepts(c.get())) {
                        out = c->id();
                        return true;
                    }
            }
            error = "\"" + word + "\" does not fit this reference";
            return false;
        }
        out = o->id();
        return true;
    }
    void visitReference(std::string_view n, RefSlot slot) override {
        std::string w;
        if (!match(n) || !one(w)) return;
        // Resolved into a local, so a word that fits nothing leaves the slot's old reference.
        ObjectId id;
        if (target(w, slot.accepts, id)) slot.id = id;
    }
    void visitReferences(std::string_view n, RefList& list) override {
        if (!match(n)) return;
        std::vector<ObjectId> ids;
        // First pass: turn words into ids and accept any object. Whether an entry suits this list
        // is tested in the second pass, with the list's own accepts.
        for (const std::string& w : words_) {
            ObjectId id;
            if (!target(
                    w, [](const Object*) { return true; }, id))
                return;
            ids.push_back(id);
        }
        for (size_t i = 0; i < ids.size(); ++i) {
            Object* o = Object::find(ids[i]);
            // A "none" entry finds no object and skips the test, so a list may hold empty
            // references. Otherwise a bare object path is swapped for its first fitting live
            // component, as in target().
            if (o && !list.accepts(o)) {
                bool fixed = false;
                if (auto* go = dynamic_cast<GameObject*>(o))
                    for (const auto& c : go->components())
                        if (!c->destroyed() && list.accepts(c.get())) {
                            ids[i] = c->id();
                            fixed = true;
                            break;
                        }
                if (!fixed) {
                    // words_[i] is the word behind ids[i], since the first pass pushed one id per
                    // word.
                    error = "\"" + words_[i] + "\" does not fit this list";
                    return;
                }
            }
        }
        // The list is resized and filled after all entries passed, so one bad word leaves the old
        // list whole.
        list.resize(ids.size());
        for (size_t i = 0; i < ids.size(); ++i) list.at(i) = ids[i];
    }

private:
    // Has the same const vector type as the caller's words, so the ?: in the constructor yields a
    // reference to one of the two. A differing type would make a temporary and leave words_
    // dangling.
    static inline const std::vector<std::string> kNone;
    const std::vector<std::string>& words_;  // for lists and numbers
    const std::vector<std::string>& text_;   // as given, for single values and text
    Scene& scene_;
};

// Takes a copy of the matched operation instead of running it during the visit.
class Caller final : public Finder {
public:
    using Finder::Finder;
    std::function<void()> op;

protected:
    void visitOperation(std::string_view n, const std::function<void()>& f) override {
        if (match(n)) op = f;
    }
};

}  // namespace

bool readField(Component& c, std::string_view field, std::string& value, std::string& error) {
    Reader r(field);
    c.reflect(r);
    if (!r.found) {
        error = std::string(c.typeName()) + " has no field \"" + std::string(field) + "\"";
        return false;
    }
    // Moved out on success alone; when the field is missing, `value` keeps what the caller had in
    // it.
    value = std::move(r.value);
    return true;
}

bool writeField(Component& c, std::string_view field, const std::vector<std::string>& words, Scene& scene,
                std::string& error) {
    // The writer assigns only once the whole value parsed: a bad value leaves the field.
    Writer w(field, words, scene);
    c.reflect(w);
    if (!w.found) {
        error = std::string(c.typeName()) + " has no field \"" + std::string(field) + "\"";
        return false;
    }
    if (!w.error.empty()) {
        // The type and field go in front of the visitor's message, as in: Light.range: not a
        // number: "x".
        error = std::string(c.typeName()) + "." + std::string(field) + ": " + w.error;
        return false;
    }
    return true;
}

bool callOperation(Component& c, std::string_view operation, std::string& error) {
    Caller k(operation);
    c.reflect(k);
    if (!k.found) {
        error = std::string(c.typeName()) + " has no operation \"" + std::string(operation) + "\"";
        return false;
    }
    // Runs after reflect() has returned, so the operation does not change the component while its
    // members are still being listed.
    k.op();
    return true;
}

std::string pathOf(const Object* o) {
    if (!o) return "none";
    if (auto* go = dynamic_cast<const GameObject*>(o)) return go->path();
    // A component is named by its type alone, so two of the same type on one object print the same
    // path.
    if (auto* c = dynamic_cast<const Component*>(o)) return c->gameObject().path() + ":" + std::string(c->typeName());
    return "none";
}

Object* resolvePath(Scene& scene, std::string_view path) {
    // Splits at the last colon: "Room/Lamp:Light" looks up the object "Room/Lamp" and then its
    // component "Light". Without a colon the object itself is the answer, and an unknown object
    // gives null before any component lookup.
    size_t colon = path.rfind(':');
    GameObject* go = scene.findPath(colon == std::string_view::npos ? path : path.substr(0, colon));
    if (!go || colon == std::string_view::npos) return go;
    return go->getComponentByName(path.substr(colon + 1));
}

}  // namespace eng
