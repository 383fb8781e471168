#pragma once

namespace Engine {

class App;

// Adds the presentation systems to a run according to its options: the SDL window renderer, or
// the headless recording one with --headless; the screenshot of --screenshot FILE is written from
// the last rendered frame when the run ends. Call once, before App::Run.
void InstallPresentation(App& app);

}  // namespace Engine
