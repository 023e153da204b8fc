#pragma once

#include "engine/scene/Component.h"

namespace tide {

class GameConstruction;
class ILocalizationManager;
class RectTransform;
class Text;

/// A gauge of a workstation's grades: one bar up to its present grade and a longer one up to the next, each
/// with the number of crafts that the grade can queue. The bars start at the gauge's left edge.
class ConstructionUpgradeProgressByLevels final : public Component {
public:
    Link<RectTransform> currentBar{this, "currentBar"};
    Link<RectTransform> nextBar{this, "nextBar"};
    Link<Text> currentText{this, "currentText"};
    Link<Text> nextText{this, "nextText"};

    void SetProgress(const GameConstruction& construction);

private:
    void Construct(Container& container) override;
    void OnCreate() override;

    Ref<ILocalizationManager> _localizer;
    Vec2 _fullSize;
};

} // namespace tide
