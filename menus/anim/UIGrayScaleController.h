#pragma once

#include "engine/object/Component.h"
#include "engine/render/Material.h"

namespace UIEffects {

// Holds the image on its object at a grey-scale amount each frame. The amount is written into the
// image's material, which is shared: every image drawn with it turns grey together.
class UIGrayScaleController : public Engine::Component {
public:
    static constexpr const char* PROPERTY = "_GrayscaleAmount";

    float strength = 0.0f;
    // The material of the image on the same object, taken at each activation; may be empty.
    Engine::MaterialPtr mat;

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace UIEffects
