/*
 * Turns requests for sprites and glyphs into regions, kept in one map by source, size and variant.
 * A glyph is rasterised at once, while a new sprite gets an empty region and waits in a queue
 * until `FetchSprites` fills it. Small pictures gain a gutter and go on shelves, rows that fill a
 * page from the top down; large ones without borders become posters. Either way the pixels are
 * queued as uploads for the caller to take. `Tidy` limits what piles up between frames.
 */
#include "engine/canvas/drawing/Atlas.h"

#include "engine/render/RenderTexture.h"
#include "engine/text/Font.h"

#include <algorithm>
#include <cmath>

namespace tide {

namespace {

// `WHITE_UV` points at the middle of this spot, 2 pixels in, so filtering there reads nothing but
// white.
constexpr int WHITE_SPOT_SIZE = 4;
/// Pixels around each picture, so that filtering never reaches its neighbours.
constexpr int GUTTER = 1;
// Shelf heights are multiples of this, so that pictures of nearly the same height can share a
// shelf.
constexpr int SHELF_STEP = 8;
constexpr float LARGEST_SPRITE_PIXELS = 1536;
// An area: a picture of 200 by 200 pixels just reaches it.
constexpr float SMALLEST_POSTER_PIXELS = 40'000;
/// Posters that are no longer shown are kept until all together pass this.
constexpr std::size_t POSTER_BUDGET_PIXELS = 6'000'000;
constexpr float LARGEST_GLYPH_PIXELS = 512;
/// Glyph sizes are told apart in these parts of a pixel.
constexpr float GLYPH_STEPS = 4;

std::uint32_t Channel(std::uint32_t pixel, int index) {
    return (pixel >> 8 * index) & 0xFF;
}

std::uint32_t Premultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = Channel(pixel, 3);
    if (alpha == 0xFF) {
        return pixel;
    }
    // Adding 127 rounds to the nearest: a channel of 200 at alpha 128 gives 25727 / 255, which is
    // 100.
    const auto scaled = [&](int index) { return (Channel(pixel, index) * alpha + 127) / 255 << 8 * index; };
    return scaled(0) | scaled(1) | scaled(2) | alpha << 24;
}

void TurnGrey(Picture& picture) {
    for (std::uint32_t& pixel : picture.GetPixels()) {
        // The weights add up to 256, so white stays at 255 after the shift.
        const std::uint32_t light =
            (77 * Channel(pixel, 0) + 150 * Channel(pixel, 1) + 29 * Channel(pixel, 2)) >> 8;
        pixel = (pixel & 0xFF000000) | light * 0x010101;
    }
}

/// Surrounds the picture with copies of its edge, and premultiplies it.
Picture WithGutter(const Picture& picture) {
    Picture padded(picture.GetWidth() + 2 * GUTTER, picture.GetHeight() + 2 * GUTTER);
    auto target = padded.GetPixels().begin();
    // Starts one row early and ends one row late; clamping makes those rows, and the outer
    // columns, repeat the edge. A picture of 40 by 20 becomes 42 by 22.
    for (int y = -GUTTER; y < picture.GetHeight() + GUTTER; ++y) {
        const auto row =
            picture.GetPixels().begin() + std::clamp(y, 0, picture.GetHeight() - 1) * picture.GetWidth();
        for (int x = -GUTTER; x < picture.GetWidth() + GUTTER; ++x) {
            *target++ = Premultiplied(row[std::clamp(x, 0, picture.GetWidth() - 1)]);
        }
    }
    return padded;
}

/// Glyphs fall between pixels, and need a clear rim to fade into.
GlyphPicture WithClearRim(const GlyphPicture& glyph) {
    const int width = glyph.picture.GetWidth();
    Picture rimmed(width + 2, glyph.picture.GetHeight());
    for (int y = 0; y < rimmed.GetHeight(); ++y) {
        std::copy_n(glyph.picture.GetPixels().begin() + y * width, width,
                    rimmed.GetPixels().begin() + y * rimmed.GetWidth() + 1);
    }
    // The offset moves left by the column that was added, so the glyph itself stays where it was.
    return {std::move(rimmed), glyph.offset - Vec2(1, 0)};
}

/// Pixels for each of the sprite's units.
float GetPictureScale(const Sprite& sprite, float pixelsPerUnit) {
    const Vec2 size = sprite.GetSize();
    // The longer side is capped: a sprite 2000 units wide gets at most 0.768 pixels per unit.
    return std::min(pixelsPerUnit, LARGEST_SPRITE_PIXELS / std::max(size.x, size.y));
}

std::optional<Color> FindPlainMiddle(const Sprite& sprite, const Picture& picture) {
    const SpriteBorder& border = sprite.GetBorder();
    const float scale = static_cast<float>(picture.GetWidth()) / sprite.GetSize().x;
    // All four bounds round inward, so that no pixel partly under a border is compared. A left
    // border of 12.5 pixels starts the middle at column 13.
    const int left = std::max(CeilToInt(border.left * scale), 0);
    const int top = std::max(CeilToInt(border.top * scale), 0);
    const int right = std::min(FloorToInt((sprite.GetSize().x - border.right) * scale), picture.GetWidth());
    const int bottom =
        std::min(FloorToInt((sprite.GetSize().y - border.bottom) * scale), picture.GetHeight());
    if (!sprite.HasBorder() || left >= right || top >= bottom) {
        return std::nullopt;
    }
    const auto row = [&](int y) {
        return picture.GetPixels().subspan(y * picture.GetWidth() + left, right - left);
    };
    for (int y = top; y < bottom; ++y) {
        if (std::ranges::count(row(y), row(top).front()) != right - left) {
            return std::nullopt;
        }
    }
    // Taken before premultiplying, as the painter multiplies the alpha in later.
    return picture.GetPixel(left, top);
}

} // namespace

