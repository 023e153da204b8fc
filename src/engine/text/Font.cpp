/*
 * Loads typefaces through FreeType, measures their characters and turns them into white pictures.
 * Measures are divided by the units per em and so hold for every size, while Rasterise works at
 * one size in pixels. Both find their glyph through FindGlyph, which puts a question mark in place
 * of a missing character.
 */
#include "engine/text/Font.h"

#include "engine/base/RunLocal.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <stdexcept>

namespace tide {

namespace {

constexpr std::string_view SYSTEM_FONTS = "/usr/share/fonts/truetype/quicksand";
constexpr char32_t STAND_IN = U'?';
// FreeType counts sizes and stroke radii in 64ths, so 12.5 pixels are passed as 800.
constexpr float SUBPIXELS = 64;

// Keeps the result of the lookup, null included, so the font is not looked up for each text.
struct DefaultFont {
    Ref<Font> font = Font::Get(Font::BOLD);
};
RunLocal<DefaultFont> defaultFont;

// The system path is returned unchecked. If that file is missing too, the constructor of Font
// throws.
std::filesystem::path LocateFont(std::string_view name) {
    const std::string fileName = std::string(name) + ".ttf";
    const std::filesystem::path shipped = Assets::GetFolder() / "fonts" / fileName;
    return std::filesystem::exists(shipped) ? shipped : std::filesystem::path(SYSTEM_FONTS) / fileName;
}

void Thicken(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) {
        return;
    }
    FT_Stroker_Set(stroker, RoundToInt(pixels * SUBPIXELS), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // On success the stroked glyph replaces the old one, which FreeType frees.
    FT_Glyph_Stroke(&glyph, stroker, true);
    FT_Stroker_Done(stroker);
}

GlyphPicture ToPicture(const FT_BitmapGlyphRec& glyph) {
    const int width = static_cast<int>(glyph.bitmap.width);
    const int height = static_cast<int>(glyph.bitmap.rows);
    // `top` counts up from the baseline to the first row, so the height is taken off to reach the
    // bottom: a top of 20 and a height of 26 give -6.
    GlyphPicture result{Picture(width, height), Vec2(glyph.left, glyph.top - height)};
    auto pixel = result.picture.GetPixels().begin();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rows lie `pitch` bytes apart, which may be more than the width.
            const std::uint32_t coverage = glyph.bitmap.buffer[y * glyph.bitmap.pitch + x];
            *pixel++ = coverage << 24 | 0xFFFFFF;
        }
    }
    return result;
}

} // namespace

Font::Font(const std::filesystem::path& file) {
    if (FT_Init_FreeType(&_library) != 0 || FT_New_Face(_library, file.c_str(), 0, &_face) != 0 ||
        !FT_IS_SCALABLE(_face)) {
        // The destructor does not run when the constructor throws, so the library is released
        // here, and an opened face with it.
        FT_Done_FreeType(_library);
        throw std::runtime_error("cannot read the font file " + file.string());
    }
    _ascent = static_cast<float>(_face->ascender) / _face->units_per_EM;
    // FreeType gives the depth below the baseline as a negative number: -250 of 1000 units becomes
    // 0.25.
    _descent = static_cast<float>(-_face->descender) / _face->units_per_EM;
}

Font::~Font() {
    FT_Done_FreeType(_library);
}

void Font::RegisterStandard() {
    for (const std::string_view name : {BOLD, MEDIUM, REGULAR}) {
        Assets::Register(std::string(name), [name] { return std::make_unique<Font>(LocateFont(name)); });
    }
}

Font* Font::GetDefault() {
    return defaultFont->font.Get();
}

float Font::GetAdvance(char32_t character) const {
    // One lookup either finds the cached advance or makes room for it. If FreeType fails, an
    // advance of 0 is cached.
    const auto [entry, isNew] = _advances.try_emplace(character);
    if (isNew) {
        FT_Fixed advance = 0;
        FT_Get_Advance(_face, FindGlyph(character), FT_LOAD_NO_SCALE, &advance);
        entry->second = static_cast<float>(advance) / _face->units_per_EM;
    }
    return entry->second;
}

GlyphPicture Font::Rasterise(char32_t character, float sizePixels, float outlinePixels) const {
    FT_Glyph glyph = nullptr;
    // With no resolution given FreeType assumes 72 dots per inch, where a point is a pixel.
    // Embedded bitmaps are refused because the stroker needs an outline.
    if (FT_Set_Char_Size(_face, 0, RoundToInt(sizePixels * SUBPIXELS), 0, 0) != 0 ||
        FT_Load_Glyph(_face, FindGlyph(character), FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0 ||
        FT_Get_Glyph(_face->glyph, &glyph) != 0) {
        return {};
    }
    if (outlinePixels > 0) {
        Thicken(_library, glyph, outlinePixels);
    }
    GlyphPicture result;
    // On success the bitmap takes the place of the outline in `glyph`. On failure the outline
    // remains, so the release below is right for both.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        result = ToPicture(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return result;
}

unsigned Font::FindGlyph(char32_t character) const {
    // Index 0 is the font's own sign for a missing glyph, and is returned only when the question
    // mark is missing too.
    const unsigned glyph = FT_Get_Char_Index(_face, character);
    return glyph != 0 ? glyph : FT_Get_Char_Index(_face, STAND_IN);
}

} // namespace tide
