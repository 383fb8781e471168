#pragma once

namespace Scenes {

// What the menu scene "UI" needs for its start-up chain: the objects kept for the whole run (the
// records and rooms, the network and account clients, remote configuration, the start-up chain
// with its update gate, and the shared views and popups), made once and kept across scene loads,
// and the menu registry with the views the chain opens, made with every load of the scene.
void CreateStartupObjects();

// The whole menu scene: the objects every scene shares (the scene flow and the loading bar), then
// the start-up objects above.
void CreateMenuScene();

}  // namespace Scenes
