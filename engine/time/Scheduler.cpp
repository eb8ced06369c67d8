/*
 * Keeps two lists, suspended coroutines and timed calls, and advances both once per `run`. Entries
 * name their owner by id, which is looked up again on each pass, so a destroyed component is
 * noticed instead of being reached through a stale pointer. Stopping or cancelling only marks an
 * entry, because the lists may be in the middle of a walk by index; `compact` removes marked
 * entries at the end of a pass. `running_` tells the stop methods which coroutine is executing and
 * must not be destroyed yet.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace eng {
namespace {
// Waits end at the first frame whose clock reaches the wake time; the slack absorbs the
// rounding of summed frame times (60 frames of 1/60 s make one second).
constexpr double kSlack = 1e-6;

// The cast relies on `id` having come from a `Component`, as the ids stored in the entries do.
Component* liveComponent(ObjectId id) {
    auto* c = static_cast<Component*>(Object::find(id));
    return c && !c->destroyed() ? c : nullptr;
}
}  // namespace

Scheduler::~Scheduler() { clear(); }

void Scheduler::clear() {
    // The entries hold bare handles that free nothing themselves, so each coroutine frame must be
    // destroyed before the vector is emptied.
    for (RoutineEntry& e : routines_)
        if (e.handle) e.handle.destroy();
    routines_.clear();
    calls_.clear();
}

void Scheduler::startRoutine(Component& owner, Routine routine, std::string name) {
    // The scheduler owns the frame from here on. The entry is added before the first resume, so
    // the routine can already be found by name while its first stretch runs.
    Routine::Handle h = routine.release();
    if (!h) return;
    routines_.push_back(
        RoutineEntry{h, owner.id(), owner.activationEpoch(), std::move(name), Wait::Kind::Frame, 0, 0, false});
    // Like any start, the routine runs at once up to its first wait.
    resume(routines_.size() - 1);
}

bool Scheduler::resume(size_t index) {
    // A routine can start another one, which nests `resume`; saving the index lets the outer
    // routine be marked as running again afterwards.
    size_t previous = running_;
    running_ = index;
    Routine::Handle h = routines_[index].handle;
    h.resume();
    running_ = previous;
    // The vector may have grown (and moved) while the routine ran: index again.
    RoutineEntry& e = routines_[index];
    // A routine that stopped itself was only marked, as its frame could not be destroyed while
    // executing. It has now suspended or finished, so the frame can go.
    if (h.done() || e.stopped) {
        h.destroy();
        e.handle = {};
        e.stopped = true;
        dirty_ = true;
        return false;
    }
    recordWait(e);
    return true;
}

// Turns the wait left in the promise into an absolute wake time on the clock it names. A scaled
// wait of 2 s made at frame time 10 gives `wakeAt` 12. A frame wait needs no time, only
// `suspendedFrame`.
void Scheduler::recordWait(RoutineEntry& e) {
    const Wait& w = e.handle.promise().wait;
    e.kind = w.kind;
    e.suspendedFrame = time_.frameCount();
    switch (w.kind) {
        case Wait::Kind::Frame: e.wakeAt = 0; break;
        case Wait::Kind::ScaledSeconds: e.wakeAt = time_.frameTime() + w.duration; break;
        case Wait::Kind::RealSeconds: e.wakeAt = time_.unscaledTime() + w.duration; break;
    }
}

bool Scheduler::ownerAlive(const RoutineEntry& e) const {
    Component* c = liveComponent(e.owner);
    // The epoch must still equal the one stored at the start, so a routine from an earlier
    // activation ends even if the object is active again.
    return c && c->activationEpoch() == e.epoch && c->gameObject().activeInHierarchy();
}

void Scheduler::stopRoutine(const Component& owner, std::string_view name) {
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineEntry& e = routines_[i];
        // There is no early exit: several routines of one owner may share a name, and all of them
        // are stopped.
        if (e.owner != owner.id() || e.name != name || e.stopped) continue;
        e.stopped = true;
        dirty_ = true;
        if (i != running_ && e.handle) {
            e.handle.destroy();
            e.handle = {};
        }
    }
}

void Scheduler::stopAllRoutines(const Component& owner) {
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineEntry& e = routines_[i];
        if (e.owner != owner.id() || e.stopped) continue;
        e.stopped = true;
        dirty_ = true;
        if (i != running_ && e.handle) {
            e.handle.destroy();
            e.handle = {};
        }
    }
}

bool Scheduler::isRunning(const Component& owner, std::string_view name) const {
    return std::any_of(routines_.begin(), routines_.end(),
                       [&](const RoutineEntry& e) { return !e.stopped && e.owner == owner.id() && e.name == name; });
}

void Scheduler::addCall(Component& owner, CallKey key, float delay, float period, CallThunk thunk) {
    // A negative delay counts as 0, and a negative period means a single call. Adding the same key
    // twice makes two entries.
    calls_.push_back(CallEntry{owner.id(), key, thunk, time_.frameTime() + std::max(0.f, delay), period, false});
}

void Scheduler::cancelCall(const Component& owner, const CallKey& key) {
    for (CallEntry& c : calls_)
        if (c.owner == owner.id() && c.key == key && !c.cancelled) {
            c.cancelled = true;
            dirty_ = true;
        }
}

void Scheduler::cancelAllCalls(const Component& owner) {
    for (CallEntry& c : calls_)
        if (c.owner == owner.id() && !c.cancelled) {
            c.cancelled = true;
            dirty_ = true;
        }
}

bool Scheduler::hasCall(const Component& owner, const CallKey& key) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const CallEntry& c) { return !c.cancelled && c.owner == owner.id() && c.key == key; });
}

void Scheduler::run() {
    const uint64_t frame = time_.frameCount();
    const double now = time_.frameTime();
    const double realNow = time_.unscaledTime();

    // Entries added while this pass runs wait for the next one.
    const size_t routineCount = routines_.size();
    for (size_t i = 0; i < routineCount; ++i) {
        RoutineEntry& e = routines_[i];
        // An earlier routine in this pass may have stopped this one, and its handle may already be
        // empty.
        if (e.stopped) continue;
        if (!ownerAlive(e)) {
            e.handle.destroy();
            e.handle = {};
            e.stopped = true;
            dirty_ = true;
            continue;
        }
        // Skips routines that already ran this frame, such as one started before this pass, so a
        // frame wait really lasts until a later frame.
        if (e.suspendedFrame >= frame) continue;
        bool due = e.kind == Wait::Kind::Frame ||
                   (e.kind == Wait::Kind::ScaledSeconds ? now + kSlack >= e.wakeAt : realNow + kSlack >= e.wakeAt);
        if (due) resume(i);
    }

    const size_t callCount = calls_.size();
    for (size_t i = 0; i < callCount; ++i) {
        if (calls_[i].cancelled) continue;
        // Unlike routines, calls need only an existing owner here; neither its activity nor its
        // epoch is checked.
        Component* c = liveComponent(calls_[i].owner);
        if (!c) {
            calls_[i].cancelled = true;
            dirty_ = true;
            continue;
        }
        if (now + kSlack < calls_[i].due) continue;
        // The entry is updated before the call is made, so the callee can cancel its own
        // repetition, and a single call no longer shows in `hasCall` while it runs.
        if (calls_[i].period < 0) {
            calls_[i].cancelled = true;
            dirty_ = true;
        } else {
            // A period of 0 repeats every frame.
            calls_[i].due = std::max(calls_[i].due + calls_[i].period, calls_[i].period > 0 ? 0.0 : now + 1e-9);
        }
        CallEntry call = calls_[i];  // the call may add entries and move the vector
        call.thunk(c, call.key);
    }
    compact();
}

void Scheduler::compact() {
    // Erasing shifts indices, so nothing is removed while a `resume` is under way and still needs
    // its own.
    if (!dirty_ || running_ != SIZE_MAX) return;
    std::erase_if(routines_, [](const RoutineEntry& e) { return e.stopped && !e.handle; });
    std::erase_if(calls_, [](const CallEntry& c) { return c.cancelled; });
    dirty_ = false;
}

// Stopped entries stay in the list until `compact`, so the vector's size could be too high.
size_t Scheduler::routineCount() const {
    return static_cast<size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const RoutineEntry& e) { return !e.stopped; }));
}

size_t Scheduler::callCount() const {
    return static_cast<size_t>(
        std::count_if(calls_.begin(), calls_.end(), [](const CallEntry& c) { return !c.cancelled; }));
}

}  // namespace eng
