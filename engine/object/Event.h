#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/Object.h"

namespace Engine {

// A multicast event. Raise calls a snapshot of the listeners taken at raise time, in registration
// order, so adds and removes during dispatch affect the next raise only. A handler registered twice
// is called twice; Remove takes away the last matching registration. A listener tied to an engine
// object is dropped once that object is destroyed, so a static hub never calls a dead component.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // A free handler; remove it with the returned token.
    int Add(Handler handler) { return Push({}, {}, std::move(handler)); }

    // A member function of an engine object; remove it with the same owner and function.
    template <class C>
    int Add(C* owner, void (C::*method)(Args...)) {
        return Push(owner->GetInstanceID(), KeyOf(method), [owner, method](Args... a) { (owner->*method)(a...); });
    }

    // A handler tied to an owner's lifetime, removed by token or with RemoveAll(owner).
    int Add(const Object* owner, Handler handler) { return Push(owner->GetInstanceID(), {}, std::move(handler)); }

    template <class C>
    void Remove(C* owner, void (C::*method)(Args...)) {
        const ObjectId id = owner->GetInstanceID();
        const std::string key = KeyOf(method);
        for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
            if ((*it)->owner == id && (*it)->key == key) {
                listeners_.erase(std::next(it).base());
                return;
            }
        }
    }

    void Remove(int token) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
            if ((*it)->token == token) {
                listeners_.erase(it);
                return;
            }
        }
    }

    void RemoveAll(const Object* owner) {
        const ObjectId id = owner->GetInstanceID();
        std::erase_if(listeners_, [&](const auto& l) { return l->owner == id; });
    }

    void Clear() { listeners_.clear(); }

    void Raise(Args... args) {
        const auto snapshot = listeners_;
        for (const auto& l : snapshot) {
            if (!l->owner.empty() && Object::Resolve(l->owner) == nullptr) {
                Remove(l->token);
                continue;
            }
            l->handler(args...);
        }
    }

    std::size_t Count() const { return listeners_.size(); }

private:
    struct Listener {
        int token;
        ObjectId owner;   // empty for free handlers
        std::string key;  // identifies a member function
        Handler handler;
    };

    template <class M>
    static std::string KeyOf(M method) {
        std::string key(sizeof(M), '\0');
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    int Push(ObjectId owner, std::string key, Handler handler) {
        const int token = nextToken_++;
        listeners_.push_back(std::make_shared<Listener>(Listener{token, owner, std::move(key), std::move(handler)}));
        return token;
    }

    std::vector<std::shared_ptr<Listener>> listeners_;
    int nextToken_ = 1;
};

}  // namespace Engine
