#pragma once

#include <string>

namespace tide {

/// Something that the HUD names while the hero deals with it. Whatever implements it is a component.
class IObjectWithName {
public:
    virtual ~IObjectWithName() = default;
    /// In the player's language.
    [[nodiscard]] virtual std::string GetObjectName() const = 0;
    [[nodiscard]] virtual bool HasName() const = 0;
};

/// Something whose hit points the HUD shows under its name.
class IObjectWithHP {
public:
    virtual ~IObjectWithHP() = default;
    [[nodiscard]] virtual int GetMaxHP() const = 0;
    [[nodiscard]] virtual int GetCurrentHP() const = 0;
    [[nodiscard]] virtual bool IsEnemy() const = 0;
};

} // namespace tide
