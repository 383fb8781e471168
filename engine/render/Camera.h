#pragma once

#include "engine/math/Affine.h"

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace Engine {

// An orthographic camera looking along +z at the plane z = 0. Its object's position is the view
// centre, its rotation about z turns the view. Screen positions are pixels, origin bottom-left, y
// up, over a screen of pixelWidth × pixelHeight (the canvas, 1080 × 1920 for the game).
class Camera : public Cloneable<Camera> {
public:
    // The camera that draws the world (the first enabled one made), or null.
    static Camera* main();

    float orthographicSize() const { return size_; }  // half the visible height in world units
    void setOrthographicSize(float s) { size_ = s; }
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    void setPixelSize(int w, int h) { pixelWidth_ = w; pixelHeight_ = h; }
    float aspect() const { return static_cast<float>(pixelWidth_) / static_cast<float>(pixelHeight_); }
    int depth() const { return depth_; }
    void setDepth(int d) { depth_ = d; }

    // World point (z ignored) to screen pixels; z of the result is the distance along the view.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // The same mapping as one map, for drawing many points (see Affine).
    Affine WorldToScreenForDrawing() const;
    // Screen pixels to the world point on z = 0.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // World units per screen pixel.
    float unitsPerPixel() const { return 2.0f * size_ / static_cast<float>(pixelHeight_); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float size_ = 5.0f;
    int pixelWidth_ = 1080;
    int pixelHeight_ = 1920;
    int depth_ = 0;
};

}  // namespace Engine
