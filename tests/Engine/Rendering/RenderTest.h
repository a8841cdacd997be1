#pragma once

#include <string>

#include "Engine/Math/Color.h"
#include "Engine/Math/Color32.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Support/EngineTest.h"

namespace RenderingTests {

// An engine drawing offscreen into a small picture, with helpers to place a
// camera and primitives and to read pixels (origin at the bottom left).
class RenderTest : public EngineTest {
protected:
    static constexpr int kWidth = 120;
    static constexpr int kHeight = 160;

    RenderTest();

    // A main camera at `position` looking along +z (turned by `euler`).
    Engine::Camera& AddCamera(const Engine::Vector3& position, const Engine::Vector3& euler = {}, bool orthographic = false);
    Engine::Material& AddMaterial(const Engine::Color& color, Engine::MaterialShader shader = Engine::MaterialShader::Lit);
    Engine::MeshRenderer& AddMesh(Engine::PrimitiveType mesh, const Engine::Vector3& position, Engine::Material* material,
                                  const Engine::Vector3& scale = Engine::Vector3::one);

    Engine::RenderSystem& renderSystem();
    // Runs one frame and returns the pixel at (x, y).
    Engine::Color32 PixelAfterFrame(int x, int y);
    Engine::Color32 Pixel(int x, int y);
};

}  // namespace RenderingTests
