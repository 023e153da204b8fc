#pragma once

#include "game/data/models/ModelsFwd.h"
#include "game/player/picking/Handlers.h"

namespace tide {

class GameConstructionBeh;

/// Announces the picked node itself.
class DefaultPointerPickerHandler final : public PointerHandler {
public:
    void Handle(SceneNode& picked) override;
};

/// Announces the object that a picked collider lets the hero use, as the interaction button would find it:
/// an island object, a death bag, remains, or a station or storage through its use zone.
class InteractablePointerHandler final : public PointerHandler {
public:
    /// What the hero can use now. A gas cloud or another area that holds it lets the tap through.
    [[nodiscard]] bool Accepts(const SceneNode& hit) const override;
    void Handle(SceneNode& picked) override;
};

/// Announces a picked construction that can be moved, or with `takesFixed` one that cannot, as a floor of the
/// raft; it ignores the others, and tells of a piece greyed out in the store's tab. The chosen construction
/// goes before any other under the finger, so that one left standing over another piece can still be taken up
/// again.
class ConstructionPickerHandler final : public PointerHandler {
public:
    bool takesFixed = false;

    /// A piece is met where it is drawn, or in the box that stops the hero; one greyed out only when no piece
    /// of the tab lies behind it.
    [[nodiscard]] bool AcceptsAlong(const SceneNode& hit, const Ray& ray) const override;
    [[nodiscard]] bool Prefers(const SceneNode& hit) const override;
    void Handle(SceneNode& picked) override;

private:
    /// The first piece of the tab that the ray meets where it is drawn.
    [[nodiscard]] const GameConstructionBeh* FindActiveAlong(const Ray& ray) const;
    /// A piece greyed out in this tab is moved in the other: a tap on it says which, unless it sends a chosen
    /// piece there.
    void TellWhereItIsMoved(const GameConstructionBeh& greyed);
};

/// Selects the enemy that a picked collider is a part of.
class EnemyPointerPickerHandler final : public PointerHandler {
public:
    void Handle(SceneNode& picked) override;
};

/// Announces the `IItemData` of picked loot that is still afloat.
class FloatingLootPointerHandler final : public PointerHandler {
public:
    void Handle(SceneNode& picked) override;
};

/// Takes loot out of the sea and pays out what it holds. A barrel is opened on the spot.
class FloatingLootTakeByHandHandler final : public PointerHandler {
public:
    void Handle(SceneNode& picked) override;

private:
    static void RemoveLootObject(SceneNode& owner);
    void AutoOpenBarrel(const models::ItemModel& barrel, int count);
};

} // namespace tide
