#pragma once

#include <string>

#include "Engine/Reflection/Reflect.h"
#include "Engine/Rendering/Painter.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

// A UI text element: a string in the UI font, laid out inside the
// rectangle and wrapped at its width. The font size is in canvas units (it
// scales with the canvas).
class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string_view text);
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    TextAlignment alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }

    void Draw(Painter& painter, float alpha, UIMesh& mesh) override;

private:
    ENGINE_REFLECT(Text)

    std::string text_;
    float fontSize_ = 14;
    TextAlignment alignment_ = TextAlignment::UpperLeft;
};

}  // namespace Engine
