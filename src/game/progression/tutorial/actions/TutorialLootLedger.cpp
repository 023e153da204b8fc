/*
 * Turns the grab of a followed stack into a lasting mark in the tutorial's progress. Follow files
 * the stack under its loot id, and the grab message looks it up, records the id if it is new and
 * drops the entry.
 */
#include "game/progression/tutorial/actions/TutorialLootLedger.h"

#include "game/core/GameLog.h"
#include "game/core/messages/ItemMessages.h"
#include "game/core/messages/MessageHub.h"
#include "game/data/records/Tutorials.h"

namespace tide {

TutorialLootLedger::TutorialLootLedger(std::shared_ptr<records::TutorialProgress> progress)
    : _progress(std::move(progress)) {
    _token = MessageHub::Subscribe<FloatingLootGrabbed>({this, &TutorialLootLedger::OnLootGrabbed});
}

bool TutorialLootLedger::WasReceived(const std::string& lootId) const {
    return _progress->GetReceivedLoot().Contains(lootId);
}

void TutorialLootLedger::Follow(std::shared_ptr<records::ItemInSlot> stack, const std::string& lootId) {
    _afloat[std::move(stack)] = lootId;
}

void TutorialLootLedger::OnLootGrabbed(const FloatingLootGrabbed& grabbed) {
    // The map compares pointers, so only the very stack that was followed matches, not another one
    // of the same item.
    const auto found = _afloat.find(grabbed.content);
    if (found == _afloat.end()) {
        return;
    }
    if (!WasReceived(found->second)) {
        GameLog::Info(this, "Tutorial loot received: " + found->second);
        _progress->GetReceivedLoot().Add(found->second);
    }
    _afloat.erase(found);
}

} // namespace tide
