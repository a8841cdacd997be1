#pragma once

namespace Engine {

// The vector pictures a Sprite can draw. Pictures other than the boxes keep
// their proportions and sit centred in the sprite's pixels.
enum class SpriteShape {
    Box,
    RoundedBox,
    Circle,
    Ring,
    Star,
    Arrow,
    Finger,
    FingerTap,
    Check,
    Cross,
    Play,
    Restart,
    Next,
    SoundOn,
    SoundOff,
    VibrationOn,
    VibrationOff,
    Gear,
    Hint,
    Coin,
    // A row of round dots across the width, each as tall as the picture, with
    // a gap of one dot between neighbours.
    Dots,
};

// What a sprite's picture looks like; sizes are in pixels of the picture.
struct SpriteRecipe {
    SpriteShape shape = SpriteShape::Box;
    int width = 64;
    int height = 64;
    float cornerRadius = 12;  // RoundedBox
    float thickness = 8;      // Ring, Arrow shaft, the strokes of the icons
    int points = 5;           // Star
    float innerRatio = 0.45f; // Star: inner radius over outer radius
    float rotation = 0;       // degrees counter-clockwise (Arrow points right at 0)
};

}  // namespace Engine
