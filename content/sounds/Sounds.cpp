/*
 * Maps each sound name to the function that synthesises it, and turns the samples into an audio
 * clip on the first request. Later requests get the same clip from a map guarded by one mutex. The
 * name list, the loop flags and the preload all read the same static table, so a new row reaches
 * them all.
 */
#include "content/sounds/Sounds.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "content/sounds/Recipes.h"

namespace content::sounds {

namespace {

using Recipe = std::function<dsp::Buffer()>;

struct Entry {
    std::string_view name;
    Recipe recipe;
    bool loop = false;  // made seamless: never trimmed or faded
};

const std::vector<Entry>& entries() {
    using namespace recipes;
    // Names count from one but recipe variants from zero: "wood_hit_1" runs woodHit(0). Row order
    // is the order names() reports.
    static const std::vector<Entry> list = {
        {"wood_hit_1", [] { return woodHit(0); }},
        {"wood_hit_2", [] { return woodHit(1); }},
        {"wood_hit_3", [] { return woodHit(2); }},
        {"wood_hit_4", [] { return woodHit(3); }},
        {"metal_hit_1", [] { return metalHit(0); }},
        {"metal_hit_2", [] { return metalHit(1); }},
        {"metal_hit_3", [] { return metalHit(2); }},
        {"flesh_hit_1", [] { return fleshHit(0); }},
        {"flesh_hit_2", [] { return fleshHit(1); }},
        {"flesh_hit_3", [] { return fleshHit(2); }},
        {"flesh_hit_4", [] { return fleshHit(3); }},
        {"robot_hit", robotHit},
        {"pig", pig},
        {"lamp_crash_soft", lampCrashSoft},
        {"lamp_crash_hard", lampCrashHard},
        {"wood_break", woodBreak},
        {"stone_break", stoneBreak},
        {"explosion_grenade", explosionGrenade},
        {"explosion_missile", explosionMissile},
        {"explosion_big", explosionBig},
        {"missile_flight", missileFlight, true},
        {"gunshot_pistol", gunshotPistol},
        {"gunshot_rifle", gunshotRifle},
        {"gunshot_sniper", gunshotSniper},
        {"reload", reload},
        {"throw_whoosh", throwWhoosh},
        {"scream", scream},
        {"pit_fall", pitFall},
        {"decapitation", decapitation},
        {"splatter", splatter},
        {"alarm", alarm},
        {"applause", applause},
        {"button_click", buttonClick},
    };
    return list;
}

// Made clips, by name. Sounds are asked for from the engine's one thread, but the lock
// keeps a preload on a loader thread safe as well.
std::mutex& cacheLock() {
    static std::mutex m;
    return m;
}
// The transparent comparator lets find() take a string_view without building a string. Touch the
// map only while holding cacheLock().
std::map<std::string, eng::AudioClipPtr, std::less<>>& cache() {
    static std::map<std::string, eng::AudioClipPtr, std::less<>> c;
    return c;
}

}  // namespace

eng::AudioClipPtr get(std::string_view name) {
    // Held through synthesis too, so two threads asking for one clip cannot both make it. The
    // mutex is not recursive: a recipe must not call get().
    std::lock_guard lock(cacheLock());
    auto& c = cache();
    if (auto it = c.find(name); it != c.end()) return it->second;
    for (const Entry& e : entries()) {
        if (e.name != name) continue;
        dsp::Buffer samples = e.recipe();
        if (!e.loop) dsp::trimTail(samples);
        eng::AudioClipPtr clip = dsp::toClip(std::string(name), std::move(samples));
        c.emplace(std::string(name), clip);
        return clip;
    }
    // A miss is not cached, so an unknown name scans the table on each call.
    return nullptr;
}

const std::vector<std::string_view>& names() {
    static const std::vector<std::string_view> list = [] {
        std::vector<std::string_view> out;
        for (const Entry& e : entries()) out.push_back(e.name);
        return out;
    }();
    return list;
}

// Takes no lock, since the table never changes once built. An unknown name counts as not looping.
bool loops(std::string_view name) {
    for (const Entry& e : entries())
        if (e.name == name) return e.loop;
    return false;
}

void preloadAll() {
    // The lock is taken per clip, so another thread can get in between two.
    for (std::string_view n : names()) get(n);
}

}  // namespace content::sounds
