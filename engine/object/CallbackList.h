#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Engine {

// An ordered list of calls set on an object by scene set-up code (the editor's event lists):
// invoked in order, empty entries skipped.
template <class... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;

    void Add(Callback callback) { calls_.push_back(std::move(callback)); }
    void Clear() { calls_.clear(); }
    std::size_t size() const { return calls_.size(); }

    void Invoke(Args... args) const {
        const auto calls = calls_;  // a call may change the list
        for (const Callback& c : calls) {
            if (c) c(args...);
        }
    }

private:
    std::vector<Callback> calls_;
};

}  // namespace Engine
