/*
 * Builds one overview picture out of many. Pictures are shrunk as they are added, so that just the
 * thumbnails stay in memory, and composing copies them into a grid whose cells take the size of
 * the first thumbnail. Composing changes nothing, so more pictures can be added afterwards.
 */
#include "App/ContactSheet.h"

#include <algorithm>
#include <stdexcept>

namespace App {
namespace {

constexpr int kGap = 12;
const Engine::Color32 kGround{18, 20, 28, 255};

}  // namespace

// Averages blocks of shrink_ by shrink_ pixels. Sides are divided as integers, so at shrink 4 a
// width of 1083 gives 270 and the last three columns are left out. A side shorter than the block
// still gives one pixel, averaged from the pixels that exist.
Engine::Image2D ContactSheet::Shrink(const Engine::Image2D& picture) const {
    Engine::Image2D small;
    small.width = std::max(picture.width / shrink_, 1);
    small.height = std::max(picture.height / shrink_, 1);
    small.pixels.resize(static_cast<std::size_t>(small.width) * small.height);
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            unsigned sum[4] = {0, 0, 0, 0};
            unsigned count = 0;
            for (int dy = 0; dy < shrink_ && y * shrink_ + dy < picture.height; ++dy) {
                for (int dx = 0; dx < shrink_ && x * shrink_ + dx < picture.width; ++dx) {
                    const Engine::Color32& p =
                        picture.pixels[static_cast<std::size_t>(y * shrink_ + dy) * picture.width + x * shrink_ + dx];
                    sum[0] += p.r;
                    sum[1] += p.g;
                    sum[2] += p.b;
                    sum[3] += p.a;
                    ++count;
                }
            }
            small.pixels[static_cast<std::size_t>(y) * small.width + x] =
                Engine::Color32(static_cast<std::uint8_t>(sum[0] / count), static_cast<std::uint8_t>(sum[1] / count),
                                static_cast<std::uint8_t>(sum[2] / count), static_cast<std::uint8_t>(sum[3] / count));
        }
    }
    return small;
}

void ContactSheet::Add(const Engine::Image2D& picture) {
    if (picture.width <= 0 || picture.height <= 0) throw std::invalid_argument("contact sheet: an empty picture");
    Engine::Image2D small = Shrink(picture);
    // Compose copies rows by the first thumbnail's size, so a different one would be read out of
    // its bounds.
    if (!thumbnails_.empty() && (small.width != thumbnails_.front().width || small.height != thumbnails_.front().height)) {
        throw std::invalid_argument("contact sheet: the pictures differ in size");
    }
    thumbnails_.push_back(std::move(small));
}

Engine::Image2D ContactSheet::Compose() const {
    Engine::Image2D sheet;
    if (thumbnails_.empty()) return sheet;
    const int width = thumbnails_.front().width;
    const int height = thumbnails_.front().height;
    // Fewer pictures than columns make a narrower sheet. The early return above keeps this from
    // being zero, which the next line divides by.
    const int columns = std::min(columns_, count());
    // Rounds up: 8 pictures in 6 columns give (8 + 5) / 6 = 2 rows.
    const int rows = (count() + columns - 1) / columns;
    sheet.width = kGap + columns * (width + kGap);
    sheet.height = kGap + rows * (height + kGap);
    sheet.pixels.assign(static_cast<std::size_t>(sheet.width) * sheet.height, kGround);
    for (int index = 0; index < count(); ++index) {
        // Index 7 in 6 columns is column 1 of row 1; with thumbnails 270 wide its left edge is 12
        // + 282 = 294.
        const int left = kGap + (index % columns) * (width + kGap);
        const int top = kGap + (index / columns) * (height + kGap);
        const Engine::Image2D& thumbnail = thumbnails_[index];
        for (int y = 0; y < height; ++y) {
            std::copy_n(thumbnail.pixels.begin() + static_cast<std::ptrdiff_t>(y) * width, width,
                        sheet.pixels.begin() + static_cast<std::ptrdiff_t>(top + y) * sheet.width + left);
        }
    }
    return sheet;
}

}  // namespace App
