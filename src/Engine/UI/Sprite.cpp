/*
 * Keeps a sprite's authored values and turns them into pixels only when someone asks for the
 * picture. The setters and OnValidate do no drawing: they mark the picture stale, and the next
 * call to texture() passes the current values to RasterizeSprite and keeps the result. The
 * registrations at the end expose the shape names and the authored fields by name, while the
 * cached picture and its stale mark stay out of them.
 */
#include "Engine/UI/Sprite.h"

#include <exception>

#include "Engine/Platform/Log.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/SpriteRasterizer.h"

namespace Engine {

SpriteRecipe Sprite::recipe() const {
    // The values are matched to the members of SpriteRecipe by position, so this order must follow
    // the struct; swapping two of the same type, such as width and height, would still compile.
    return SpriteRecipe{shape_, width_, height_, cornerRadius_, thickness_, points_, innerRatio_, rotation_};
}

void Sprite::SetRecipe(const SpriteRecipe& recipe) {
    shape_ = recipe.shape;
    width_ = recipe.width;
    height_ = recipe.height;
    cornerRadius_ = recipe.cornerRadius;
    thickness_ = recipe.thickness;
    points_ = recipe.points;
    innerRatio_ = recipe.innerRatio;
    rotation_ = recipe.rotation;
    stale_ = true;
}

void Sprite::SetColor(const Color& color) {
    color_ = color;
    stale_ = true;
}

const Image2D& Sprite::texture() {
    if (!stale_) return texture_;
    // Cleared before drawing, so a recipe that fails is reported once and not again on each call
    // until a value changes.
    stale_ = false;
    // The assignments below replace the whole image with its version, so the next number is worked
    // out first: a picture at version 3 becomes version 4, whether drawing succeeds or fails.
    const std::uint32_t version = texture_.version + 1;
    try {
        texture_ = RasterizeSprite(recipe(), color_, outlineColor_, outlineWidth_);
    } catch (const std::exception& error) {
        Log::Error(std::string("Sprite: ") + error.what(), this);
        // A single magenta pixel stands in for the picture that could not be drawn.
        texture_ = Image2D{1, 1, {Color32(255, 0, 255, 255)}, 0};
    }
    texture_.version = version;
    return texture_;
}

}  // namespace Engine

ENGINE_REGISTER_TYPE(Engine::SpriteShape, "Engine.SpriteShape")
    .Value("Box", Engine::SpriteShape::Box)
    .Value("RoundedBox", Engine::SpriteShape::RoundedBox)
    .Value("Circle", Engine::SpriteShape::Circle)
    .Value("Ring", Engine::SpriteShape::Ring)
    .Value("Star", Engine::SpriteShape::Star)
    .Value("Arrow", Engine::SpriteShape::Arrow)
    .Value("Finger", Engine::SpriteShape::Finger)
    .Value("FingerTap", Engine::SpriteShape::FingerTap)
    .Value("Check", Engine::SpriteShape::Check)
    .Value("Cross", Engine::SpriteShape::Cross)
    .Value("Play", Engine::SpriteShape::Play)
    .Value("Restart", Engine::SpriteShape::Restart)
    .Value("Next", Engine::SpriteShape::Next)
    .Value("SoundOn", Engine::SpriteShape::SoundOn)
    .Value("SoundOff", Engine::SpriteShape::SoundOff)
    .Value("VibrationOn", Engine::SpriteShape::VibrationOn)
    .Value("VibrationOff", Engine::SpriteShape::VibrationOff)
    .Value("Gear", Engine::SpriteShape::Gear)
    .Value("Hint", Engine::SpriteShape::Hint)
    .Value("Coin", Engine::SpriteShape::Coin)
    .Value("Dots", Engine::SpriteShape::Dots);

ENGINE_REGISTER_TYPE(Engine::Sprite, "Engine.Sprite")
    .Base<Engine::Asset>()
    .Field("shape", &Engine::Sprite::shape_)
    .Field("width", &Engine::Sprite::width_)
    .Field("height", &Engine::Sprite::height_)
    .Field("color", &Engine::Sprite::color_)
    .Field("outlineColor", &Engine::Sprite::outlineColor_)
    .Field("outlineWidth", &Engine::Sprite::outlineWidth_)
    .Field("cornerRadius", &Engine::Sprite::cornerRadius_)
    .Field("thickness", &Engine::Sprite::thickness_)
    .Field("points", &Engine::Sprite::points_)
    .Field("innerRatio", &Engine::Sprite::innerRatio_)
    .Field("rotation", &Engine::Sprite::rotation_);
