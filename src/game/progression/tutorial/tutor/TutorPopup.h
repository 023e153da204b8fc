#pragma once

#include "game/data/models/ModelsFwd.h"
#include "game/data/models/story/StoryEnums.h"
#include "game/ui/WinBase.h"

#include <memory>

namespace tide {

class BaseItem;
class Canvas;
class ConstructionTooltipManager;
class GUIManager;
class RectTransform;
class TutorStep;

/// The bubble of a tutor step that has no tutorial of its own. Closing it ends all hints. Its set-up is a
/// shared `TutorStep`, or a bare `TutorialStepModel`, which ends nothing.
class TutorPopup final : public WinBase {
public:
    Link<RectTransform> bgTransform{this, "bgTransform"};
    float padding = 50; ///< To the target, and to the canvas's edge.
    float minHeight = 200;
    float textVerticalBorder = 60;
    Vec2 textPos{};

    bool ShowWindow(const Value& setup) override;

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnDisable() override;

    void SetData(const models::TutorialStepModel& model);
    void SetSize(const models::TutorialStepModel& model);
    [[nodiscard]] Vec2 ChoosePosition(const models::TutorialStepModel& model) const;
    [[nodiscard]] Vec2 GetPositionByDirection(const RectTransform& target, PopupDirection direction) const;
    void SetPosition(Vec2 position);

    std::shared_ptr<TutorStep> _currStep;
    Ref<Canvas> _canvas;
    Ref<GUIManager> _guiManager;
    Ref<BaseItem> _baseItem;
    Ref<ConstructionTooltipManager> _constructionTooltipManager;
};

} // namespace tide
