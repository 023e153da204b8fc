#pragma once

#include "game/core/scene/TemplateSpawner.h"

#include <map>

namespace tide {

class ConstructionRendererHelper;
class GameConstruction;
class GameConstructionBeh;
class GameRaft;

/// Keeps a pooled node under its own for every construction of the raft, whole or damaged, and fits each with
/// what the rest of the game expects of it.
class RaftRenderer final : public Component {
public:
    /// From the top of a construction's box to the view that floats over it.
    static constexpr float ICON_OFFSET = 0.2f;

    /// Null away from the raft, and until the construction's node has loaded.
    static GameConstructionBeh* GetConstructionBeh(const GameConstruction* construction);

private:
    using Construction = std::shared_ptr<GameConstruction>;

    struct ConstructionInfo {
        Construction gameConstruction;
        Ref<GameConstructionBeh> gameConstructionBeh{};
        int loadingModelIndex = 0; ///< Of the latest request.
        bool damagedModelUsed = false;
    };

    void Construct(Container& container) override;
    void OnStart() override;

    void OnConstructionAdded(const Construction& construction);
    void OnConstructionRemoved(const Construction& construction);
    void ConstructionDamaged(const Construction& construction);
    void ConstructionRepaired(const Construction& construction);

    ConstructionInfo* GetInfo(const GameConstruction& construction);
    void SetModel(ConstructionInfo& info, bool damaged);
    void OnModelLoaded(const GameConstruction& construction, int loadingIndex, SceneNode* node);
    void Fit(GameConstructionBeh& beh, const Construction& construction);
    void AddRepairNotificator(GameConstructionBeh& beh);
    void AddFloatingProductionBillboard(GameConstructionBeh& beh);

    Ref<Container> _container;
    Ref<GameRaft> _gameRaft;
    Ref<ConstructionRendererHelper> _rendererHelper;
    Ref<TemplateSpawner::Factory> _repairNotificatorFactory;
    std::map<std::uint32_t, ConstructionInfo> _allPlacedConstructions; ///< By id.
    int _loadCount = 0;
};

} // namespace tide
