#include "game/ui/controls/DimGivesWayToSpotlight.h"

#include "engine/canvas/Graphic.h"
#include "engine/scene/Scenes.h"
#include "game/progression/tutorial/view/TutorialView.h"

#include <algorithm>

namespace tide {

void DimGivesWayToSpotlight::OnStart() {
    _dim = GetComponent<Graphic>();
    _alpha = _dim->GetColor().a;
}

void DimGivesWayToSpotlight::OnLateUpdate() {
    const auto* lesson = Scenes::FindComponent<TutorialView>();
    const float cover = lesson ? std::clamp(lesson->GetCoverAroundSpot(), 0.0f, 1.0f) : 0.0f;
    // What the dim adds over the cover, so that both together are as dark as the dim alone.
    const float alpha = cover < 1 ? std::max(0.0f, (_alpha - cover) / (1 - cover)) : 0.0f;
    _dim->SetColor(_dim->GetColor().WithAlpha(alpha));
}

} // namespace tide