std::size_t Atlas::KeyHash::operator()(const Key& key) const {
    constexpr std::size_t PRIME = 1'000'003;
    return ((key.source.slot * PRIME + key.character) * PRIME + key.size) * PRIME + key.variant;
}

int Atlas::GetPictureWidth(const Sprite& sprite, float pixelsPerUnit) {
    // This width is also part of the key, so scales that round to the same width share one
    // picture.
    return std::max(RoundToInt(sprite.GetSize().x * GetPictureScale(sprite, pixelsPerUnit)), 1);
}

const AtlasRegion& Atlas::GetSprite(const Sprite& sprite, float pixelsPerUnit, bool isGrey) {
    const Vec2 size = sprite.GetSize();
    const float scale = GetPictureScale(sprite, pixelsPerUnit);
    const int width = GetPictureWidth(sprite, pixelsPerUnit);
    const Key key{sprite.GetHandle(), 0, width, isGrey};
    // The empty region goes in at once, so a second request before the fetch finds it and queues
    // nothing.
    const auto [entry, isNew] = _regions.try_emplace(key);
    if (isNew) {
        // Sprites with borders stay on pages whatever their size, since `AddPoster` does not look
        // for a plain middle.
        const bool isPoster =
            size.x * size.y * scale * scale >= SMALLEST_POSTER_PIXELS && !sprite.HasBorder();
        _wanted.push_back({key, {&sprite, width}, isGrey, isPoster});
    } else if (entry->second.poster) {
        // Keeps the poster from being dropped by the next `Tidy`. A poster made by a fetch is
        // noted once it is asked for again.
        _postersSeen.push_back(entry->second.poster.get());
    }
    return entry->second;
}

bool Atlas::FetchSprites() {
    if (_wanted.empty()) {
        return false;
    }
    std::vector<Sprite::Order> orders(_wanted.size());
    std::ranges::transform(_wanted, orders.begin(), &WantedSprite::order);
    std::vector<Picture> pictures = Sprite::RasteriseAll(orders);
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        // Pictures come back in the order of the requests. Assigning to the entry in place also
        // fills the region that callers already refer to.
        _regions[_wanted[index].key] = AddSprite(_wanted[index], std::move(pictures[index]));
    }
    _wanted.clear();
    return true;
}

void Atlas::ForgetWantedPosters() {
    std::erase_if(_wanted, [this](const WantedSprite& wanted) {
        // The empty region must go along with the request, or a later `GetSprite` would find it
        // and never queue the sprite again.
        return wanted.isPoster && _regions.erase(wanted.key) > 0;
    });
}

AtlasRegion Atlas::AddSprite(const WantedSprite& wanted, Picture picture) {
    if (wanted.isGrey) {
        // Grey is worked out from the plain colours, before `Add` or `AddPoster` multiplies the
        // alpha in.
        TurnGrey(picture);
    }
    if (wanted.isPoster && !picture.IsEmpty()) {
        return AddPoster(std::move(picture));
    }
    AtlasRegion region = Add(picture);
    region.plainMiddle = FindPlainMiddle(*wanted.order.sprite, picture);
    return region;
}

const AtlasRegion& Atlas::GetGlyph(const Font& font, char32_t character, float sizePixels,
                                   float outlinePixels) {
    // A size of 13.3 pixels becomes 53 quarters, and the glyph is rasterised at 13.25, so that key
    // and picture agree.
    const int size = RoundToInt(std::clamp(sizePixels, 1.0f, LARGEST_GLYPH_PIXELS) * GLYPH_STEPS);
    const int outline = RoundToInt(outlinePixels * GLYPH_STEPS);
    const auto [entry, isNew] = _regions.try_emplace({font.GetHandle(), character, size, outline});
    if (isNew) {
        const GlyphPicture glyph = WithClearRim(font.Rasterise(
            character, static_cast<float>(size) / GLYPH_STEPS, static_cast<float>(outline) / GLYPH_STEPS));
        entry->second = Add(glyph.picture);
        entry->second.offset = glyph.offset;
    }
    return entry->second;
}

