#pragma once

namespace Engine {

// The slot through which a lower layer reaches the one object of a higher layer that implements
// an interface the lower layer owns (the rules' views, the records' neighbours). The implementer
// holds a Binding::Scope for as long as it lives: the slot names it from the scope's construction
// to its destruction and reads as empty otherwise, so a slot never outlives what it names. A newer
// scope replaces an older one; the older one's end then leaves the newer binding alone.
template <class I>
class Binding {
public:
    Binding() = default;
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

    I* get() const { return target_; }
    I* operator->() const { return target_; }
    explicit operator bool() const { return target_ != nullptr; }

    class Scope {
    public:
        Scope(Binding& slot, I& target) : slot_(slot), target_(&target) { slot_.target_ = target_; }
        ~Scope() {
            if (slot_.target_ == target_) slot_.target_ = nullptr;
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Binding& slot_;
        I* target_;
    };

private:
    I* target_ = nullptr;
};

}  // namespace Engine
