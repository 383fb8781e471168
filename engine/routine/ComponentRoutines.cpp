// Component's routine calls live with the routine library so the object layer stays below it.
#include "engine/object/Component.h"
#include "engine/routine/Scheduler.h"
#include "engine/routine/Waits.h"

namespace Engine {

RoutineHandle Component::StartCoroutine(Routine body) { return Scheduler::Current().Start(this, std::move(body)); }

void Component::StopCoroutine(const RoutineHandle& handle) {
    // Only routines of this component; a handle from elsewhere is left alone.
    auto core = handle.core();
    if (core != nullptr && core->owner() == this) core->Stop();
}

namespace {
Routine CallAfter(float seconds, std::function<void()> fn) {
    co_await WaitForSeconds{seconds};
    fn();
}
}  // namespace

RoutineHandle Component::InvokeAfter(float seconds, std::function<void()> fn) {
    return StartCoroutine(CallAfter(seconds, std::move(fn)));
}

}  // namespace Engine
