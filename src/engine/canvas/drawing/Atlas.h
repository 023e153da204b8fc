#pragma once

#include "engine/assets/Sprite.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace tide {

class Font;
class RenderTexture;

/// Where a picture lies in the atlas.
struct AtlasRegion {
    int page = 0;
    /// In place of a page, for a large picture.
    std::shared_ptr<RenderTexture> poster;
    Rect uv;     ///< From the picture's bottom left corner. Pages run downward, so the height is negative.
    Vec2 size;   ///< In pixels; zero when there is nothing to draw.
    Vec2 offset; ///< For a glyph: pixels from the pen to the bottom left corner.
    /// For a sprite with borders: the colour within them, if that is all one.
    std::optional<Color> plainMiddle;
};

/// Pixels, with their alpha multiplied in, that are still to be copied into a page.
struct AtlasUpload {
    int page = 0;
    int x = 0;
    int y = 0;
    Picture picture;
    std::shared_ptr<RenderTexture> poster; ///< When set, the picture fills this and no page.
};

/// Packs sprites and glyphs, at the sizes in which they are shown, into a few large pages. A large picture
/// becomes a poster, a texture of its own, so that it does not crowd the small ones out.
class Atlas {
public:
    /// Like the posters' sizes, no power of two: a software driver compiles a shader again for each kind of
    /// texture that it samples.
    static constexpr int PAGE_SIZE = 2040;
    /// A white spot at the same place on every page, for plain shapes.
    static constexpr Vec2 WHITE_UV{2.0f / PAGE_SIZE, 2.0f / PAGE_SIZE};

    Atlas() { AddPage(); }

    // Regions stay valid until the next `Tidy`.

    /// Empty, the first time, until `FetchSprites` is called.
    const AtlasRegion& GetSprite(const Sprite& sprite, float pixelsPerUnit, bool isGrey);
    /// The width in pixels of the picture that `GetSprite` rasterises.
    static int GetPictureWidth(const Sprite& sprite, float pixelsPerUnit);
    const AtlasRegion& GetGlyph(const Font& font, char32_t character, float sizePixels, float outlinePixels);

    /// Rasterises together the sprites that were asked for in vain. False if there were none.
    bool FetchSprites();
    /// Withdraws the requests for posters, once they turn out to be hidden. Small sprites are fetched all the
    /// same: what is laid out behind a loading screen is about to be shown.
    void ForgetWantedPosters();

    /// Starts afresh if sizes that are no longer shown may have piled up. Call it between frames.
    void Tidy();

    [[nodiscard]] int GetPageCount() const { return static_cast<int>(_pageHeights.size()); }
    [[nodiscard]] std::vector<AtlasUpload> TakeUploads() { return std::exchange(_uploads, {}); }

private:
    struct Key {
        ObjectHandle source;
        char32_t character = 0;
        int size = 0;
        int variant = 0;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct WantedSprite {
        Key key;
        Sprite::Order order;
        bool isGrey;
        bool isPoster;
    };
    /// A row of pictures of about one height.
    struct Shelf {
        int page = 0;
        int y = 0;
        int height = 0;
        int usedWidth = 0;
    };

    AtlasRegion AddSprite(const WantedSprite& wanted, Picture picture);
    AtlasRegion Add(const Picture& picture);
    AtlasRegion AddPoster(Picture picture);
    void DropUnseenPosters();
    Shelf& FindShelf(int width, int height);
    void AddPage();

    std::unordered_map<Key, AtlasRegion, KeyHash> _regions;
    std::vector<WantedSprite> _wanted;
    std::vector<Shelf> _shelves;
    std::vector<int> _pageHeights; ///< Taken by shelves.
    std::vector<AtlasUpload> _uploads;
    std::vector<const RenderTexture*> _postersSeen; ///< Since the last `Tidy`.
    std::size_t _posterPixels = 0;
    int _pageLimit = 1;
    bool _isFresh = true;
};

} // namespace tide
