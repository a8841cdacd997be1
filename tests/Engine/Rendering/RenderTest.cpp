/*
 * Sets up an engine that draws into memory and builds the simple objects that rendering tests
 * need. The constructor installs the offscreen backend, the Add helpers create objects in the
 * running engine, and Pixel reads the backend's latest frame. A test has to run a frame between
 * changing the scene and reading it.
 */
#include "RenderTest.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Rendering/OffscreenBackend.h"

namespace RenderingTests {

RenderTest::RenderTest() {
    renderSystem().SetBackend(std::make_unique<Engine::OffscreenBackend>(kWidth, kHeight));
}

// Looked up on each call rather than stored, so it stays right after a test restarts the engine.
Engine::RenderSystem& RenderTest::renderSystem() { return engine().GetSubsystem<Engine::RenderSystem>(); }

Engine::Camera& RenderTest::AddCamera(const Engine::Vector3& position, const Engine::Vector3& euler, bool orthographic) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Main Camera");
    object.SetTag("MainCamera");
    object.transform().SetPosition(position);
    object.transform().SetEulerAngles(euler);
    auto& camera = object.AddComponent<Engine::Camera>();
    camera.SetOrthographic(orthographic);
    // Black makes an untouched pixel read as (0, 0, 0), which tests rely on to show that nothing
    // was drawn there.
    camera.SetBackgroundColor(Engine::Color::black);
    return camera;
}

Engine::Material& RenderTest::AddMaterial(const Engine::Color& color, Engine::MaterialShader shader) {
    auto& material = engine().CreateAsset<Engine::Material>("Test Material");
    material.SetColor(color);
    material.SetShader(shader);
    return material;
}

Engine::MeshRenderer& RenderTest::AddMesh(Engine::PrimitiveType mesh, const Engine::Vector3& position,
                                          Engine::Material* material, const Engine::Vector3& scale) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Mesh");
    object.transform().SetPosition(position);
    object.transform().SetLocalScale(scale);
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    renderer.SetMesh(mesh);
    // Set as the shared material, not as a copy, so a test can change the material later and see
    // it in the next frame.
    renderer.SetSharedMaterial(material);
    return renderer;
}

Engine::Color32 RenderTest::Pixel(int x, int y) {
    const Engine::Image2D& frame = renderSystem().backend()->frame();
    // The frame stores its top row first, so y is flipped: in a picture 120 wide and 160 high, (2,
    // 2) is at 157 * 120 + 2 = 18842. Keep x within the width, as at() only catches an index
    // outside the whole picture.
    return frame.pixels.at(static_cast<std::size_t>(frame.height - 1 - y) * frame.width + x);
}

Engine::Color32 RenderTest::PixelAfterFrame(int x, int y) {
    // Each call advances the engine by a frame; use Pixel for further reads of the same picture.
    Tick();
    return Pixel(x, y);
}

}  // namespace RenderingTests
