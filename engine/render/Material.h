#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace Engine {

// A named property bag that a renderer reads when it draws. Shared between renderers by pointer;
// a renderer asked for its own material gets a copy. Properties the renderer understands:
// "_Color" (tint), "_MainTex" offset (uv scroll), "_GrayscaleAmount" 0..1 and "_Arc2" (arc fill
// in degrees, 0..360).
class Material {
public:
    Material() = default;
    explicit Material(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    Color color() const { return GetColor("_Color", Color::white()); }
    void setColor(Color c) { SetColor("_Color", c); }
    Vector2 mainTextureOffset() const { return GetVector("_MainTex", Vector2::zero()); }
    void setMainTextureOffset(Vector2 v) { SetVector("_MainTex", v); }

    void SetFloat(const std::string& name, float v) { floats_[name] = v; }
    float GetFloat(const std::string& name, float fallback = 0.0f) const;
    bool HasFloat(const std::string& name) const { return floats_.count(name) != 0; }
    void SetColor(const std::string& name, Color c) { colors_[name] = c; }
    Color GetColor(const std::string& name, Color fallback = Color::white()) const;
    void SetVector(const std::string& name, Vector2 v) { vectors_[name] = v; }
    Vector2 GetVector(const std::string& name, Vector2 fallback = Vector2::zero()) const;

private:
    std::string name_;
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::map<std::string, Vector2> vectors_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace Engine
