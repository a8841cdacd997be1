#pragma once

#include <string>
#include <vector>

#include "Engine/Rendering/Painter.h"

namespace UITests {

// A painter that keeps what it was asked to draw, in order.
class RecordingPainter final : public Engine::Painter {
public:
    struct Shape {
        std::vector<Engine::PaintVertex> vertices;
        std::vector<int> indices;
        const Engine::Image2D* image = nullptr;
        // The area covered by the triangles, in square pixels.
        float Area() const;
    };
    struct TextCall {
        std::string text;
        Engine::Rect rect;
        float fontSize = 0;
        Engine::TextAlignment alignment = Engine::TextAlignment::UpperLeft;
        Engine::Color color;
    };
    // One entry per call: a shape or a text.
    struct Call {
        bool isText = false;
        Shape shape;
        TextCall text;
    };

    RecordingPainter(int width = 1080, int height = 1920) : width_(width), height_(height) {}

    int width() const override { return width_; }
    int height() const override { return height_; }
    void FillTriangles(std::span<const Engine::PaintVertex> vertices, std::span<const int> indices,
                       const Engine::Image2D* image) override;
    void DrawText(std::string_view text, const Engine::Rect& rect, float fontSize, Engine::TextAlignment alignment,
                  const Engine::Color& color) override;
    Engine::Vector2 MeasureText(std::string_view text, float fontSize) override;

    std::vector<Call> calls;

private:
    int width_;
    int height_;
};

}  // namespace UITests
