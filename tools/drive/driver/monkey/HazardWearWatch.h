#pragma once

#include "engine/base/Ref.h"

#include "game/data/models/ModelsFwd.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tide {

class DamageAreaSceneObject;
namespace records {
class ItemSlot;
} // namespace records

/// Watches what the hazards of an island take from the worn gear while the hero stands well inside them and
/// no enemy is at him: each hazard wears each piece by its amount on the way in and then once each of its
/// periods, never once a frame or once for each of the hero's colliders.
class HazardWearWatch {
public:
    /// After each frame: a worn piece that a stay in a hazard has worn more than its hits allow.
    [[nodiscard]] std::optional<std::string> FindWornTooFast();

private:
    struct Piece {
        std::shared_ptr<records::ItemSlot> slot;
        const models::ItemModel* item = nullptr; ///< Another put on begins the stay afresh.
        int durability = 0;
    };

    void Begin(std::vector<Ref<DamageAreaSceneObject>> hazards);
    [[nodiscard]] int AllowedWear() const;
    [[nodiscard]] bool IsDressedAsAtTheStart() const;

    std::vector<Ref<DamageAreaSceneObject>> _hazards; ///< Those he stands in, since `_since`.
    std::vector<Piece> _worn;
    double _since = 0; ///< Game time.
};

} // namespace tide
