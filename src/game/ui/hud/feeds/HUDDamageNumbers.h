#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

#include <vector>

namespace tide {

class CanvasGroup;
class DamageHandler;
class Template;

/// Shows a number over whatever takes damage.
class HUDDamageNumbers final : public Component {
public:
    static constexpr float NUMBERS_LIFETIME = 2; ///< Seconds.

    Link<Template> numberTemplate{this, "numberTemplate"};
    Color playerDamageColor;
    Color enemyDamageColor;
    Color constructionDamageColor;

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnDamaged(DamageHandler& target, int damage);
    SceneNode& TakeNumber();
    [[nodiscard]] Color GetColorFor(const DamageHandler& target) const;

    std::vector<Ref<SceneNode>> _savedNumbers; ///< Idle ones.
};

/// Makes a damage number pop, rise and fade each time that it is shown.
class DamageNumberMotion final : public Component {
public:
    /// Its node is what moves.
    Link<CanvasGroup> body{this, "body"};

private:
    void OnEnable() override;
    void Show(float progress);
};

} // namespace tide
