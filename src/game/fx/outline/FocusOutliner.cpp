/*
 * Keeps at most one enemy highlighted: each change of focus first clears the old outline and hides
 * the circle, and only then dresses the new enemy. The circle is made on first need and moved from
 * model to model.
 */
#include "game/fx/outline/FocusOutliner.h"

#include "engine/scene/Template.h"
#include "game/core/events/BattleEvents.h"
#include "game/fx/outline/OutlineBeh.h"
#include "game/sea/enemies/EnemyLogic.h"

namespace tide {

void FocusOutliner::OnCreate() {
    GlobalEvents::Battle().EnemyFocusChanged.Add({this, &FocusOutliner::OnEnemyFocusChanged});
}

void FocusOutliner::OnDestroy() {
    // The circle hangs under an enemy's model and not under this node, so it has to be destroyed
    // by hand.
    if (_selectionCircleTrm) {
        _selectionCircleTrm->Destroy();
    }
}

void FocusOutliner::OnEnemyFocusChanged(Ref<EnemyLogic> enemy) {
    if (_prevFocusOutline) {
        _prevFocusOutline->SetEnabled(false);
    }
    if (_selectionCircleTrm) {
        _selectionCircleTrm->SetActive(false);
    }
    // Empty when the focus is lost. An enemy without an outline component gets no circle either.
    _prevFocusOutline = enemy ? enemy->GetComponentInParent<OutlineBeh>() : nullptr;
    if (_prevFocusOutline) {
        _prevFocusOutline->SetEnabled(true);
        Encircle(*enemy->GetRootModel());
    }
}

/// The circle goes with an enemy that is destroyed, and is then made again.
void FocusOutliner::Encircle(SceneNode& model) {
    if (!_selectionCircleTrm) {
        const Template* selector = Template::Get(SELECTOR_TEMPLATE);
        if (!selector) {
            return;
        }
        _selectionCircleTrm = selector->Instantiate();
    }
    _selectionCircleTrm->SetParent(&model);
    _selectionCircleTrm->SetLocalPosition({})
        .SetLocalRotation({})
        .SetLocalScale(SELECTOR_SCALE)
        .SetActive(true);
}

} // namespace tide
