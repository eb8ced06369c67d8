#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

namespace eng {

// Runs a scene's delayed routines and scheduled calls. Each entry belongs to one
// component and dies with it. run() is the frame's routine pass: it resumes every
// routine whose wait is over and makes every call that is due, in the order they were
// started. An entry never resumes in the frame in which it suspended.
class Scheduler {
public:
    explicit Scheduler(const Time& time) : time_(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void startRoutine(Component& owner, Routine routine, std::string name);
    void stopRoutine(const Component& owner, std::string_view name);
    void stopAllRoutines(const Component& owner);
    bool isRunning(const Component& owner, std::string_view name) const;

    void addCall(Component& owner, CallKey key, float delay, float period, CallThunk thunk);
    void cancelCall(const Component& owner, const CallKey& key);
    void cancelAllCalls(const Component& owner);
    bool hasCall(const Component& owner, const CallKey& key) const;

    void run();
    // Destroys every routine and call (the scene is going away).
    void clear();

    size_t routineCount() const;
    size_t callCount() const;

private:
    struct RoutineEntry {
        Routine::Handle handle;
        ObjectId owner;
        uint32_t epoch = 0;
        std::string name;
        Wait::Kind kind = Wait::Kind::Frame;
        double wakeAt = 0;
        uint64_t suspendedFrame = 0;
        bool stopped = false;
    };
    struct CallEntry {
        ObjectId owner;
        CallKey key;
        CallThunk thunk = nullptr;
        double due = 0;
        float period = -1;  // < 0: once
        bool cancelled = false;
    };

    // Runs the routine until its next wait (or its end). Returns false when it is over.
    bool resume(size_t index);
    void recordWait(RoutineEntry& e);
    bool ownerAlive(const RoutineEntry& e) const;
    void compact();

    const Time& time_;
    std::vector<RoutineEntry> routines_;
    std::vector<CallEntry> calls_;
    size_t running_ = SIZE_MAX;  // index of the routine being resumed
    bool dirty_ = false;
};

}  // namespace eng
