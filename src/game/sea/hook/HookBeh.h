#pragma once

#include "game/player/detection/IntersectionManagerBase.h"
#include "game/sea/ICanStart.h"

namespace tide {

class Hook;
class InventoryController;
class Outfit;
class SphereCollider;
class UpdateProcessHelper;

/// The hook itself. It is active from the throw until it is back in the hand, notes the loot that it touches,
/// and once in the water catches what lies within its reach. Any other contact recalls it.
class HookBeh final : public IntersectionManagerBase, public ICanStart {
public:
    using Haul = std::vector<Ref<SceneNode>>;

    Link<SceneNode> container{this, "container"}; ///< Where caught loot hangs.
    Link<SceneNode> modelHolder{this, "modelHolder"};
    Event<> onImpact;
    /// The hook is back, with these pieces.
    Event<HookBeh&, const Haul&> Hooked;

    /// Frees the hero's hand and hangs the hook's model; `done` gets null when there is none.
    void AttachModel(const Callback<SceneNode*>& done);
    std::vector<SceneNode*> DetachModels();

    /// Pays for the throw.
    void ThrowHook(const SceneNode* target, const Callback<>& impact);
    void PullBack() { PullBack({this, &HookBeh::Done}); }
    void PullBack(Callback<> done);
    /// Stops and hides the hook. What still hangs on it is lost.
    void Clear();
    /// Gives the hero back what he held before the throw.
    void RestoreTool();

    void SubscribeOnHooked(const Callback<HookBeh&, const Haul&>& listener) { Hooked.AddUnique(listener); }
    void UnSubscribeOnHooked(const Callback<HookBeh&, const Haul&>& listener) { Hooked.Remove(listener); }

    [[nodiscard]] bool CanStart() const override { return IsFinished(); }
    [[nodiscard]] bool IsFinished() const override;

private:
    void Construct(Container& services) override;
    void OnCreate() override;
    void OnGameModeChanged(GameMode) override {}
    bool Filter(const Contact&) const override { return true; }
    void OnCollision(const Contact& contact) override;
    void NotifyHandler(const Contact&) override {}

    void OnImpact(const Callback<>& then);
    void CatchTouchedLoot();
    bool HookLoot(SceneNode& node);
    void Done();

    Haul _touched; ///< And not yet caught.
    Ref<SphereCollider> _collider;
    Ref<Hook> _hook;
    Ref<InventoryController> _inventoryController;
    Ref<Outfit> _outfit;
    std::shared_ptr<UpdateProcessHelper> _update;
};

} // namespace tide
