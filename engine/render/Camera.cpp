/*
 * Maps between world units and screen pixels for an orthographic view, and keeps a shared list of
 * enabled cameras. The list follows the order of enabling, and its front is the main camera, so
 * disabling and enabling a camera again sends it to the back.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/object/Transform.h"

namespace Engine {

namespace {
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cams;
    return cams;
}
}  // namespace

Camera* Camera::main() {
    auto& cams = Enabled();
    return cams.empty() ? nullptr : cams.front();
}

void Camera::OnEnable() { Enabled().push_back(this); }
void Camera::OnDisable() {
    auto& cams = Enabled();
    cams.erase(std::remove(cams.begin(), cams.end(), this), cams.end());
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Transform* t = transform();
    const Vector3 d = world - t->position();
    const Vector3 v = t->InverseTransformDirection(d);
    // With the default size 5 and height 1920 this is 192 pixels per unit, so a point one unit
    // right of an unrotated camera lands at x = 540 + 192 = 732.
    const float ppu = 1.0f / unitsPerPixel();
    return {pixelWidth_ * 0.5f + v.x * ppu, pixelHeight_ * 0.5f + v.y * ppu, v.z};
}

Affine Camera::WorldToScreenForDrawing() const {
    const Transform* t = transform();
    const float ppu = 1.0f / unitsPerPixel();
    Affine map = Affine::FromLocal({}, Quaternion::Inverse(t->rotation()), Vector3::one());
    for (int c = 0; c < 3; ++c) {
        map.m[0][c] *= ppu;
        map.m[1][c] *= ppu;
    }
    // The map has no translation yet, so this is the rotated and scaled camera position;
    // subtracting it puts the camera at the screen centre. The z row stays unscaled to keep depth
    // in world units.
    const Vector3 eye = map.Apply(t->position());
    map.t = {pixelWidth_ * 0.5f - eye.x, pixelHeight_ * 0.5f - eye.y, -eye.z};
    return map;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Transform* t = transform();
    const float upp = unitsPerPixel();
    const Vector3 v{(screen.x - pixelWidth_ * 0.5f) * upp, (screen.y - pixelHeight_ * 0.5f) * upp, 0.0f};
    Vector3 w = t->position() + t->TransformDirection(v);
    w.z = 0.0f;
    return w;
}

}  // namespace Engine
