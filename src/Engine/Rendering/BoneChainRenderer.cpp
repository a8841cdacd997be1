/*
 * Turns a chain of bones into one smoothed line in the scene batch. AppendTo collects the live
 * bone positions, interpolates between neighbours with CatmullRom and submits the points with a
 * common width and tint.
 */
#include "Engine/Rendering/BoneChainRenderer.h"

#include <algorithm>

#include "Engine/Reflection/TypeBuilder.h"

namespace Engine {
namespace {

// The Catmull-Rom point between p1 and p2 at t in [0, 1].
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((2 * p1) + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 + (3 * p1 - p0 - 3 * p2 + p3) * t3);
}

}  // namespace

void BoneChainRenderer::AppendTo(SceneBatch& batch) {
    joints_.clear();
    for (const Ref<Transform>& bone : bones_) {
        // A bone that is gone is skipped, so its neighbours are joined directly.
        if (const Transform* live = bone.get()) joints_.push_back(live->position());
    }
    const std::size_t count = joints_.size();
    if (count < 2) return;
    const Material* material = drawnMaterial();
    const Color tint = color_ * (material ? material->color() : Color::white);
    // Three subdivisions make 4 steps, at t = 0, 0.25, 0.5 and 0.75; zero leaves straight
    // segments.
    const int steps = std::clamp(subdivisions_, 0, 16) + 1;
    points_.clear();
    for (std::size_t i = 0; i + 1 < count; ++i) {
        // The end segments have no outer neighbour, so their own end joint is used twice.
        const Vector3& p0 = joints_[i > 0 ? i - 1 : i];
        const Vector3& p3 = joints_[i + 2 < count ? i + 2 : i + 1];
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            points_.push_back({CatmullRom(p0, joints_[i], joints_[i + 1], p3, t), width_, tint});
        }
    }
    // The loop stops short of t = 1, where the next segment starts, so the last joint is added
    // here. Three joints with 4 steps give 2 * 4 + 1 = 9 points.
    points_.push_back({joints_.back(), width_, tint});
    batch.AddLine(points_, LineStyle{.roundCaps = true, .tube = true});
}

}  // namespace Engine

ENGINE_REGISTER_TYPE(Engine::BoneChainRenderer, "Engine.BoneChainRenderer")
    .Base<Engine::Renderer>()
    .Field("bones", &Engine::BoneChainRenderer::bones_)
    .Field("width", &Engine::BoneChainRenderer::width_)
    .Field("color", &Engine::BoneChainRenderer::color_)
    .Field("subdivisions", &Engine::BoneChainRenderer::subdivisions_);
