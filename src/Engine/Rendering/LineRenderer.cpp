/*
 * Stores a line's points and turns them into world-space points with a width and colour each time
 * the line is drawn. The setters only change stored values; AppendTo reads them afresh, so an edit
 * shows at the next draw. Access by index goes through one shared range check.
 */
#include "Engine/Rendering/LineRenderer.h"

#include <stdexcept>
#include <string>

#include "Engine/Core/Transform.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Engine {

void LineRenderer::SetPositionCount(int count) {
    // Checked before the cast below, which would turn -1 into an enormous size.
    if (count < 0) throw std::invalid_argument("LineRenderer.SetPositionCount: negative count " + std::to_string(count));
    positions_.resize(static_cast<std::size_t>(count));
}

void LineRenderer::CheckIndex(int index) const {
    if (index < 0 || index >= positionCount()) {
        throw std::out_of_range("LineRenderer: position index " + std::to_string(index) + " outside 0.." +
                                std::to_string(positionCount() - 1));
    }
}

Vector3 LineRenderer::GetPosition(int index) const {
    CheckIndex(index);
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    CheckIndex(index);
    positions_[static_cast<std::size_t>(index)] = position;
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
    positions_.assign(positions.begin(), positions.end());
}

void LineRenderer::AppendTo(SceneBatch& batch) {
    const std::size_t count = positions_.size();
    // One point has no length to draw, and count - 1 below would be a division by zero.
    if (count < 2) return;
    const Material* material = drawnMaterial();
    const Color tint = material ? material->color() : Color::white;
    const Matrix4x4 toWorld = useWorldSpace_ ? Matrix4x4::identity : transform().localToWorldMatrix();
    points_.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Blends by index, not by distance: of five points the third gets t = 2 / 4 = 0.5, however
        // unevenly they are spaced.
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        // Only the position goes through the matrix, so the transform's scale does not alter the
        // widths.
        points_[i] = {toWorld.MultiplyPoint3x4(positions_[i]), Mathf::Lerp(startWidth_, endWidth_, t),
                      Color::Lerp(startColor_, endColor_, t) * tint};
    }
    batch.AddLine(points_, LineStyle{});
}

}  // namespace Engine

ENGINE_REGISTER_TYPE(Engine::LineRenderer, "Engine.LineRenderer")
    .Base<Engine::Renderer>()
    .Field("positions", &Engine::LineRenderer::positions_)
    .Field("startWidth", &Engine::LineRenderer::startWidth_)
    .Field("endWidth", &Engine::LineRenderer::endWidth_)
    .Field("startColor", &Engine::LineRenderer::startColor_)
    .Field("endColor", &Engine::LineRenderer::endColor_)
    .Field("useWorldSpace", &Engine::LineRenderer::useWorldSpace_);
