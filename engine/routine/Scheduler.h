#pragma once

#include <memory>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineCore.h"

namespace Engine {

// Runs the routines of one run: starts them, and resumes each at the phase of the frame its wait
// names (fixed step, routine step, end of frame). Routines resume in the order they were started.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    static Scheduler& Current();
    static bool HasCurrent();

    // Runs the body's first segment at once, up to its first wait. Fails (empty handle, error
    // logged) when the owner's object is not active in the hierarchy.
    RoutineHandle Start(Component* owner, Routine body);

    // Frame phases, called by the app loop.
    void AfterFixedStep();
    void ResumeFrameWaits();
    void AfterRender();

    std::size_t RunningCount() const;

private:
    void Prune();

    Scheduler* previous_ = nullptr;
    std::vector<std::shared_ptr<RoutineCore>> routines_;
};

}  // namespace Engine
