#pragma once

#include "engine/scene/Component.h"

namespace tide {

class ConditionsChecker;
class GameRaft;
class IStorageObject;
class InventoryController;
class IslandsController;
class LocationsController;
class MailBoxController;
class Mat2OutlinedConfigDict;
class ObjectId;
class PlayerStatisticManager;
class ProductionController;
class StatusController;
class UseController;

/// Hands the most used services to code that no container builds, and to services that need each other.
/// Every getter gives null until a helper has been created, and goes on answering after it is destroyed.
class InjectHelper final : public Component {
public:
    static constexpr const char* PlayerObjectId = "Player";

    [[nodiscard]] static bool HasInstance();

    /// The hero's node, once it has been active in this scene.
    [[nodiscard]] static SceneNode* GetPlayerTrm();
    static void SetPlayerTrm(SceneNode* node);

    /// The storage that the hero is searching, if any.
    [[nodiscard]] static IStorageObject* GetCurrentSceneObjectInProgress();

    [[nodiscard]] static ProductionController* GetProductionController();
    [[nodiscard]] static InventoryController* GetInventoryController();
    [[nodiscard]] static MailBoxController* GetMailBoxController();
    [[nodiscard]] static StatusController* GetStatusController();
    [[nodiscard]] static IslandsController* GetIslandController();
    [[nodiscard]] static LocationsController* GetLocationController();
    [[nodiscard]] static UseController* GetUseController();
    [[nodiscard]] static ConditionsChecker* GetConditionsChecker();
    [[nodiscard]] static GameRaft* GetGameRaft();
    [[nodiscard]] static Mat2OutlinedConfigDict* GetMat2OutlinedConfigDict();
    [[nodiscard]] static PlayerStatisticManager* GetPlayerStatisticManager();

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnDestroy() override;

    void OnPlayerActivated(ObjectId& player);
    void OnStorageInteraction(Ref<IStorageObject> storage, bool inProgress);

    Ref<Container> _container;
};

} // namespace tide
