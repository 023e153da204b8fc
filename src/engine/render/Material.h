#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace tide {

/// How a surface is drawn. All of them multiply the mesh's colours by "tintColor".
enum class Shader {
    Lit,      ///< Opaque, in sun and shadow; greyed by "_GrayscaleAmount".
    Outlined, ///< As `Lit`, inside a line of "outlineColor" that is "outlineWidth" units thick.
    Ghost,    ///< A see-through shape in the tint alone, as for a placement preview.
    Unlit,    ///< See-through and two-sided, with no shading: markers, zones, beams.
    Tiles,    ///< Grid lines over a flat mesh one unit square, as many cells as the "baseTexture" scale.
    Water,    ///< For a `Sea`; glints as brightly as "_LightIntensity".
};

/// The names of the properties that the shaders read.
namespace property {
inline constexpr std::string_view TINT_COLOR = "tintColor";
inline constexpr std::string_view GRAYSCALE_AMOUNT = "_GrayscaleAmount";
inline constexpr std::string_view OUTLINE_COLOR = "outlineColor";
inline constexpr std::string_view OUTLINE_WIDTH = "outlineWidth";
inline constexpr std::string_view BASE_TEXTURE = "baseTexture";
inline constexpr std::string_view LIGHT_INTENSITY = "_LightIntensity";
/// Non-zero on a sign, such as a mark over a thing: no shape of a figure behind it is drawn over it.
inline constexpr std::string_view IS_SIGN = "_IsSign";
} // namespace property

/// A shader and the values of its named properties. Meshes that share one material are drawn together.
class Material {
public:
    explicit Material(std::string name, Shader shader = Shader::Lit);

    /// The run's one material of that name, which `author` fills on first use.
    static std::shared_ptr<Material> Shared(std::string_view name, Shader shader,
                                            const std::function<void(Material&)>& author = {});
    /// "Default": plain `Lit`, worn by every mesh that is given no other.
    static std::shared_ptr<Material> GetDefault();

    /// An independent material with the same name and values.
    [[nodiscard]] std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    [[nodiscard]] const std::string& GetName() const { return _name; }
    [[nodiscard]] Shader GetShader() const { return _shader; }

    [[nodiscard]] float GetFloat(std::string_view name, float fallback = 0) const;
    [[nodiscard]] Color GetColor(std::string_view name, Color fallback = Color::White()) const;
    [[nodiscard]] Vec2 GetTextureScale(std::string_view name) const;
    Material& SetFloat(std::string_view name, float value);
    Material& SetColor(std::string_view name, Color value);
    Material& SetTextureScale(std::string_view name, Vec2 scale);

private:
    template <class T> T Read(std::string_view name, T fallback) const;

    std::string _name;
    Shader _shader;
    std::map<std::string, std::variant<float, Color, Vec2>, std::less<>> _properties;
};

} // namespace tide
