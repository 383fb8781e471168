#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "engine/object/GameObject.h"

namespace Engine {

// Maps the objects of a cloned subtree to their clones, so components can point their handles at
// the copies instead of the originals.
class CloneContext {
public:
    void Add(const Object* original, Object* clone) { map_[original->GetInstanceID().index] = {original->GetInstanceID(), clone}; }
    Object* Find(ObjectId original) const {
        auto it = map_.find(original.index);
        return it != map_.end() && it->second.first == original ? it->second.second : nullptr;
    }
    // Leaves handles that lead outside the subtree as they are.
    template <class T>
    void Remap(Ref<T>& ref) const {
        if (Object* o = Find(ref.id())) ref = Ref<T>(static_cast<T*>(o));
    }

private:
    std::unordered_map<std::uint32_t, std::pair<ObjectId, Object*>> map_;
};

// A template: builds a subtree with its components and authored values under `parent` and returns
// its root.
using PrefabFactory = std::function<GameObject*(Transform* parent)>;

class Prefabs {
public:
    static void Register(const std::string& name, PrefabFactory factory);
    static bool Has(const std::string& name);
    // Builds the named template; the creation pass of an active result runs inside the call.
    static GameObject* Instantiate(const std::string& name, Transform* parent = nullptr);
};

// Builds a template from its factory; the creation pass of an active result runs inside the call.
GameObject* Instantiate(const PrefabFactory& factory, Transform* parent = nullptr);
// Clones a live subtree with every component; handles inside the subtree lead to the clones.
// Components of a type that cannot be copied are left out, with an error logged.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);

}  // namespace Engine
