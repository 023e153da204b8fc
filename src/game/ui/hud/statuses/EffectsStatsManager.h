#pragma once

#include "engine/scene/Component.h"

namespace tide {

class HeroStatsBeh;
class Image;

/// Shows the background of the `HeroStatsBeh` on its node for as long as the panel shows any status.
class EffectsStatsManager final : public Component {
public:
    Link<Image> bg{this, "bg"};

    [[nodiscard]] bool HasActiveEffects() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStatChanged();

    Ref<HeroStatsBeh> _heroStats;
};

} // namespace tide
