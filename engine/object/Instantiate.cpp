/*
 * Builds object subtrees, either from named factories or by cloning a live subtree, and delays
 * lifecycle calls until the tree is complete. Cloning first copies the whole tree while recording
 * original-to-clone pairs in a CloneContext, then lets the copied components remap their handles.
 * Both Instantiate functions hold the root in a Ref across the end of the ConstructionScope, so
 * they return null if the root was destroyed by then.
 */
#include "engine/object/Instantiate.h"

#include <vector>

#include "engine/log/Debug.h"
#include "engine/object/World.h"

namespace Engine {

namespace {
std::unordered_map<std::string, PrefabFactory>& Factories() {
    // Built on first use, so registration during static initialisation finds a ready map.
    static std::unordered_map<std::string, PrefabFactory> f;
    return f;
}

GameObject* CloneTree(const GameObject* original, Transform* parent, CloneContext& ctx, std::vector<Component*>& clones) {
    auto transform = original->transform()->CloneComponent();
    std::unique_ptr<Transform> t(static_cast<Transform*>(transform.release()));
    GameObject* copy = GameObject::Create(original->name(), parent, std::move(t));
    copy->setLayer(original->layer());
    copy->setTag(original->tag());
    ctx.Add(original, copy);
    ctx.Add(original->transform(), copy->transform());
    const auto& comps = original->components();
    // Starts at 1 because component 0 is the transform, already copied above and handed to Create.
    for (std::size_t i = 1; i < comps.size(); ++i) {
        std::unique_ptr<Component> c = comps[i]->CloneComponent();
        if (c == nullptr) {
            Debug::LogError("A component of '" + original->name() + "' cannot be copied and was left out of the clone");
            continue;
        }
        ctx.Add(comps[i].get(), c.get());
        clones.push_back(copy->AddComponent(std::move(c)));
    }
    for (const auto& child : original->children()) CloneTree(child.get(), copy->transform(), ctx, clones);
    // Switched off after its components and children exist; SetActive acts on the finished copy.
    if (!original->activeSelf()) copy->SetActive(false);
    return copy;
}
}  // namespace

// A name registered twice keeps the later factory.
void Prefabs::Register(const std::string& name, PrefabFactory factory) { Factories()[name] = std::move(factory); }

bool Prefabs::Has(const std::string& name) { return Factories().count(name) != 0; }

GameObject* Prefabs::Instantiate(const std::string& name, Transform* parent) {
    auto it = Factories().find(name);
    if (it == Factories().end()) {
        Debug::LogError("No template named '" + name + "'");
        return nullptr;
    }
    return Engine::Instantiate(it->second, parent);
}

GameObject* Instantiate(const PrefabFactory& factory, Transform* parent) {
    Ref<GameObject> root;
    {
        ConstructionScope construction;
        root = factory(parent);
    }
    return root.get();
}

GameObject* Instantiate(const GameObject* original, Transform* parent) {
    if (original == nullptr) return nullptr;
    Ref<GameObject> root;
    {
        ConstructionScope construction;
        CloneContext ctx;
        std::vector<Component*> clones;
        GameObject* copy = CloneTree(original, parent, ctx, clones);
        copy->setName(original->name() + "(Clone)");
        copy->transform()->setLocalPosition(original->transform()->localPosition());
        // Waits for the full tree, since a handle may lead to a sibling cloned later than its
        // holder.
        for (Component* c : clones) c->RemapReferences(ctx);
        root = copy;
    }
    return root.get();
}

}  // namespace Engine
