#pragma once

#include "engine/assets/Assets.h"
#include "engine/assets/Picture.h"
#include "engine/base/Math.h"

#include <unordered_map>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace tide {

/// One character in white pixels.
struct GlyphPicture {
    Picture picture;
    Vec2 offset; ///< Pixels from the pen on the baseline to the picture's bottom left corner.
};

/// A typeface. Its measures are fractions of the font size, so a text is laid out alike on every screen.
class Font final : public Asset {
public:
    static constexpr std::string_view BOLD = "Quicksand-Bold";
    static constexpr std::string_view MEDIUM = "Quicksand-Medium";
    static constexpr std::string_view REGULAR = "Quicksand-Regular";

    /// Throws when the file is no font.
    explicit Font(const std::filesystem::path& file);
    ~Font() override;

    /// Registers the three fonts above, from the assets' "fonts" folder or else from the system's.
    static void RegisterStandard();
    /// Null, with a logged error, when there is none.
    static Font* Get(std::string_view name) { return Assets::Get<Font>(name); }
    /// The font of a text that has been given none. Its absence is logged once.
    static Font* GetDefault();

    [[nodiscard]] float GetAscent() const { return _ascent; }
    [[nodiscard]] float GetDescent() const { return _descent; }
    [[nodiscard]] float GetAdvance(char32_t character) const;

    /// The character at a font size in pixels, thickened on every side by `outlinePixels`.
    [[nodiscard]] GlyphPicture Rasterise(char32_t character, float sizePixels, float outlinePixels = 0) const;

private:
    [[nodiscard]] unsigned FindGlyph(char32_t character) const;

    FT_LibraryRec_* _library = nullptr;
    FT_FaceRec_* _face = nullptr;
    float _ascent = 0;
    float _descent = 0;
    mutable std::unordered_map<char32_t, float> _advances;
};

} // namespace tide
