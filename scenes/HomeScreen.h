#pragma once

namespace Kovra::Verivi {
class UIManager;
}

namespace Scenes {

// The menu scene's home screen under the registry's object, entered in the registry.
void CreateHomeScreen(Kovra::Verivi::UIManager& registry);

}  // namespace Scenes
