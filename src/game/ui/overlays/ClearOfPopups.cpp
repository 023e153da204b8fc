#include "game/ui/overlays/ClearOfPopups.h"

#include "engine/canvas/CanvasGroup.h"
#include "game/ui/GUIManager.h"

namespace tide {

void ClearOfPopups::OnUpdate() {
    const GUIManager* gui = GUIManager::GetInstance();
    group->alpha = gui && gui->IsAnyStayingPopupOpened() ? 0 : 1;
}

} // namespace tide
