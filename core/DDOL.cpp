#include "core/DDOL.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/World.h"

namespace Kovra::Verivi {

std::vector<std::string>& DDOL::objs() {
    static std::vector<std::string> names;
    return names;
}

void DDOL::Awake() {
    Engine::GameObject* self = gameObject();
    auto& names = objs();
    if (std::find(names.begin(), names.end(), self->name()) != names.end()) {
        // Inactive at once so nothing on it runs; gone at the frame's destroy point.
        self->SetActive(false);
        Engine::Object::Destroy(self);
        return;
    }
    names.push_back(self->name());
    Engine::World::Current().MarkKeepAlive(self);
    Engine::Transform* t = self->transform();
    for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->gameObject()->SetActive(true);
}

}  // namespace Kovra::Verivi
