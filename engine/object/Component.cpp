/*
 * Passes enable changes and destroy requests to the current World and tracks the routines started
 * here through weak pointers. The list keeps no routine alive: AddRoutine prunes ended entries,
 * and StopAllRoutines, which the destructor also runs, stops those that still exist.
 */
#include "engine/object/Component.h"

#include <algorithm>

#include "engine/object/World.h"

namespace Engine {

// The owner, lifecycle flags and routines keep their defaults, so a copy starts unattached and not
// yet awoken.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() { StopAllRoutines(); }

Transform* Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const { return gameObject_->name(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (gameObject_ != nullptr) World::Current().OnEnabledChanged(this);
}

void Component::AddRoutine(std::shared_ptr<RoutineState> routine) {
    std::erase_if(routines_, [](const std::weak_ptr<RoutineState>& w) {
        auto r = w.lock();
        return r == nullptr || r->Finished();
    });
    routines_.push_back(routine);
}

void Component::StopAllRoutines() {
    std::vector<std::weak_ptr<RoutineState>> routines;
    // Emptied before the loop, so a Stop that changes routines_ cannot invalidate the iteration.
    routines.swap(routines_);
    for (auto& w : routines) {
        if (auto r = w.lock()) r->Stop();
    }
}

std::size_t Component::RunningRoutineCount() const {
    std::size_t n = 0;
    for (const auto& w : routines_) {
        auto r = w.lock();
        n += (r != nullptr && !r->Finished()) ? 1 : 0;
    }
    return n;
}

void Component::QueueDestroy() {
    if (destroyQueued_) return;
    destroyQueued_ = true;
    World::Current().QueueDestroy(this);
}

void Component::DestroyNow() { World::Current().DestroyComponentNow(this); }

}  // namespace Engine
