/*
 * Turns additions, removals, damage and repairs on the raft into pooled model nodes. Each change
 * of look goes through SetModel, which numbers its request to the pool, and OnModelLoaded accepts
 * the answer only while that number is still the construction's latest. Fit then dresses the node
 * with its components, and Release undoes that before the node returns to the pool. The map of
 * placed constructions, keyed by id, ties these steps together.
 */
#include "game/raft/rendering/RaftRenderer.h"

#include "engine/base/RunLocal.h"
#include "engine/inject/Container.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "game/core/GameLog.h"
#include "game/core/InjectTag.h"
#include "game/core/scene/ObjectId.h"
#include "game/core/scene/ObjectsPool.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "game/fx/outline/OutlineBeh.h"
#include "game/player/interaction/InteractionListeners.h"
#include "game/raft/GameRaft.h"
#include "game/raft/constructions/GameConstructionBeh.h"
#include "game/raft/rendering/ConstructionRenderer.h"
#include "game/raft/rendering/ConstructionRendererHelper.h"
#include "game/raft/rendering/RepairNotificator.h"
#include "game/ui/billboards/FloatingCraftProgressView.h"

namespace tide {

namespace {

constexpr const char* USE_ZONE = "UseZone";
constexpr float DEFAULT_HEIGHT = 2; ///< Metres, of a construction without a box.

RunLocal<Ref<RaftRenderer>> instance;

// With an empty damaged name the construction keeps its whole model however badly it is hurt.
bool HasDamagedModel(const GameConstruction& construction) {
    return !construction.GetModel()->assetNameDamaged.empty();
}

void AddCellId(SceneNode& floor, Vector2i cell) {
    auto& id = floor.GetOrAddComponent<ObjectId>();
    id.SetId("RaftCell_" + std::to_string(cell.x) + "_" + std::to_string(cell.y));
    // Release disables the id but leaves it on the node, so a reused node needs it switched on
    // again. Cell (3, -1) is named "RaftCell_3_-1".
    id.SetEnabled(true);
}

void AddNavigationObstacle(SceneNode& node) {
    const auto& box = node.GetOrAddComponent<BoxCollider>();
    auto& obstacle = node.GetOrAddComponent<NavMeshObstacle>();
    obstacle.SetSize(box.GetSize());
    obstacle.SetCenter(box.GetCenter());
    obstacle.SetEnabled(true);
}

/// By this the hero's rays find a station or a chest, which then lights up, and a walk to it ends.
void AddUseZone(SceneNode& node) {
    // Release just deactivates the zone, so a node from the pool may still have one, and a second
    // trigger would pile up on it.
    SceneNode* zone = node.Find(USE_ZONE);
    if (!zone) {
        const auto& box = node.GetOrAddComponent<BoxCollider>();
        zone = &node.AddChild(USE_ZONE).SetLayer(LayerMaskStruct::Info);
        zone->AddComponent<BoxCollider>(box.GetSize(), box.GetCenter()).SetTrigger(true);
        zone->AddComponent<PlayerInteractionListener>();
    }
    zone->SetActive(true);
}

template <class Fitting> void SwitchOff(SceneNode& node) {
    if (auto* fitting = node.GetComponent<Fitting>()) {
        fitting->SetEnabled(false);
    }
}

/// The node's next use may be as a preview, which names no cell and blocks no path.
void Release(GameConstructionBeh* beh) {
    // Null is an ordinary case: the construction's first model has not arrived yet.
    if (!beh) {
        return;
    }
    SceneNode& node = beh->GetNode();
    SwitchOff<ObjectId>(node);
    SwitchOff<NavMeshObstacle>(node);
    SwitchOff<OutlineBeh>(node);
    if (SceneNode* zone = node.Find(USE_ZONE)) {
        zone->SetActive(false);
    }
    // The marker listens to this beh, so it must let go before the beh itself is released below.
    // It may be hidden at this moment, hence the search among inactive nodes.
    if (auto* marker = node.GetComponentInChildren<RepairNotificator>(Search::IncludeInactive)) {
        marker->Init(nullptr);
    }
    if (auto* billboard = node.GetComponentInChildren<FloatingCraftProgressView>(Search::IncludeInactive)) {
        billboard->Dispose();
    }
    beh->Release();
    ObjectsPool::ReturnObject(node);
}

/// Metres above the construction's pivot.
float GetBillboardHeight(const SceneNode& node) {
    const auto* box = node.GetComponent<BoxCollider>();
    // A box centred at 0.5 and 1 high gives 0.5 + 0.5 + 0.2 = 1.2; without a box the result is 2 +
    // 0.2 = 2.2.
    return (box ? box->GetCenter().y + box->GetSize().y / 2 : DEFAULT_HEIGHT) + RaftRenderer::ICON_OFFSET;
}

} // namespace

GameConstructionBeh* RaftRenderer::GetConstructionBeh(const GameConstruction* construction) {
    const ConstructionInfo* info = *instance && construction ? (*instance)->GetInfo(*construction) : nullptr;
    return info ? info->gameConstructionBeh.Get() : nullptr;
}

void RaftRenderer::Construct(Container& container) {
    _container = container;
    _gameRaft = container.Resolve<GameRaft>();
    _rendererHelper = container.Resolve<ConstructionRendererHelper>();
    _repairNotificatorFactory = container.Resolve<TemplateSpawner::Factory>(InjectTag::RepairNotificator);
    *instance = this;
}

void RaftRenderer::OnStart() {
    // Listening starts before the constructions already present are walked. The walk uses a copy,
    // so a change to the raft's own list meanwhile cannot invalidate the loop.
    _gameRaft->OnConstructionAdded.Add({this, &RaftRenderer::OnConstructionAdded});
    _gameRaft->OnConstructionRemoved.Add({this, &RaftRenderer::OnConstructionRemoved});
    for (const Construction& construction : std::vector(_gameRaft->GetConstructions())) {
        OnConstructionAdded(construction);
    }
}

void RaftRenderer::OnConstructionAdded(const Construction& construction) {
    const auto [entry, isNew] =
        _allPlacedConstructions.try_emplace(construction->GetId(), ConstructionInfo{construction});
    // try_emplace leaves an existing entry alone, so the construction placed first keeps its node,
    // and the listeners below are not added for the newcomer.
    if (!isNew) {
        GameLog::Error(this, "Construction with ID " + std::to_string(entry->first) + " was already placed");
        return;
    }
    SetModel(entry->second, construction->IsDamaged() && HasDamagedModel(*construction));
    construction->OnConstructionDamaged.Add({this, &RaftRenderer::ConstructionDamaged});
    construction->OnConstructionRepaired.Add({this, &RaftRenderer::ConstructionRepaired});
}

void RaftRenderer::OnConstructionRemoved(const Construction& construction) {
    // Taking the entry out also cancels a load still under way: its callback finds no info and
    // gives the node back.
    if (const auto entry = _allPlacedConstructions.extract(construction->GetId())) {
        Release(entry.mapped().gameConstructionBeh.Get());
        construction->OnConstructionDamaged.Remove({this, &RaftRenderer::ConstructionDamaged});
        construction->OnConstructionRepaired.Remove({this, &RaftRenderer::ConstructionRepaired});
    }
}

void RaftRenderer::ConstructionDamaged(const Construction& construction) {
    ConstructionInfo* info = GetInfo(*construction);
    // The flag is set when the model is requested, not when it arrives, so further hits during
    // loading ask for nothing more.
    if (info && !info->damagedModelUsed && HasDamagedModel(*construction)) {
        SetModel(*info, true);
    }
}

void RaftRenderer::ConstructionRepaired(const Construction& construction) {
    if (ConstructionInfo* info = GetInfo(*construction); info && info->damagedModelUsed) {
        SetModel(*info, false);
    }
}

RaftRenderer::ConstructionInfo* RaftRenderer::GetInfo(const GameConstruction& construction) {
    const auto found = _allPlacedConstructions.find(construction.GetId());
    return found == _allPlacedConstructions.end() ? nullptr : &found->second;
}

void RaftRenderer::SetModel(ConstructionInfo& info, bool damaged) {
    // The callback holds its own shared pointer, so the construction stays alive until the pool
    // answers, even if it has left the raft by then.
    const Construction construction = info.gameConstruction;
    const models::ConstructionModel& model = *construction->GetModel();
    // One counter serves all constructions, so a number never fits a different request. If damage
    // asks as 7 and a repair asks as 8 before 7 has loaded, node 7 is turned away when it comes.
    // The number is stored before the pool is asked, so an answer within that very call would
    // match too.
    const int index = info.loadingModelIndex = ++_loadCount;
    info.damagedModelUsed = damaged;
    ObjectsPool::GetInstantiatedObject(
        damaged ? model.assetNameDamaged : model.assetName,
        {this, [this, construction, index](SceneNode* node) { OnModelLoaded(*construction, index, node); }});
    if (damaged) {
        ObjectsPool::PreloadObject(model.assetName); // So that a repair shows at once.
    }
}

void RaftRenderer::OnModelLoaded(const GameConstruction& construction, int loadingIndex, SceneNode* node) {
    ConstructionInfo* info = GetInfo(construction);
    // Turned away are an answer without a node, one for a construction that has been removed, and
    // one that a later request has overtaken.
    if (!node || !info || info->loadingModelIndex != loadingIndex) {
        ObjectsPool::ReturnObject(node);
        return;
    }
    // The old model stays in place until its successor is here, so the construction does not
    // vanish while loading.
    Release(info->gameConstructionBeh.Get());
    node->SetParent(&GetNode());
    info->gameConstructionBeh = node->GetOrAddComponent<GameConstructionBeh>();
    Fit(*info->gameConstructionBeh, info->gameConstruction);
}

void RaftRenderer::Fit(GameConstructionBeh& beh, const Construction& construction) {
    SceneNode& node = beh.GetNode();
    auto& renderer = node.GetOrAddComponent<ConstructionRenderer>();
    // The renderer gets its helper before the beh is given the renderer.
    renderer.Init(*_rendererHelper);
    // The container adds this one, not the node's own get-or-add, so the check for one left from
    // an earlier use is made by hand.
    if (!node.GetComponent<OutlineBeh>()) {
        _container->AddComponent<OutlineBeh>(node);
    }
    beh.Construct(construction, *_gameRaft, renderer, true);
    AddRepairNotificator(beh);
    // A base is named by its cell, and the other pieces block the paths that lead over it.
    if (construction->IsBase()) {
        AddCellId(node, construction->GetPosition());
    } else {
        AddNavigationObstacle(node);
    }
    if (const ConstructionType type = construction->GetModel()->type;
        type == ConstructionType::WorkStation || type == ConstructionType::Storage) {
        AddUseZone(node);
        AddFloatingProductionBillboard(beh);
    }
}

void RaftRenderer::AddFloatingProductionBillboard(GameConstructionBeh& beh) {
    // A new billboard is made at each fit, because Release disposes of the old one. The repair
    // marker, by contrast, stays on the node and is used again.
    SceneNode& billboard = _container->Resolve<FloatingCraftProgressView::Factory>().Create(beh).GetNode();
    billboard.SetParent(&beh.GetNode());
    billboard.SetLocalPosition(axis::UP * GetBillboardHeight(beh.GetNode()));
}

void RaftRenderer::AddRepairNotificator(GameConstructionBeh& beh) {
    auto* marker = beh.GetComponentInChildren<RepairNotificator>(Search::IncludeInactive);
    if (!marker) {
        marker = _repairNotificatorFactory->Create({}, Euler({})).GetComponent<RepairNotificator>();
    }
    if (marker) {
        marker->GetNode().SetParent(&beh.GetNode(), KeepPose::Local);
        // Just over the piece's top: the camera looks down at a slant, so a mark hung higher is seen over the
        // piece beyond.
        if (marker->notificator) {
            marker->notificator->SetLocalPosition(axis::UP * GetBillboardHeight(beh.GetNode()));
        }
        // Init ends by comparing hit points, so beh.Construct must have run before this, as it has
        // in Fit.
        marker->Init(&beh);
    }
}

} // namespace tide
