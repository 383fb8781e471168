#pragma once

#include <cstdint>

namespace Engine {

// Identifies one engine object for as long as it lives. The generation of a slot is advanced when
// its object goes, so an id kept past the object's end resolves to nothing instead of to whatever
// reuses the slot. Generation 0 is never issued: a default id is the empty handle.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    constexpr bool empty() const { return generation == 0; }
    constexpr bool operator==(const ObjectId&) const = default;
};

// The base of everything a handle can point at: game objects and components. Registration in the
// process-wide registry happens in the constructor, removal in the destructor; the registry is
// never reset, so handles kept in statics across test cases or app runs read as none safely.
class Object {
public:
    Object();
    Object(const Object&);  // a copy is a new object with an id of its own
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId GetInstanceID() const { return id_; }

    // Ends the object at the next destroy point of the frame; until then it stays alive and readable.
    static void Destroy(Object* object);
    // Ends the object now. Prefer Destroy inside lifecycle calls.
    static void DestroyImmediate(Object* object);

    // The live object behind an id, or nullptr once it has been destroyed.
    static Object* Resolve(ObjectId id);

protected:
    // Called by Destroy/DestroyImmediate; game objects and components end differently.
    virtual void QueueDestroy() = 0;
    virtual void DestroyNow() = 0;

private:
    ObjectId id_;
};

}  // namespace Engine
