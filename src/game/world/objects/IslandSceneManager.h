#pragma once

#include "engine/scene/Component.h"
#include "game/data/records/RecordsFwd.h"

#include <memory>
#include <vector>

namespace tide {

class IslandsController;
class SceneObjectBeh;

/// Binds the objects of an island's scene to their saved records, and resets those whose time has come.
class IslandSceneManager final : public Component {
public:
    /// An object's index is its id in the save: only ever append, and leave a gap for one that is removed.
    std::vector<Ref<SceneObjectBeh>> listOfSceneObjects;

    /// Whether some object out on the island holds what its gold mark stands over. False while no island is
    /// loaded. What a creature still alive carries is not out yet, and has no mark to be looked for.
    [[nodiscard]] static bool IsAnyObjectInImportantState();
    /// Seconds; 0 while no island is loaded.
    [[nodiscard]] static int GetTimeTillReset();

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnStart() override;
    void BindObjects(records::IslandInfo& island, bool isResetDue) const;

    Ref<IslandsController> _islandsController;
    Ref<records::VisitedIslands> _visitedIslands;
};

} // namespace tide
