#pragma once

#include "engine/base/Object.h"
#include "game/core/messages/MessageToken.h"
#include "game/data/records/RecordsFwd.h"

#include <map>
#include <memory>
#include <string>

namespace tide {

struct FloatingLootGrabbed;

/// Keeps, in a tutorial's saved progress, which of its loot reached the hero. A catch may come aboard after
/// its step was taken back, on the way to an island, and may be spent before the step runs again; the mark
/// outlasts both, and a relaunch, so the step never sets that loot afloat again.
class TutorialLootLedger final : public Object {
public:
    explicit TutorialLootLedger(std::shared_ptr<records::TutorialProgress> progress);

    [[nodiscard]] bool WasReceived(const std::string& lootId) const;
    /// The stack was set afloat by the loot action of that id; it is marked once it is taken.
    void Follow(std::shared_ptr<records::ItemInSlot> stack, const std::string& lootId);

private:
    void OnLootGrabbed(const FloatingLootGrabbed& grabbed);

    std::shared_ptr<records::TutorialProgress> _progress;
    std::map<std::shared_ptr<records::ItemInSlot>, std::string> _afloat;
    MessageToken _token;
};

} // namespace tide
