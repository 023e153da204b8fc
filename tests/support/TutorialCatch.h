#pragma once

#include "engine/base/Object.h"

#include <map>
#include <memory>
#include <string>

namespace tide {

class FloatingLootBeh;
namespace records {
class ItemInSlot;
}

/// Follows the loot that the running tutorial sets afloat, so that a test can land the very stack that the
/// tutorial gave, as the hand or the hook does, rather than some other of the same item. It follows one run:
/// a launch brings new events.
class TutorialCatch final : public Object {
public:
    TutorialCatch();

    /// The stack of that item that the tutorial last set afloat, while it floats; else null.
    [[nodiscard]] FloatingLootBeh* FindAfloat(const std::string& itemId) const;
    /// Takes it aboard as the hand or the hook does; false when it is not afloat.
    bool Land(const std::string& itemId) const;

private:
    std::map<std::string, std::shared_ptr<records::ItemInSlot>> _spawned;
};

} // namespace tide