void Atlas::Tidy() {
    // Below the budget, posters stay even when unseen, so showing them again costs no rasterising.
    if (_posterPixels > POSTER_BUDGET_PIXELS) {
        DropUnseenPosters();
    }
    _postersSeen.clear();
    // The first call after a fresh start sets the limit, and later calls compare with it. If the
    // first frame took 3 pages, the limit is 4, and a fifth page empties the whole atlas, after
    // which the limit is measured anew.
    if (std::exchange(_isFresh, false)) {
        // All of this was needed for a single frame.
        _pageLimit = GetPageCount() + 1;
    } else if (GetPageCount() > _pageLimit) {
        *this = Atlas();
    }
}

AtlasRegion Atlas::Add(const Picture& picture) {
    const Vec2 size(picture.GetWidth(), picture.GetHeight());
    // The largest side allowed is 2024. With its gutter it takes 2026, rounds up to a shelf of
    // 2032, and still fits below the white spot on a page of 2040. The empty region returned
    // otherwise draws nothing.
    if (picture.IsEmpty() || std::max(size.x, size.y) > PAGE_SIZE - 2 * SHELF_STEP) {
        return {};
    }
    Picture padded = WithGutter(picture);
    Shelf& shelf = FindShelf(padded.GetWidth(), padded.GetHeight());
    const int x = std::exchange(shelf.usedWidth, shelf.usedWidth + padded.GetWidth());
    _uploads.push_back({shelf.page, x, shelf.y, std::move(padded)});
    // Skips the gutter, then goes down by the picture's height: with a shelf at 4, a picture 30
    // pixels high runs from 5 to 35.
    const Vec2 bottomLeft(x + GUTTER, shelf.y + GUTTER + picture.GetHeight());
    const float pageSize = PAGE_SIZE;
    return {
        .page = shelf.page, .uv = {bottomLeft / pageSize, Vec2(size.x, -size.y) / pageSize}, .size = size};
}

AtlasRegion Atlas::AddPoster(Picture picture) {
    const Vec2 size(picture.GetWidth(), picture.GetHeight());
    const auto poster = std::make_shared<RenderTexture>(picture.GetWidth(), picture.GetHeight());
    // Must be counted before the picture is moved into the upload.
    _posterPixels += picture.GetPixels().size();
    std::ranges::transform(picture.GetPixels(), picture.GetPixels().begin(), Premultiplied);
    // The upload shares ownership, so the texture outlives its region if that is dropped first.
    _uploads.push_back({.picture = std::move(picture), .poster = poster});
    return {.poster = poster, .uv = {{0, 1}, {1, -1}}, .size = size};
}

void Atlas::DropUnseenPosters() {
    std::erase_if(_regions, [this](const auto& entry) {
        const RenderTexture* poster = entry.second.poster.get();
        // Erasing the region as well makes the next request for this sprite queue it afresh.
        const bool isDropped = poster && std::ranges::count(_postersSeen, poster) == 0;
        _posterPixels -= isDropped ? poster->GetWidth() * poster->GetHeight() : 0;
        return isDropped;
    });
}

Atlas::Shelf& Atlas::FindShelf(int width, int height) {
    height = (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    const auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& candidate) {
        // A shelf may be up to half as high again as needed. A picture of 42 pixels rounds up to
        // 48 and accepts shelves from 48 to 72, which limits the waste above it.
        return candidate.height >= height && 2 * candidate.height <= 3 * height &&
               candidate.usedWidth + width <= PAGE_SIZE;
    });
    if (shelf != _shelves.end()) {
        return *shelf;
    }
    // New shelves go on the last page only. The constructor adds the first page, so there is one
    // to look at.
    if (_pageHeights.back() + height > PAGE_SIZE) {
        AddPage();
    }
    const int y = std::exchange(_pageHeights.back(), _pageHeights.back() + height);
    return _shelves.emplace_back(Shelf{GetPageCount() - 1, y, height});
}

void Atlas::AddPage() {
    // The page count is read before the new height is pushed, so it is the new page's index.
    // Shelves then start below the spot.
    _uploads.push_back({GetPageCount(), 0, 0, Picture(WHITE_SPOT_SIZE, WHITE_SPOT_SIZE, Color::White())});
    _pageHeights.push_back(WHITE_SPOT_SIZE);
}

} // namespace tide
