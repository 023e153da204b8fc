/*
 * Keeps the single construction being placed, with its recipe, its preview node and the
 * subscription that drops it when the hero has just died. Instantiate clears the old state,
 * creates the new construction and asks the object pool for a node, which ShowPreview receives
 * through a callback, sets up and announces. Cancelling, approving and a fresh death all end in
 * RemoveConstruction, which raises the request number by which ShowPreview tells a wanted node
 * from a stale one.
 */
#include "game/raft/building/ConstructionHelper.h"

#include "engine/base/RunLocal.h"
#include "engine/scene/Scenes.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/scene/ObjectsPool.h"
#include "game/raft/constructions/GameConstructionBeh.h"
#include "game/raft/rendering/ConstructionRenderer.h"
#include "game/raft/rendering/ConstructionRendererHelper.h"

namespace tide {

namespace {

RunLocal<ConstructionHelper> instance;

} // namespace

ConstructionHelper& ConstructionHelper::Instantiate(const models::ConstructionModel* model,
                                                    const models::RecipeModel* recipeModel, Vector2i pos,
                                                    ConstructionRendererHelper& renderHelper) {
    instance->RemoveConstruction();
    instance->_renderHelper = renderHelper;
    if (model) {
        instance->_recipeModel = recipeModel;
        instance->CreateGameConstruction(*model, pos);
    }
    return *instance;
}

void ConstructionHelper::CancelConstruction() {
    instance->RemoveConstruction();
}

std::shared_ptr<GameConstruction> ConstructionHelper::GetCurrentConstruction() {
    return instance->_gameConstruction;
}

const models::RecipeModel* ConstructionHelper::GetCurrentRecipeModel() {
    return instance->_recipeModel;
}

Vec3 ConstructionHelper::GetCurrentObjectPosition() {
    // While the node is still loading there is no preview, so this gives the origin even though a
    // construction is current.
    return instance->_preview ? instance->_preview->GetLocalPosition() : Vec3(0);
}

void ConstructionHelper::CreateGameConstruction(const models::ConstructionModel& model, Vector2i pos) {
    // Instantiate has run RemoveConstruction just before, so this handler is not added a second
    // time.
    GlobalEvents::Hero().PlayerDied.Add({this, &ConstructionHelper::OnPlayerDied});
    _gameConstruction = GameConstruction::Instantiate(model, pos);
    ObjectsPool::GetInstantiatedObject(
        model.assetName, {this, [this, request = _request](SceneNode* node) { ShowPreview(node, request); }});
}

void ConstructionHelper::ShowPreview(SceneNode* node, int request) {
    // If the callback captured request 1 and a cancel or a new Instantiate has since raised
    // _request to 2, the late node goes back to the pool instead of becoming a second preview.
    if (!node || request != _request) {
        ObjectsPool::ReturnObject(node);
        return;
    }
    _preview = node;
    // The holder, not null: a reused node would otherwise stay among those kept across loads.
    node->SetParent(&Scenes::GetCurrent().GetHolder());
    auto& renderer = node->GetOrAddComponent<ConstructionRenderer>();
    renderer.Init(*_renderHelper);
    node->GetOrAddComponent<GameConstructionBeh>().Construct(_gameConstruction, _renderHelper->GetRaft(),
                                                             renderer, false);
    // Published last, because RaftObjectDrag looks for the GameConstructionBeh on this node when
    // it receives the message.
    MessageHub::Publish<ConstructionObjectPlaced>(this, node);
}

void ConstructionHelper::RemoveConstruction() {
    ++_request;
    _gameConstruction = nullptr;
    _recipeModel = nullptr;
    ObjectsPool::ReturnObject(std::exchange(_preview, nullptr));
    GlobalEvents::Hero().PlayerDied.Remove({this, &ConstructionHelper::OnPlayerDied});
}

void ConstructionHelper::OnPlayerDied(bool justNow) {
    if (justNow) {
        RemoveConstruction();
    }
}

} // namespace tide
