#pragma once

#include "engine/scene/Component.h"

namespace tide {

class Toggle;

/// The cheats. Each of the first four switches is on while the game plays by its rules.
class StrangeSettings final : public Component {
public:
    Link<Toggle> toggleStatus{this, "toggleStatus"};
    Link<Toggle> toggleDamage{this, "toggleDamage"};
    Link<Toggle> toggleAds{this, "toggleAds"};
    Link<Toggle> toggleRes{this, "toggleRes"};
    Link<Toggle> toggleStatsInfo{this, "toggleStatsInfo"};

private:
    void OnStart() override;
};

} // namespace tide
