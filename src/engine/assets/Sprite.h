#pragma once

#include "engine/assets/Assets.h"
#include "engine/assets/Picture.h"
#include "engine/base/Math.h"

#include <future>
#include <optional>

namespace tide {

/// The edges of a sprite that keep their size when it is stretched, in the sprite's own units.
struct SpriteBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// A flat drawing kept as SVG, so that it can be turned into pixels at whatever size it is shown.
///
/// Its size in canvas units is the root element's `width` and `height`, or else its `viewBox`. A root
/// attribute `data-slice="24"`, or `data-slice="left top right bottom"`, gives it nine-slice borders.
/// Shapes, paths, strokes, gradients, opacity and transforms are drawn; text, `use`, clips and filters are
/// not.
class Sprite final : public Asset {
public:
    static constexpr std::string_view LABEL = "Icon";

    /// Throws when the text is no SVG or states no size.
    explicit Sprite(std::string svg);

    static void Register(std::string name, std::string svg);
    /// Registers every SVG file below `folder` by its stem. The files are read on first use.
    static void RegisterFolder(const std::filesystem::path& folder);
    /// Null, with a logged error, when there is none.
    static Sprite* Get(std::string_view name) { return Assets::Get<Sprite>(name); }

    [[nodiscard]] Vec2 GetSize() const { return _size; }
    [[nodiscard]] const SpriteBorder& GetBorder() const { return _border; }
    [[nodiscard]] bool HasBorder() const { return _border != SpriteBorder{}; }

    /// The drawing `width` pixels wide. Empty, with a logged error, when it is faulty.
    [[nodiscard]] Picture Rasterise(int width) const;
    /// Begins to rasterise the drawing on a thread of its own, for the first `RasteriseAll` that asks for it.
    /// That one takes it if it asks for this width, and drops it otherwise.
    void Prefetch(int width);

    struct Order {
        const Sprite* sprite;
        int width;
    };
    /// As `Rasterise`, but side by side on all the cores.
    static std::vector<Picture> RasteriseAll(std::span<const Order> orders);

private:
    struct Prefetched {
        int width;
        std::future<Picture> picture;
    };

    /// Empty when none was prefetched at that width, or when that went wrong.
    [[nodiscard]] std::optional<Picture> TakePrefetched(int width) const;

    std::string _svg;
    Vec2 _size;
    SpriteBorder _border;
    /// Taking the picture changes nothing that the sprite shows.
    mutable std::optional<Prefetched> _prefetched;
};

} // namespace tide
