/*
 * Keeps the process-wide table that turns an ObjectId into a live object. Constructors take a
 * slot, destructors give it back, and Resolve compares generations so that an old id never reaches
 * the slot's next user.
 */
#include "engine/object/Object.h"

#include <vector>

namespace Engine {

namespace {
// Slots of the registry. Main thread only, like every scene object.
struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct Registry {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeList;

    ObjectId Add(Object* o) {
        std::uint32_t index;
        if (!freeList.empty()) {
            index = freeList.back();
            freeList.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots.size());
            slots.push_back({});
        }
        slots[index].object = o;
        return {index, slots[index].generation};
    }

    void Remove(ObjectId id) {
        if (id.index >= slots.size() || slots[id.index].generation != id.generation) return;
        Slot& s = slots[id.index];
        s.object = nullptr;
        // With slot 3 at generation 1, removal makes it 2; the next object there gets {3, 2} and a
        // kept {3, 1} resolves to null.
        ++s.generation;
        // Skips 0 on wraparound, as that generation marks the empty handle.
        if (s.generation == 0) s.generation = 1;
        freeList.push_back(id.index);
    }
};

Registry& TheRegistry() {
    static Registry* r = new Registry();  // outlives every static that holds handles
    return *r;
}
}  // namespace

Object::Object() : id_(TheRegistry().Add(this)) {}
// Takes a fresh id instead of the source's, so both objects can be resolved separately.
Object::Object(const Object&) : id_(TheRegistry().Add(this)) {}
Object::~Object() { TheRegistry().Remove(id_); }

Object* Object::Resolve(ObjectId id) {
    const Registry& r = TheRegistry();
    if (id.index >= r.slots.size()) return nullptr;
    const Slot& s = r.slots[id.index];
    return s.generation == id.generation ? s.object : nullptr;
}

void Object::Destroy(Object* object) {
    if (object != nullptr) object->QueueDestroy();
}

void Object::DestroyImmediate(Object* object) {
    if (object != nullptr) object->DestroyNow();
}

}  // namespace Engine
