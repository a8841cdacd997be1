#pragma once

#include "Engine/Core/Asset.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Reflection/Reflect.h"
#include "Engine/Rendering/Image2D.h"
#include "Engine/UI/SpriteShape.h"

namespace Engine {

// A picture for UI images, drawn from a small vector recipe (a shape, its
// size in pixels, colours) when first used and again after its authored
// values change (OnValidate). Usually white, so that the image's colour tints it.
class Sprite : public Asset {
public:
    SpriteRecipe recipe() const;
    void SetRecipe(const SpriteRecipe& recipe);
    const Color& color() const { return color_; }
    void SetColor(const Color& color);

    // The picture, made on first use.
    const Image2D& texture();
    // The picture's size in pixels.
    Vector2 size() const { return Vector2(static_cast<float>(width_), static_cast<float>(height_)); }

    void OnValidate() override { stale_ = true; }

private:
    ENGINE_REFLECT(Sprite)

    SpriteShape shape_ = SpriteShape::Box;
    int width_ = 64;
    int height_ = 64;
    Color color_ = Color::white;
    Color outlineColor_ = Color::clear;
    float outlineWidth_ = 0;
    float cornerRadius_ = 12;
    float thickness_ = 8;
    int points_ = 5;
    float innerRatio_ = 0.45f;
    float rotation_ = 0;

    Image2D texture_;
    bool stale_ = true;
};

}  // namespace Engine
