#include "engine/render/Camera.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "game/world/resources/ResourcesSceneObject.h"
#include "platform/storage/Files.h"
#include "scenarios/world/IslandScenario.h"

namespace tide {

namespace {

/// Stands the hero behind things, as the camera sees them, and counts how much of his figure shows.
class HiddenHero : public IslandScenario {
protected:
    /// Of the pixels that the hero's figure takes when drawn alone, the share that his being there changes
    /// in the whole picture: near 1 while he, or his shape, shows through what stands before him.
    [[nodiscard]] float ShareOfHeroSeen() {
        Camera& camera = *Camera::GetMain();
        const LayerMask all = camera.cullingMask;
        const LayerMask hero = MaskOfLayer(LayerMaskStruct::Player) | MaskOfLayer(LayerMaskStruct::Equipment);
        const auto capture = [&](LayerMask mask) {
            camera.cullingMask = mask;
            return driver->Capture();
        };
        const Screenshot alone = capture(hero);
        const Screenshot bare = capture(0);
        const Screenshot whole = capture(all);
        const Screenshot without = capture(all & ~hero);
        camera.cullingMask = all;
        int figure = 0;
        int seen = 0;
        for (std::size_t at = 0; at < alone.pixels.size(); ++at) {
            if (alone.pixels[at] != bare.pixels[at]) {
                ++figure;
                seen += static_cast<int>(whole.pixels[at] != without.pixels[at]);
            }
        }
        return figure == 0 ? 0.0f : static_cast<float>(seen) / static_cast<float>(figure);
    }

    /// At each quality, the hero a little beyond the node, as the camera looks, and to either side of it.
    void ExpectSeenBehind(const SceneNode& node, float beyond) {
        driver->SetDrawing(true);
        const Vec3 away = Normalized(Camera::GetMain()->GetNode().GetForward() * Vec3(1, 0, 1));
        for (const auto level : {Quality::Level::Low, Quality::Level::Medium, Quality::Level::High}) {
            Quality::SetLevel(level);
            for (const float side : {-0.5f, 0.0f, 0.5f}) {
                Hero().SetPosition(node.GetPosition() + away * beyond + Vec3(side, 0, 0));
                driver->Wait(0.5);
                EXPECT_GT(ShareOfHeroSeen(), 0.95f) << node.GetName() << " at quality "
                                                    << static_cast<int>(level) << ", " << side << " aside";
            }
        }
    }
};

} // namespace

TEST_F(HiddenHero, HeShowsThroughAPalmOfShellBeach) {
    Land();
    ExpectSeenBehind(ObjectNamed<ResourcesSceneObject>("Palm").GetNode(), 1.8f);
}

TEST_F(HiddenHero, HeShowsThroughTheHarpoonOfARaft) {
    driver.reset();
    WriteSave(ReadFile(GetProjectAssets().parent_path() / "tests" / "saves" / "middle" / "Profile.save"));
    Launch();
    AwaitHeroIn("Raft");
    ExpectSeenBehind(*Scenes::FindNode("Raft/RaftHarpoon"), 0.8f);
}

} // namespace tide
