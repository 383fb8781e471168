/*
 * Fits the orthographic camera to the screen and turns it together with the board shadow, either
 * at once through SetRotation or over about one second through a coroutine. Awake sizes the camera
 * once; MakeSetup must be called again if the pixel size changes later.
 */
#include "core/assets/CameraManager.h"

#include <algorithm>

#include "engine/routine/Waits.h"
#include "engine/time/Time.h"

namespace Kovra::Verivi {

void CameraManager::Awake() {
    Instance = this;
    MakeSetup();
}

void CameraManager::MakeSetup() {
    Engine::Camera* cam = mainCamera.get();
    if (cam == nullptr) return;
    const float w = static_cast<float>(cam->pixelWidth());
    const float h = static_cast<float>(cam->pixelHeight());
    const float longSide = std::max(w, h);
    const float shortSide = std::min(w, h);
    // The size is half the view's height in world units. At 1080 by 1920 pixels that is 29.25 *
    // 1.778 * 0.5, or about 26.
    cam->setOrthographicSize(worldWidth * (longSide / shortSide) * 0.5f);
}

void CameraManager::SetRotation(Engine::Quaternion rotation) {
    if (mainCamera) mainCamera->transform()->setRotation(rotation);
    if (boardShadow) boardShadow->setRotation(rotation);
}

void CameraManager::AnimateCamera(Engine::Quaternion targetRotation) {
    StartCoroutine(AnimateCameraRoutine(targetRotation));
}

Engine::Routine CameraManager::AnimateCameraRoutine(Engine::Quaternion targetRotation) {
    // The shadow takes its final rotation immediately; only the camera is animated.
    if (boardShadow) boardShadow->setRotation(targetRotation);
    if (!mainCamera) co_return;
    const Engine::Quaternion start = mainCamera->transform()->rotation();
    float t = 0.0f;
    while (t < 1.0f) {
        t += Engine::Time::deltaTime() * 1.0f;
        // The camera is tested again on each pass because it may be destroyed while the routine
        // waits between frames.
        if (mainCamera) mainCamera->transform()->setRotation(Engine::Quaternion::Slerp(start, targetRotation, curve.Evaluate(t)));
        co_await Engine::NextFrame{};
    }
}

}  // namespace Kovra::Verivi
