/*
 * Passes the name and the clicks of sibling components on; `AddListener` adds to what is there, so
 * `HarpoonView` clears the old listeners first.
 */
#include "game/ui/windows/harpoon/HarpoonUpgradeButton.h"

#include "game/core/scene/ObjectId.h"
#include "game/ui/controls/MyButton.h"

namespace tide {

const std::string& HarpoonUpgradeButton::GetId() const {
    return GetComponent<ObjectId>()->GetId();
}

void HarpoonUpgradeButton::RemoveAllListeners() {
    GetComponent<MyButton>()->onClick.Clear();
}

void HarpoonUpgradeButton::AddListener(const Callback<>& action) {
    GetComponent<MyButton>()->onClick.Add(action);
}

} // namespace tide
