/*
 * Picks the sound backend for a run and hands it to the app inside an AudioSystem.
 */
#include "engine/audio/AudioInstall.h"

#include "engine/app/App.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/log/Debug.h"

namespace Engine {

void InstallAudio(App& app) {
    std::unique_ptr<AudioBackend> backend;
    if (!app.options().headless) {
        std::string error;
        backend = SdlAudioBackend::Open(error);
        if (!backend) Debug::LogWarning("no audio device could be opened (" + error + "); sound is off for this run");
    }
    // Reached by a headless run and by a failed open alike, so AudioSystem gets a backend either
    // way.
    if (!backend) backend = std::make_unique<NullAudioBackend>();
    app.AddSystem(std::make_unique<AudioSystem>(std::move(backend)));
}

}  // namespace Engine
