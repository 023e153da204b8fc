#pragma once

#include "engine/base/Ref.h"
#include "game/data/Vector2i.h"
#include "game/data/models/ModelsFwd.h"

#include <memory>

namespace tide {

class ConstructionRendererHelper;
class GameConstruction;
class SceneNode;

/// Holds the one construction that is being placed, and its preview.
class ConstructionHelper final : public Object {
public:
    /// Replaces any earlier preview. `ConstructionObjectPlaced` follows when the node has loaded.
    /// The recipe is null for a construction from the inventory.
    static ConstructionHelper& Instantiate(const models::ConstructionModel* model,
                                           const models::RecipeModel* recipeModel, Vector2i pos,
                                           ConstructionRendererHelper& renderHelper);
    static void CancelConstruction();
    /// It has joined the raft, which shows it with a node of its own.
    static void ApproveConstruction() { CancelConstruction(); }

    /// Null while nothing is being placed.
    static std::shared_ptr<GameConstruction> GetCurrentConstruction();
    static const models::RecipeModel* GetCurrentRecipeModel();
    static Vec3 GetCurrentObjectPosition();

private:
    void CreateGameConstruction(const models::ConstructionModel& model, Vector2i pos);
    void ShowPreview(SceneNode* node, int request);
    void RemoveConstruction();
    void OnPlayerDied(bool justNow);

    Ref<ConstructionRendererHelper> _renderHelper;
    std::shared_ptr<GameConstruction> _gameConstruction;
    const models::RecipeModel* _recipeModel = nullptr;
    Ref<SceneNode> _preview;
    int _request = 0; ///< Rises whenever a preview that may still be loading is no longer wanted.
};

} // namespace tide
