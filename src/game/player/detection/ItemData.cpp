/*
 * Passes each question on to a source found by walking up from its own node, and answers false or
 * null when there is none.
 */
#include "game/player/detection/ItemData.h"

namespace tide {

bool ObjectDataHolder::IsActive() const {
    const IItemData* source = FindSource();
    return source && source->IsActive();
}

std::shared_ptr<records::ItemInSlot> ObjectDataHolder::GetItemData() const {
    const IItemData* source = FindSource();
    return source ? source->GetItemData() : nullptr;
}

SceneNode* ObjectDataHolder::GetOwner() const {
    const IItemData* source = FindSource();
    return source ? source->GetOwner() : nullptr;
}

const IItemData* ObjectDataHolder::FindSource() const {
    // A source once found ends the loop at once, while a failed search is repeated at the next
    // call.
    for (const SceneNode* node = &GetNode(); node && !_source; node = node->GetParent()) {
        std::vector<IItemData*> candidates = node->GetComponents<IItemData>();
        // Without this the holder could pick itself and call itself without end.
        std::erase(candidates, this);
        _source = candidates.empty() ? nullptr : candidates.front();
    }
    return _source.Get();
}

} // namespace tide
