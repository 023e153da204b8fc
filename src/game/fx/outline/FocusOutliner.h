#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneNode.h"

namespace tide {

class EnemyLogic;
class OutlineBeh;

/// Outlines the enemy in focus, and draws a circle round it.
class FocusOutliner final : public Component {
public:
    static constexpr const char* SELECTOR_TEMPLATE = "EnemySelector";
    static constexpr float SELECTOR_SCALE = 2.5f;

    /// Whether the circle is drawn round an enemy now.
    [[nodiscard]] bool IsCircleShown() const {
        return _selectionCircleTrm && _selectionCircleTrm->IsActiveInHierarchy();
    }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnemyFocusChanged(Ref<EnemyLogic> enemy);
    void Encircle(SceneNode& model);

    Ref<OutlineBeh> _prevFocusOutline;
    Ref<SceneNode> _selectionCircleTrm;
};

} // namespace tide
