/*
 * Publishes one container and a few scene references through static functions, so that code
 * without injected dependencies can reach them. Construct receives the container, OnCreate copies
 * it into the shared record, and from then on each service getter resolves its type through
 * Locate. The player's node and the storage in use come by another path: handlers subscribed in
 * OnCreate write them into the same record, and their getters only read it. OnDestroy removes the
 * handlers and leaves the record as it is.
 */
#include "game/core/InjectHelper.h"

#include "engine/base/RunLocal.h"
#include "engine/inject/Container.h"
#include "game/core/events/IslandEvents.h"
#include "game/core/messages/LoadingMessages.h"
#include "game/core/messages/MessageHub.h"
#include "game/core/scene/ObjectId.h"
#include "game/core/scene/ObjectsRegisterer.h"
#include "game/fx/outline/OutlineConfig.h"
#include "game/player/statuses/StatusController.h"
#include "game/progression/PlayerStatisticManager.h"
#include "game/progression/quests/ConditionsChecker.h"
#include "game/raft/GameRaft.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/raft/inventory/UseController.h"
#include "game/raft/production/ProductionController.h"
#include "game/services/mail/MailBoxController.h"
#include "game/world/LocationsController.h"
#include "game/world/travel/IslandsController.h"

namespace tide {

namespace {

struct Located {
    Ref<InjectHelper> instance;
    Ref<Container> container;
    Ref<SceneNode> playerTrm;
    Ref<IStorageObject> sceneObjectInProgress;
};

RunLocal<Located> located;

// Asks the container anew on every call and keeps no service here. Without a container the answer
// is null, so callers that may run before OnCreate must check it.
template <class Service> Service* Locate() {
    return located->container ? located->container->TryResolve<Service>() : nullptr;
}

} // namespace

bool InjectHelper::HasInstance() {
    return static_cast<bool>(located->instance);
}

SceneNode* InjectHelper::GetPlayerTrm() {
    return located->playerTrm.Get();
}

void InjectHelper::SetPlayerTrm(SceneNode* node) {
    located->playerTrm = node;
}

IStorageObject* InjectHelper::GetCurrentSceneObjectInProgress() {
    return located->sceneObjectInProgress.Get();
}

ProductionController* InjectHelper::GetProductionController() {
    return Locate<ProductionController>();
}

InventoryController* InjectHelper::GetInventoryController() {
    return Locate<InventoryController>();
}

MailBoxController* InjectHelper::GetMailBoxController() {
    return Locate<MailBoxController>();
}

StatusController* InjectHelper::GetStatusController() {
    return Locate<StatusController>();
}

IslandsController* InjectHelper::GetIslandController() {
    return Locate<IslandsController>();
}

LocationsController* InjectHelper::GetLocationController() {
    return Locate<LocationsController>();
}

UseController* InjectHelper::GetUseController() {
    return Locate<UseController>();
}

ConditionsChecker* InjectHelper::GetConditionsChecker() {
    return Locate<ConditionsChecker>();
}

GameRaft* InjectHelper::GetGameRaft() {
    return Locate<GameRaft>();
}

Mat2OutlinedConfigDict* InjectHelper::GetMat2OutlinedConfigDict() {
    return Locate<Mat2OutlinedConfigDict>();
}

PlayerStatisticManager* InjectHelper::GetPlayerStatisticManager() {
    return Locate<PlayerStatisticManager>();
}

void InjectHelper::Construct(Container& container) {
    _container = container;
}

// Construct must have run first, since the container is copied from the member it fills. The
// record is complete before InjectHelperInstantiated is published, so a listener can call the
// service getters from within that message.
void InjectHelper::OnCreate() {
    located->instance = this;
    located->container = _container;
    ObjectsRegisterer::SubscribeForActivateObject(PlayerObjectId, {this, &InjectHelper::OnPlayerActivated});
    MessageHub::Publish<InjectHelperInstantiated>(this);
    GlobalEvents::Islands().StorageInteractionProcess.Add({this, &InjectHelper::OnStorageInteraction});
}

// Each removal names the same object and method as the matching subscription in OnCreate; a
// handler added there needs its counterpart here, or it would outlive this component's use.
void InjectHelper::OnDestroy() {
    ObjectsRegisterer::UnSubscribeForActivateObject(PlayerObjectId, {this, &InjectHelper::OnPlayerActivated});
    GlobalEvents::Islands().StorageInteractionProcess.Remove({this, &InjectHelper::OnStorageInteraction});
}

// A later activation under the same id replaces the node, so the getter follows the latest player
// object.
void InjectHelper::OnPlayerActivated(ObjectId& player) {
    SetPlayerTrm(&player.GetNode());
}

void InjectHelper::OnStorageInteraction(Ref<IStorageObject> storage, bool inProgress) {
    // An ended interaction clears the record whichever storage it names.
    located->sceneObjectInProgress = inProgress ? storage : nullptr;
}

} // namespace tide
