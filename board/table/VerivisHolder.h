#pragma once

#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineCore.h"

namespace Kovra::Verivi {

class Verivi;

enum class VeriviType {
    NONE = 0,
    CIRCULER = 1,
    ROUNDED_RECTANGLE = 2,
    DEFAULT_SQUARE = 3,
    DEFAULT_SQUARE_WITHOUT_HOLES = 4,
    DEFAULT_SQUARE_FOR_LEVELS = 5,
};

// One board shape of the gameplay scene.
struct VeriviData {
    VeriviType veriviType = VeriviType::NONE;
    Engine::Ref<Engine::GameObject> veriviObject;
    float worldWidth = 0.0f;  // what the camera shows across for this board
};

// The holder of the board objects: switches one on, gives it its face and dims it for the aim assist.
class VerivisHolder : public Engine::Component {
public:
    static inline Engine::Ref<VerivisHolder> Instance;

    std::vector<VeriviData> veriviDatas;
    Engine::Ref<Engine::SpriteRenderer> spriteVerivi;
    float animationTime = 0.3f;
    Engine::Color startColor = Engine::Color::white();
    Engine::Color darkColor{0.45f, 0.45f, 0.45f, 1.0f};
    Engine::AnimationCurve animationCurve{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
    Engine::RoutineHandle colorChangeCoroutine;
    bool isColoredIn = false;

    const VeriviData* GetVeriviData(VeriviType type) const;
    void EnableVerivi(VeriviType type);
    Verivi* GetVerivi(VeriviType type) const;
    void ResetVerivis();
    void SetVeriviSprite();
    void SetNext();
    void ColorIn();
    void ColorOut();
    Engine::Routine VeriviSpriteColorChangeCoroutine(Engine::Color initial, Engine::Color end);

protected:
    void Awake() override { Instance = this; }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Kovra::Verivi
