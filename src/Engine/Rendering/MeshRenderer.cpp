/*
 * Adds one primitive mesh to the batch per call, placed by the transform's current matrix, with
 * its surface taken from the drawn material.
 */
#include "Engine/Rendering/MeshRenderer.h"

#include "Engine/Core/Transform.h"
#include "Engine/Rendering/SceneBatch.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Engine {

void MeshRenderer::AppendTo(SceneBatch& batch) {
    batch.AddMesh(PrimitiveMeshes::Get(mesh_), transform().localToWorldMatrix(), Surface::Of(drawnMaterial()));
}

}  // namespace Engine

ENGINE_REGISTER_TYPE(Engine::MeshRenderer, "Engine.MeshRenderer")
    .Base<Engine::Renderer>()
    .Field("mesh", &Engine::MeshRenderer::mesh_);
