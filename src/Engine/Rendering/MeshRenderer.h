#pragma once

#include "Engine/Rendering/PrimitiveMesh.h"
#include "Engine/Rendering/Renderer.h"

namespace Engine {

// Draws a primitive mesh at its transform with its material.
class MeshRenderer : public Renderer {
public:
    PrimitiveType mesh() const { return mesh_; }
    void SetMesh(PrimitiveType mesh) { mesh_ = mesh; }

    void AppendTo(SceneBatch& batch) override;

private:
    ENGINE_REFLECT(MeshRenderer)

    PrimitiveType mesh_ = PrimitiveType::Cube;
};

}  // namespace Engine
