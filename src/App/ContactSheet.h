#pragma once

#include <vector>

#include "Engine/Rendering/Image2D.h"

namespace App {

// Pictures of equal size shrunk and laid out row by row in one picture,
// left to right, top to bottom, on a dark ground with gaps between them.
class ContactSheet {
public:
    // `shrink`: each side of a picture is divided by it (averaging the pixels).
    ContactSheet(int columns, int shrink) : columns_(columns), shrink_(shrink) {}

    // Copies a shrunk `picture`; every picture must have the first one's size.
    void Add(const Engine::Image2D& picture);
    int count() const { return static_cast<int>(thumbnails_.size()); }
    // The sheet of every picture added; empty when none was.
    Engine::Image2D Compose() const;

private:
    Engine::Image2D Shrink(const Engine::Image2D& picture) const;

    int columns_;
    int shrink_;
    std::vector<Engine::Image2D> thumbnails_;
};

}  // namespace App
