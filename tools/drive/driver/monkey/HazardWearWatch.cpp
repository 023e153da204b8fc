/*
 * Measures the wear of the hero's gear over a stay: a stretch of frames in which he stands in the
 * same hazards, unattacked and in the same clothes. The start of a stay records the time and the
 * durability of each worn piece, and every later frame compares the loss since then with what the
 * hazards' hits could have taken. Any change in those conditions begins a new stay, whose first
 * frame is not judged.
 */
#include "drive/driver/monkey/HazardWearWatch.h"

#include "drive/driver/monkey/Census.h"
#include "drive/driver/monkey/Situation.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "game/core/InjectHelper.h"
#include "game/data/models/items/ItemModel.h"
#include "game/data/records/Inventory.h"
#include "game/data/rules/inventory/ItemSlotExtension.h"
#include "game/player/combat/FocusTargetManager.h"
#include "game/player/statuses/StatusController.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/world/triggers/Areas.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace tide {

namespace {

/// Deep enough that no step of his takes him out and back in.
constexpr float MARGIN = 0.5f;

std::vector<Ref<DamageAreaSceneObject>> ListHazardsAround(const SceneNode& hero) {
    std::vector<Ref<DamageAreaSceneObject>> around;
    for (DamageAreaSceneObject* hazard : Scenes::FindComponents<DamageAreaSceneObject>()) {
        const auto* sphere = hazard->GetNode().GetComponent<SphereCollider>();
        const Vec3 apart = hero.GetPosition() - hazard->GetNode().GetPosition();
        // Height is left out: only the distance along the ground counts. With a radius of 3 he
        // must be within 2.5 of the middle.
        if (sphere && std::hypot(apart.x, apart.z) < sphere->GetRadius() - MARGIN) {
            around.emplace_back(*hazard);
        }
    }
    return around;
}

// Without a status controller the answer is no, so nothing is judged until there is one.
bool IsLeftAlone() {
    const StatusController* statuses = InjectHelper::GetStatusController();
    return statuses && !statuses->IsDead() && FocusTargetManager::ListAttackers().empty();
}

} // namespace

void HazardWearWatch::Begin(std::vector<Ref<DamageAreaSceneObject>> hazards) {
    _hazards = std::move(hazards);
    _since = Time::GetGameTime();
    _worn.clear();
    const InventoryController* inventory = InjectHelper::GetInventoryController();
    for (const SlotType type : {SlotType::Head, SlotType::Chest, SlotType::Legs, SlotType::Boots}) {
        const auto slot = inventory ? inventory->GetEquippedSlotByType(type) : nullptr;
        // The slot is kept, not just its stack, so that later frames read what it holds then. The
        // stack's count is what serves as the piece's durability.
        if (slot && ItemSlotExtension::AnyItem(*slot)) {
            const records::ItemInSlot& stack = slot->GetItemInSlot();
            _worn.push_back({slot, stack.GetItem(), stack.GetCount()});
        }
    }
}

/// The hit on the way in may fall just before the stay began, so one more than the periods passed.
int HazardWearWatch::AllowedWear() const {
    const double stayed = Time::GetGameTime() - _since;
    int allowed = 0;
    for (const Ref<DamageAreaSceneObject>& hazard : _hazards) {
        // A hazard destroyed since the stay began adds nothing.
        if (hazard) {
            // The cast drops the unfinished period: after 4 s with a period of 1.5 s and 2 items a
            // hit, 4 / 1.5 gives 2 whole periods, so 2 * (2 + 2) = 8 are allowed.
            allowed += hazard->damageInfo.items * (2 + static_cast<int>(stayed / hazard->damagePeriod));
        }
    }
    return allowed;
}

// A count above the recorded one, as after a mend, also ends the stay, so the wear worked out
// later is never negative. With nothing worn this holds, and there is nothing to judge.
bool HazardWearWatch::IsDressedAsAtTheStart() const {
    return std::ranges::all_of(_worn, [](const Piece& piece) {
        const records::ItemInSlot& stack = piece.slot->GetItemInSlot();
        return stack.GetItem() == piece.item && stack.GetCount() <= piece.durability;
    });
}

std::optional<std::string> HazardWearWatch::FindWornTooFast() {
    const SceneNode* hero = FindHero();
    std::vector<Ref<DamageAreaSceneObject>> around =
        hero && IsLeftAlone() ? ListHazardsAround(*hero) : std::vector<Ref<DamageAreaSceneObject>>{};
    // The lists are compared in order, element by element, so stepping into or out of one of
    // several overlapping hazards starts over with fresh figures. This must come before `around`
    // is moved into Begin.
    if (around.empty() || around != _hazards || !IsDressedAsAtTheStart()) {
        Begin(std::move(around));
        return {};
    }
    for (const Piece& piece : _worn) {
        const int wear = piece.durability - piece.slot->GetItemInSlot().GetCount();
        // The allowance is for all the hazards together and applies to each piece by itself. A
        // report does not restart the stay, so the same loss is told again until the allowance
        // catches up.
        if (wear > AllowedWear()) {
            return fmt::format("{} lost {} in {:.1f} s in {} hazard(s), where their hits allow {}",
                               DescribeItem(piece.item), wear, Time::GetGameTime() - _since, _hazards.size(),
                               AllowedWear());
        }
    }
    return {};
}

} // namespace tide
