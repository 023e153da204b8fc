#pragma once

#include "engine/base/Math.h"
#include "game/core/messages/MessageHub.h"
#include "game/data/models/ModelsFwd.h"
#include "game/raft/board/PlacementRefusal.h"

namespace tide {

class GameConstruction;
class GameConstructionBeh;
class SceneNode;

/// The tabs of the construction store.
enum class TabType : int { None = 0, Raft = 1, Inventory = 2 };

struct NewConstructionRequestedToBeBuiltArgs {
    const models::ConstructionModel* constructionModel = nullptr;
    const models::RecipeModel* recipeModel = nullptr;
};

/// A construction was chosen in the store. With a `WindowType` as the sender, the store closes afterwards.
struct NewConstructionRequestedToBeBuilt : ContentMessage<NewConstructionRequestedToBeBuiltArgs> {};

/// A construction's node has been made and set up.
struct ConstructionObjectPlaced : ContentMessage<Ref<SceneNode>> {};

/// A construction has become the target of dragging.
struct ConstructionSelected : ContentMessage<Ref<GameConstructionBeh>> {};

struct NewConstructionArgs {
    std::shared_ptr<GameConstruction> construction{};
    bool canPlace = false;
    PlacementRefusal refusal = PlacementRefusal::None; ///< Why it cannot, when it cannot.
};

/// The place of the dragged construction has been judged.
struct NewConstructionPosition : ContentMessage<NewConstructionArgs> {};

/// A construction held by the screen's edge has pushed the view on and moved with it, late in the frame.
struct ConstructionPushedTheView : ContentMessage<Ref<GameConstructionBeh>> {};

struct ConstructionWasAcceptedArgs {
    Ref<SceneNode> target{};
    Vec3 positionToConstruct{};        ///< In the world.
    bool itWasNewConstruction = false; ///< False for one that is only being moved.
};

// The buttons of the construction widget, each with its target.

struct ConstructionWasAccepted : ContentMessage<ConstructionWasAcceptedArgs> {};
/// Also follows stashing and discarding.
struct ConstructionWasCancelled : ContentMessage<Ref<SceneNode>> {};
struct ConstructionWasRotated : ContentMessage<Ref<SceneNode>> {};
struct ConstructionWasStashed : ContentMessage<Ref<SceneNode>> {};
struct ConstructionWasDiscarded : ContentMessage<Ref<SceneNode>> {};

/// The construction widget has hidden while it had this target.
struct ConstructionFinished : ContentMessage<Ref<SceneNode>> {};

/// `None` means that the store has closed.
struct ConstructionTabSelected : ContentMessage<TabType> {};

/// The construction is back at full durability.
struct ConstructionWasRepaired : ContentMessage<std::shared_ptr<GameConstruction>> {};

struct ConstructionHudSetupArgs {
    TabType tabType = TabType::None;
    Value setup{};
};

/// What the construction store is to show when it next opens.
struct WndSetUp : ContentMessage<ConstructionHudSetupArgs> {};

} // namespace tide
