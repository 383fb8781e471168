#pragma once

namespace Engine {

class App;

// Adds the sound of a run: SDL2_mixer on the audio device in a window run, the silent recording
// backend in a headless one or when no device can be opened (logged). Call once, before App::Run.
void InstallAudio(App& app);

}  // namespace Engine
