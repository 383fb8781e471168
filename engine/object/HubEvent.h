#pragma once

#include <algorithm>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/Event.h"
#include "engine/object/Object.h"

namespace Engine {

// One event of a static hub. Handlers run in subscription order and a handler subscribed twice
// runs twice; unsubscribing takes away its first subscription. A raise walks the list as it was
// when the raise began: handlers added meanwhile wait for the next raise, and handlers removed
// meanwhile still run in this one (their removal lands when the raise ends). A member handler is
// tied to its engine object, so a component destroyed without unsubscribing is dropped instead of
// being called after it is gone. Subscriptions may change from any thread; raising is for the main
// thread.
template <class... Args>
class HubEvent {
public:
    using Handler = std::function<void(Args...)>;

    template <class C>
    void Add(C* owner, void (C::*method)(Args...)) {
        std::lock_guard lock(mutex_);
        const int token = event_.Add(owner, method);
        entries_.push_back({token, owner->GetInstanceID(), KeyOf(method)});
    }

    template <class C>
    void Remove(C* owner, void (C::*method)(Args...)) {
        RemoveFirst(owner->GetInstanceID(), KeyOf(method));
    }

    // A handler that belongs to no object (a static class's function).
    void Add(void (*function)(Args...)) {
        std::lock_guard lock(mutex_);
        const int token = event_.Add(Handler(function));
        entries_.push_back({token, {}, KeyOf(function)});
    }

    void Remove(void (*function)(Args...)) { RemoveFirst({}, KeyOf(function)); }

    // A free handler, taken away again with the returned token.
    int Add(Handler handler) {
        std::lock_guard lock(mutex_);
        const int token = event_.Add(std::move(handler));
        entries_.push_back({token, {}, {}});
        return token;
    }

    void Remove(int token) {
        std::lock_guard lock(mutex_);
        const auto it = std::find_if(entries_.begin(), entries_.end(),
                                     [&](const Entry& e) { return e.token == token && !e.leaving; });
        if (it != entries_.end()) Drop(it);
    }

    void Raise(Args... args) {
        std::lock_guard lock(mutex_);
        struct Depth {
            HubEvent& hub;
            explicit Depth(HubEvent& h) : hub(h) { ++hub.raising_; }
            ~Depth() {
                if (--hub.raising_ == 0) hub.LandRemovals();
            }
        } depth(*this);
        event_.Raise(args...);
    }

    // Live subscriptions, owners already destroyed not counted.
    std::size_t Count() const {
        std::lock_guard lock(mutex_);
        return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) {
            return !e.leaving && (e.owner.empty() || Engine::Object::Resolve(e.owner) != nullptr);
        }));
    }

    void Clear() {
        std::lock_guard lock(mutex_);
        entries_.clear();
        event_.Clear();
    }

private:
    struct Entry {
        int token;
        Engine::ObjectId owner;  // empty for handlers of no object
        std::string key;         // the function's bits; empty for token-only handlers
        bool leaving = false;    // removed during a raise; still called by that raise
    };

    template <class F>
    static std::string KeyOf(F function) {
        std::string key(sizeof(F), '\0');
        std::memcpy(key.data(), &function, sizeof(F));
        return key;
    }

    void RemoveFirst(Engine::ObjectId owner, const std::string& key) {
        std::lock_guard lock(mutex_);
        if (raising_ == 0) {
            // Entries of destroyed owners are dead already; dropping them keeps the list from growing.
            std::erase_if(entries_, [](const Entry& e) { return !e.owner.empty() && Engine::Object::Resolve(e.owner) == nullptr; });
        }
        const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
            return !e.leaving && e.owner == owner && !e.key.empty() && e.key == key;
        });
        if (it != entries_.end()) Drop(it);
    }

    void LandRemovals() {
        std::erase_if(entries_, [&](const Entry& e) {
            if (e.leaving) event_.Remove(e.token);
            return e.leaving;
        });
    }

    void Drop(typename std::vector<Entry>::iterator it) {
        if (raising_ > 0) {
            it->leaving = true;
            return;
        }
        event_.Remove(it->token);
        entries_.erase(it);
    }

    // Recursive: a handler may subscribe or unsubscribe during a raise on the same thread.
    mutable std::recursive_mutex mutex_;
    Engine::Event<Args...> event_;
    std::vector<Entry> entries_;
    int raising_ = 0;  // depth of raises in progress on the raising thread
};

}  // namespace Engine
