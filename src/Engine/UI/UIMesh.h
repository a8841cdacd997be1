#pragma once

#include <vector>

#include "Engine/Rendering/Painter.h"

namespace Engine {

// Reusable vertex and index lists in which graphics build their triangles
// before handing them to the painter; kept by the canvas so that drawing a
// frame allocates nothing once they have grown.
struct UIMesh {
    std::vector<PaintVertex> vertices;
    std::vector<int> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    int AddVertex(const PaintVertex& vertex) {
        vertices.push_back(vertex);
        return static_cast<int>(vertices.size()) - 1;
    }
    void AddTriangle(int a, int b, int c) {
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
    }
};

}  // namespace Engine
