/*
 * Keeps the list of started routines and resumes those whose wait is met at three points of a
 * frame. Start adds a routine and runs its first segment at once; each phase then walks a copy of
 * the list, resumes what is due and drops the finished routines through Prune. Schedulers form a
 * stack through g_current, so they have to be destroyed in the reverse order of their creation.
 */
#include "engine/routine/Scheduler.h"

#include <algorithm>
#include <cstdlib>

#include "engine/log/Debug.h"
#include "engine/object/CallbackGuard.h"
#include "engine/object/GameObject.h"
#include "engine/routine/AsyncOperation.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {
Scheduler* g_current = nullptr;
// Sums of frame times drift by a few ulps; a deadline met to within this counts as met.
constexpr double kTimeSlack = 1e-9;

// A wait condition is the routine's own code: one that throws ends its routine, as the body would.
bool Holds(RoutineCore& r) {
    bool holds = false;
    const Component* owner = r.owner();
    const ObjectId id = owner != nullptr ? owner->GetInstanceID() : ObjectId{};
    if (!Boundary::Run([id] { return CallbackGuard::Describe(id, "The wait condition of a routine"); },
                       [&] { holds = r.predicate(); })) {
        // A throw leaves holds false, which a While wait reads as due; ResumeFrameWaits therefore
        // checks Finished again before it resumes.
        r.Stop();
    }
    return holds;
}
}  // namespace

Scheduler::Scheduler() : previous_(g_current) { g_current = this; }

Scheduler::~Scheduler() {
    for (auto& r : routines_) r->Stop();
    routines_.clear();
    g_current = previous_;
}

Scheduler& Scheduler::Current() {
    if (g_current == nullptr) {
        Debug::LogError("No scheduler is running; routines need an app or a test app");
        std::abort();
    }
    return *g_current;
}

bool Scheduler::HasCurrent() { return g_current != nullptr; }

RoutineHandle Scheduler::Start(Component* owner, Routine body) {
    if (!body.valid()) return {};
    if (owner == nullptr || !owner->gameObject()->activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" +
                        (owner != nullptr ? owner->name() : std::string("none")) + "' is inactive!");
        return {};
    }
    Routine::Handle h = body.release();
    auto core = std::make_shared<RoutineCore>(owner, h);
    // The awaiters reach their core through the promise, so this has to be set before the first
    // Resume.
    h.promise().core = core.get();
    routines_.push_back(core);
    owner->AddRoutine(core);
    // Taken before the body runs; it shares the outcome, so a body that ends in its first segment
    // still gives a handle that reads as ended.
    RoutineHandle handle(core);
    core->Resume();
    return handle;
}

void Scheduler::Prune() {
    std::erase_if(routines_, [](const std::shared_ptr<RoutineCore>& r) { return r->Finished(); });
}

void Scheduler::AfterFixedStep() {
    // A resumed body may start routines and so grow routines_; the copy keeps the loop valid and
    // leaves the new ones for a later phase.
    const auto snapshot = routines_;
    for (const auto& r : snapshot) {
        if (!r->Finished() && r->wait == WaitKind::FixedStep) r->Resume();
    }
    Prune();
}

void Scheduler::ResumeFrameWaits() {
    const TimeKeeper& time = TimeKeeper::Current();
    const int frame = time.frameCount();
    const auto snapshot = routines_;
    for (const auto& r : snapshot) {
        // A wait issued in frame 10 is first looked at in frame 11, even if its routine was
        // resumed by another one earlier in this pass.
        if (r->Finished() || r->issueFrame >= frame) continue;
        bool due = false;
        switch (r->wait) {
            case WaitKind::NextFrame: due = true; break;
            case WaitKind::GameSeconds: due = time.frameGameTime() + kTimeSlack >= r->until; break;
            case WaitKind::RealSeconds: due = time.realtimeSinceStartup() + kTimeSlack >= r->until; break;
            case WaitKind::Until: due = r->predicate == nullptr || Holds(*r); break;
            case WaitKind::While: due = r->predicate == nullptr || !Holds(*r); break;
            case WaitKind::Async: due = r->operation == nullptr || r->operation->isDone(); break;
            default: break;
        }
        // The predicate may have stopped this routine.
        if (due && !r->Finished()) r->Resume();
    }
    Prune();
}

void Scheduler::AfterRender() {
    const auto snapshot = routines_;
    for (const auto& r : snapshot) {
        if (!r->Finished() && r->wait == WaitKind::EndOfFrame) r->Resume();
    }
    Prune();
}

// Routines stopped since the last Prune are still in the list, hence the count by state.
std::size_t Scheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& r) { return !r->Finished(); }));
}

}  // namespace Engine
