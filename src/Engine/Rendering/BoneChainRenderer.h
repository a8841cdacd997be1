#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/SceneBatch.h"

namespace Engine {

// A round, thick line through the positions of a chain of bones (a rubber
// band), smoothed between bones, with round ends. Its colour is `color`
// tinted by the material's colour (so fading the material fades the band).
class BoneChainRenderer : public Renderer {
public:
    const std::vector<Ref<Transform>>& bones() const { return bones_; }
    void SetBones(std::vector<Ref<Transform>> bones) { bones_ = std::move(bones); }
    float width() const { return width_; }
    void SetWidth(float width) { width_ = width; }
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    // Points added between two bones by smoothing.
    int subdivisions() const { return subdivisions_; }
    void SetSubdivisions(int subdivisions) { subdivisions_ = subdivisions; }

    void AppendTo(SceneBatch& batch) override;

private:
    ENGINE_REFLECT(BoneChainRenderer)

    std::vector<Ref<Transform>> bones_;
    float width_ = 0.1f;
    Color color_ = Color::white;
    int subdivisions_ = 3;
    std::vector<Vector3> joints_;    // scratch: live bone positions
    std::vector<LinePoint> points_;  // scratch: the smoothed line
};

}  // namespace Engine
