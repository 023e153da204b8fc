#include "engine/canvas/CanvasGroup.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/models/world/LocationConfig.h"
#include "game/data/records/World.h"
#include "game/raft/GameRaft.h"
#include "game/ui/GUIManager.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/hud/travel/MapButtons.h"
#include "game/ui/windows/islands/TabRandomIslands.h"
#include "game/ui/windows/map/WinWorldMap.h"
#include "game/world/LocationsController.h"
#include "game/world/map/GlobalMapLineRenderer.h"
#include "game/world/map/ScenarioLocationView.h"
#include "scenarios/world/IslandScenario.h"

namespace tide {

class WorldMap : public IslandScenario {
protected:
    static WinWorldMap& Map() { return *Scenes::FindComponent<WinWorldMap>(Search::IncludeInactive); }
    static bool IsLegShown(int leg) { return Map().globalMapLineRenderer->lines.at(leg)->IsActiveSelf(); }

    void TapAndWait(const std::string& path) {
        driver->TapNode(path);
        driver->Wait(0.5);
    }
};

TEST_F(WorldMap, LeadsToAnIslandAndTheLeaveZoneLeadsBack) {
    TapAndWait("MapButton");
    EXPECT_FALSE(IsLegShown(0));
    TapAndWait("ShellBeach/Picture");
    EXPECT_TRUE(IsLegShown(0));
    EXPECT_FALSE(IsLegShown(1));

    const int energy = Profile().GetEnergy();
    driver->TapNode("ShellBeach/Land");
    EXPECT_EQ(Profile().GetEnergy(), energy - 10);
    AwaitHeroIn(SHELL_BEACH);
    driver->Restart(5);
    AwaitHeroIn(SHELL_BEACH);

    // The zone outlasts a window, and the map opens only inside it.
    const SceneNode& inZoneMark = *Scenes::FindComponent<LeaveIslandButton>()->activeView;
    TapAndWait("MapButton");
    TapAndWait("WinWorldMap/Close");
    EXPECT_TRUE(inZoneMark.IsActiveInHierarchy());
    const Vec3 landing = Hero().GetPosition();
    driver->HoldKey(Key::W, 1.5);
    TapAndWait("MapButton");
    EXPECT_TRUE(Map().IsClosed());
    EXPECT_FALSE(inZoneMark.IsActiveInHierarchy());

    Hero().SetPosition(landing);
    driver->Wait(0.3);
    TapAndWait("LeaveIslandButton");
    driver->TapText("To the raft");
    AwaitHeroIn("Raft");
    TapAndWait("RandomIslandButton");
    EXPECT_NE(Scenes::FindComponent<TabRandomIslands>(), nullptr);
}

TEST_F(WorldMap, TheRaftMarkerZoomsInAndThenClosesIt) {
    TapAndWait("MapButton");
    TapAndWait("HomeSea/Raft");
    TapAndWait("ShellBeach/Picture");
    TapAndWait("HomeSea/Raft");
    EXPECT_FALSE(Map().IsClosed());
    EXPECT_FALSE(IsLegShown(0));
    TapAndWait("HomeSea/Raft");
    EXPECT_TRUE(Map().IsClosed());
}

} // namespace tide
