/*
 * Moves pixels between SDL surfaces and a plain array of packed colours. Both loaders hand their
 * surface to FromSurface, which converts it to one format, copies it and throws SDL's message for
 * a null one. Saving goes the other way by wrapping the array in a surface, without a copy.
 */
#include "engine/assets/Picture.h"

#include "engine/base/Log.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace tide {

namespace {

constexpr int BYTES_PER_PIXEL = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Takes ownership of what a loader returned.
Picture FromSurface(SDL_Surface* loaded) {
    const Surface source(loaded, SDL_FreeSurface);
    // A failed load skips the conversion and meets the same check as a failed conversion, so SDL's
    // error text covers both.
    const Surface rgba(source ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba) {
        throw std::runtime_error(SDL_GetError());
    }
    Picture picture(rgba->w, rgba->h);
    // Rows are copied singly because a surface may pad them: `pitch` counts bytes and can exceed
    // four times the width, while the picture has no gaps.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(picture.GetPixels().data() + y * rgba->w,
                    static_cast<const std::byte*>(rgba->pixels) + y * rgba->pitch, rgba->w * BYTES_PER_PIXEL);
    }
    return picture;
}

} // namespace

// Negative sizes become 0. The product is taken as `size_t`, so a large picture does not overflow
// an int.
Picture::Picture(int width, int height, Color fill)
    : _width(std::max(width, 0)), _height(std::max(height, 0)),
      _pixels(static_cast<std::size_t>(_width) * _height, fill.Pack()) {}

Picture Picture::FromSvg(std::string_view svg, int width) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
    return FromSurface(stream ? IMG_LoadSizedSVG_RW(stream.get(), width, 0) : nullptr);
}

Picture Picture::LoadPng(const std::filesystem::path& file) {
    return FromSurface(IMG_Load(file.c_str()));
}

bool Picture::SavePng(const std::filesystem::path& file) const {
    // The surface borrows the pixels and must not outlive this call. The cast only satisfies SDL's
    // signature, as saving just reads them.
    const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(_pixels.data()), _width,
                                                          _height, 8 * BYTES_PER_PIXEL,
                                                          _width * BYTES_PER_PIXEL, SDL_PIXELFORMAT_RGBA32),
                       SDL_FreeSurface);
    if (!view || IMG_SavePNG(view.get(), file.c_str()) != 0) {
        Log::Error("Cannot write the picture {}: {}", file.string(), SDL_GetError());
        return false;
    }
    return true;
}

Color Picture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        throw std::out_of_range("The pixel lies outside the picture");
    }
    const std::uint32_t pixel = _pixels[static_cast<std::size_t>(y) * _width + x];
    // Red sits in the lowest byte, so 0xFF0000FF gives red 1, green 0, blue 0 and alpha 1.
    const auto channel = [pixel](int shift) { return static_cast<float>((pixel >> shift) & 0xFF) / 255; };
    return {channel(0), channel(8), channel(16), channel(24)};
}

void Picture::FlipVertically() {
    const auto row = [this](int y) { return _pixels.begin() + static_cast<std::ptrdiff_t>(y) * _width; };
    // Stops at the middle: of 5 rows, 0 swaps with 4 and 1 with 3, and row 2 stays.
    for (int y = 0; y < _height / 2; ++y) {
        std::swap_ranges(row(y), row(y + 1), row(_height - 1 - y));
    }
}

} // namespace tide
