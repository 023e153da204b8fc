#pragma once

#include "engine/base/Color.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace tide {

/// Pixels in main memory: four bytes each with red lowest and straight alpha, in rows from the top down.
class Picture {
public:
    Picture() = default;
    Picture(int width, int height, Color fill = Color::Clear());

    /// Draws the SVG `width` pixels wide, or at its own size for 0. Throws when it cannot.
    static Picture FromSvg(std::string_view svg, int width = 0);
    /// Throws when the file cannot be read.
    static Picture LoadPng(const std::filesystem::path& file);
    /// False, with a logged error, when the file cannot be written.
    bool SavePng(const std::filesystem::path& file) const;

    [[nodiscard]] int GetWidth() const { return _width; }
    [[nodiscard]] int GetHeight() const { return _height; }
    [[nodiscard]] bool IsEmpty() const { return _pixels.empty(); }

    [[nodiscard]] std::span<std::uint32_t> GetPixels() { return _pixels; }
    [[nodiscard]] std::span<const std::uint32_t> GetPixels() const { return _pixels; }
    /// `y` counts from the top. Throws outside the picture.
    [[nodiscard]] Color GetPixel(int x, int y) const;

    /// For pixels that were read from the bottom up.
    void FlipVertically();

private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint32_t> _pixels;
};

} // namespace tide
