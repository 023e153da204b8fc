/*
 * Keeps named shader properties in one map of variants and hands out materials shared by name. The
 * typed getters go through `Read`, which falls back when a value is missing, and the setters
 * return the material so that calls can be chained. Holders of a shared material see each other's
 * changes; `Copy` gives one that can be altered alone.
 */
#include "engine/render/Material.h"

#include "engine/base/RunLocal.h"

namespace tide {

namespace {
RunLocal<std::map<std::string, std::shared_ptr<Material>, std::less<>>> sharedMaterials;
}

Material::Material(std::string name, Shader shader) : _name(std::move(name)), _shader(shader) {}

std::shared_ptr<Material> Material::Shared(std::string_view name, Shader shader,
                                           const std::function<void(Material&)>& author) {
    // A known name returns the existing material, and the shader and author passed this time are
    // ignored.
    if (const auto found = sharedMaterials->find(name); found != sharedMaterials->end()) {
        return found->second;
    }
    auto material = std::make_shared<Material>(std::string(name), shader);
    if (author) {
        author(*material);
    }
    sharedMaterials->emplace(name, material);
    return material;
}

std::shared_ptr<Material> Material::GetDefault() {
    return Shared("Default", Shader::Lit);
}

template <class T> T Material::Read(std::string_view name, T fallback) const {
    const auto found = _properties.find(name);
    // A value stored as another type also gives the fallback: `GetFloat` on a name set by
    // `SetColor` does not convert.
    const T* value = found == _properties.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

float Material::GetFloat(std::string_view name, float fallback) const {
    return Read(name, fallback);
}

Color Material::GetColor(std::string_view name, Color fallback) const {
    return Read(name, fallback);
}

Vec2 Material::GetTextureScale(std::string_view name) const {
    return Read(name, Vec2(1));
}

Material& Material::SetFloat(std::string_view name, float value) {
    // Replaces whatever the name held, even a value of another type.
    _properties[std::string(name)] = value;
    return *this;
}

Material& Material::SetColor(std::string_view name, Color value) {
    _properties[std::string(name)] = value;
    return *this;
}

Material& Material::SetTextureScale(std::string_view name, Vec2 scale) {
    _properties[std::string(name)] = scale;
    return *this;
}

} // namespace tide
