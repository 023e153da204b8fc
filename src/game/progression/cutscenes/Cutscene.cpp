/*
 * Ends a cutscene: its outcome hook runs first, then its node is switched off, then listeners are
 * told.
 */
#include "game/progression/cutscenes/Cutscene.h"

#include "game/core/events/GeneralEvents.h"

namespace tide {

void Cutscene::Finish(bool success) {
    _finishedSuccessful = success;
    success ? OnFinish() : OnFail();
    GetNode().SetActive(false);
    SceneFinished.Invoke(*this);
    GlobalEvents::General().CutsceneFinished.Invoke(*this);
}

} // namespace tide
