/*
 * Fills the actions of scripted tutorials, each type reading its own settings after those of its
 * base. TutorialStep refers to them as TutActBase, and the virtual ReadFields lets each type fill
 * the members that only it has. Types that carry no data, such as TutActHidePopup, have no
 * override and use the inherited one. A member added to an action needs a read here too, or it
 * keeps the default from its declaration.
 */
#include "game/data/models/story/TutorialActs.h"

#include "game/data/models/FieldReader.h"
#include "game/data/models/items/ItemModel.h"
#include "game/data/models/story/TutorialModel.h"

namespace tide::models {

void TutActChangeGameMode::ReadFields(FieldReader& fields) {
    // The qualified name bypasses virtual dispatch; a plain ReadFields call would enter this
    // override again without end. TutActBase declares no ReadFields, so the call reaches the one
    // inherited from DesignModel.
    TutActBase::ReadFields(fields);
    fields.Read("mode", mode);
}

void TutActDelay::ReadFields(FieldReader& fields) {
    TutActBase::ReadFields(fields);
    fields.Read("delay", delay);
}

void TutActMoveCamera::ReadFields(FieldReader& fields) {
    TutActBase::ReadFields(fields);
    fields.Read("speed", speed);
    fields.Read("targetId", targetId);
}

void TutActOpenWindow::ReadFields(FieldReader& fields) {
    TutActBase::ReadFields(fields);
    fields.Read("windowType", windowType);
}

void TutActPlayTimeline::ReadFields(FieldReader& fields) {
    TutActBase::ReadFields(fields);
    fields.Read("timeline", timeline);
}

void TutActSetCraftFreeSkip::ReadFields(FieldReader& fields) {
    TutActBase::ReadFields(fields);
    fields.Read("free", free);
}

void TutActSetCraftTimer::ReadFields(FieldReader& fields) {
    TutActBase::ReadFields(fields);
    fields.Read("isFrozen", isFrozen);
    // Read whether or not isFrozen is set, so a releasing action can carry a value too.
    fields.Read("frozenTimer", frozenTimer);
}

void TutActSetEnemiesActive::ReadFields(FieldReader& fields) {
    TutActBase::ReadFields(fields);
    fields.Read("active", active);
}

void TutActSetFader::ReadFields(FieldReader& fields) {
    TutActBase::ReadFields(fields);
    fields.Read("active", active);
}

void TutActSetFaderForStory::ReadFields(FieldReader& fields) {
    TutActBase::ReadFields(fields);
    fields.Read("active", active);
}

void TutActSetGamePause::ReadFields(FieldReader& fields) {
    TutActBase::ReadFields(fields);
    fields.Read("pause", pause);
    // Read for a pause and for a resume alike, since both are eased.
    fields.Read("time", time);
}

void TutActSetHudVisible::ReadFields(FieldReader& fields) {
    TutActBase::ReadFields(fields);
    fields.Read("visible", visible);
}

void TutActSetInteractable::ReadFields(FieldReader& fields) {
    TutActBase::ReadFields(fields);
    fields.Read("interactable", interactable);
}

void TutActSetObjectHighlight::ReadFields(FieldReader& fields) {
    TutActBase::ReadFields(fields);
    fields.Read("offset", offset);
    fields.Read("objectId", objectId);
    // The object's name and the screen point are both read, with no choice made between them here;
    // that is left to the code that runs the action.
    fields.Read("screenPoint", screenPoint);
    fields.Read("visible", visible);
}

void TutActSetObjectPointer::ReadFields(FieldReader& fields) {
    TutActBase::ReadFields(fields);
    fields.Read("offset", offset);
    fields.Read("visible", visible);
    fields.Read("objectId", objectId);
    // RotationType and PopupDirection number their sides differently: 1 is Right here but Left
    // there, and 2 is Bottom here but Top there. A number must not be carried from one to the
    // other.
    fields.Read("rotationType", rotationType);
    fields.Read("waitClick", waitClick);
    fields.Read("screenPoint", screenPoint);
}

void TutActSetPlayerPosition::ReadFields(FieldReader& fields) {
    TutActBase::ReadFields(fields);
    fields.Read("position", position);
    fields.Read("rotation", rotation);
}

void TutActSetRain::ReadFields(FieldReader& fields) {
    TutActBase::ReadFields(fields);
    fields.Read("isRain", isRain);
    fields.Read("rainDuration", rainDuration);
}

void TutActSetResearchFreeSkip::ReadFields(FieldReader& fields) {
    TutActBase::ReadFields(fields);
    fields.Read("free", free);
}

void TutActSetResearchTimer::ReadFields(FieldReader& fields) {
    TutActBase::ReadFields(fields);
    fields.Read("isFrozen", isFrozen);
    fields.Read("frozenTimer", frozenTimer);
}

void TutActSetSharkPosition::ReadFields(FieldReader& fields) {
    TutActBase::ReadFields(fields);
    fields.Read("position", position);
    fields.Read("rotation", rotation);
    // The distance is measured from the origin, not from position, so a position farther out than
    // this would leave the shark still counted as strayed.
    fields.Read("applyThreshold", applyThreshold);
}

void TutActShowCutscene::ReadFields(FieldReader& fields) {
    TutActBase::ReadFields(fields);
    // A CutsceneName, not free text as the name of a TutorialStep is, so a new cutscene needs an
    // enumerator first.
    fields.Read("name", name);
}

void TutActShowPopup::ReadFields(FieldReader& fields) {
    TutActBase::ReadFields(fields);
    // Leads to a TutorialStepModel, which is a popup, and not to a TutorialStep, which is a run of
    // actions. As that popup refers to a TutorialModel in turn, references can run in a circle:
    // tutorial, step, action, popup, tutorial.
    fields.Read("bexelIdStep", step);
    fields.Read("closeText", closeText);
    fields.Read("fadeBg", fadeBg);
    fields.Read("selfClose", selfClose);
}

void TutActSpawnLoot::ReadFields(FieldReader& fields) {
    TutActBase::ReadFields(fields);
    fields.Read("ingredient", ingredient);
    fields.Read("position", position);
    // The name by which later actions find this loot: a TutActWaitForItem that is to point at it
    // must carry the same objectId.
    fields.Read("objectId", objectId);
}

void TutActWaitForChangeScene::ReadFields(FieldReader& fields) {
    TutActBase::ReadFields(fields);
    // Read without a NameKind, unlike the sceneName of IslandModel, which is read as
    // NameKind::Scene.
    fields.Read("scene", scene);
}

void TutActWaitForItem::ReadFields(FieldReader& fields) {
    TutActBase::ReadFields(fields);
    fields.Read("bexelIdItem", item);
    fields.Read("count", count);
    fields.Read("objectId", objectId);
    fields.Read("rotationType", rotationType);
    fields.Read("wantText", wantText);
    fields.Read("awayText", awayText);
}

void TutActWithdrawIfMoot::ReadFields(FieldReader& fields) {
    TutActBase::ReadFields(fields);
    fields.Read("status", status);
    // Both bounds belong to the range: with least 0 and most 30, a status of 30 keeps the lesson
    // and 31 withdraws it. A least above most would leave no value that keeps it.
    fields.Read("least", least);
    fields.Read("most", most);
}

void TutActWaitForChosen::ReadFields(FieldReader& fields) {
    TutActBase::ReadFields(fields);
    fields.Read("objectId", objectId);
    fields.Read("wantText", wantText);
}

void TutActWaitForWalk::ReadFields(FieldReader& fields) {
    TutActBase::ReadFields(fields);
    fields.Read("distance", distance);
    fields.Read("awayText", awayText);
    // Governs objectId and rotationType below, which are read even when it is false and then have
    // no effect.
    fields.Read("pointsAgain", pointsAgain);
    fields.Read("objectId", objectId);
    fields.Read("rotationType", rotationType);
}

void TutActWaitForRepair::ReadFields(FieldReader& fields) {
    TutActBase::ReadFields(fields);
    fields.Read("objectId", objectId);
    fields.Read("rotationType", rotationType);
    fields.Read("wantText", wantText);
    fields.Read("mendedText", mendedText);
    // Takes the place of mendedText, not added to it: if two of three bitten pieces are mended and
    // the third is taken apart, this is the line said.
    fields.Read("lostText", lostText);
    fields.Read("awayText", awayText);
}

void TutActWaitForOpenWindow::ReadFields(FieldReader& fields) {
    TutActBase::ReadFields(fields);
    fields.Read("windowType", windowType);
}

void TutActWaitSharkStopAttack::ReadFields(FieldReader& fields) {
    TutActBase::ReadFields(fields);
    fields.Read("sendOffAfter", sendOffAfter);
    fields.Read("sendOffText", sendOffText);
    // An empty text here falls back to sendOffText, so leaving it out does not silence the hero.
    fields.Read("struckSendOffText", struckSendOffText);
    // More than a line of speech: an empty text also keeps the shark from going for a swimmer, so
    // clearing it changes how the lesson plays.
    fields.Read("huntText", huntText);
}

} // namespace tide::models
