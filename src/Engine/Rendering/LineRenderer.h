#pragma once

#include <span>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/SceneBatch.h"

namespace Engine {

// A thick line through points, its width and colour blended from the first
// point to the last and tinted by the material's colour. Points are world
// positions, or local to the transform without useWorldSpace.
class LineRenderer : public Renderer {
public:
    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Keeps the first points, adding points at the origin when growing.
    void SetPositionCount(int count);
    // Throws std::out_of_range for an index outside 0 .. positionCount() - 1.
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, const Vector3& position);
    void SetPositions(std::span<const Vector3> positions);
    const std::vector<Vector3>& positions() const { return positions_; }

    float startWidth() const { return startWidth_; }
    float endWidth() const { return endWidth_; }
    void SetStartWidth(float width) { startWidth_ = width; }
    void SetEndWidth(float width) { endWidth_ = width; }
    // Both widths at once.
    void SetWidth(float width) { startWidth_ = endWidth_ = width; }
    const Color& startColor() const { return startColor_; }
    const Color& endColor() const { return endColor_; }
    void SetStartColor(const Color& color) { startColor_ = color; }
    void SetEndColor(const Color& color) { endColor_ = color; }
    bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }

    void AppendTo(SceneBatch& batch) override;

private:
    ENGINE_REFLECT(LineRenderer)

    void CheckIndex(int index) const;

    std::vector<Vector3> positions_;
    float startWidth_ = 0.1f;
    float endWidth_ = 0.1f;
    Color startColor_ = Color::white;
    Color endColor_ = Color::white;
    bool useWorldSpace_ = true;
    std::vector<LinePoint> points_;  // scratch for drawing
};

}  // namespace Engine
