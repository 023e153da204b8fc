#include "engine/render/Camera.h"

#include "support/EngineTest.h"

namespace tide {

using CameraTest = EngineTest;

TEST_F(CameraTest, RaysPointsAndTheDrawnPictureAgree) {
    SceneNode& node = SceneNode::Create("Camera").SetPosition({3, 12, -9}).SetEuler({50, 20, 0});
    auto& camera = node.AddComponent<Camera>();
    const Vec3 point{8, 0, 1};
    for (const bool isOrthographic : {false, true}) {
        camera.isOrthographic = isOrthographic;
        const Vec3 onScreen = camera.WorldToScreenPoint(point);
        EXPECT_GT(onScreen.x, 640) << "the point lies to the camera's right";
        EXPECT_LT(Distance(camera.ScreenToWorldPoint(onScreen), point), 1e-3f);

        const Ray ray = camera.ScreenPointToRay(Vec2(onScreen));
        EXPECT_LT(Distance(ray.GetPoint(Plane{}.Raycast(ray).value()), point), 1e-3f);

        const Vec4 clip = camera.GetViewProjection() * Vec4(point, 1);
        EXPECT_LT(Distance((Vec2(clip) / clip.w + 1.0f) * Vec2(640, 360), Vec2(onScreen)), 0.05f);
    }
    EXPECT_LT(camera.WorldToViewportPoint(node.GetPosition() - node.GetForward()).z, 0);
}

TEST_F(CameraTest, TheMainCameraIsTheEnabledOneWithTheTag) {
    SceneNode::Create("Portrait").AddComponent<Camera>();
    EXPECT_EQ(Camera::GetMain(), nullptr);

    SceneNode& node = SceneNode::Create("World").SetTag("MainCamera");
    const Camera& main = node.AddComponent<Camera>();
    EXPECT_EQ(Camera::GetMain(), &main);
    node.Destroy();
    EXPECT_EQ(Camera::GetMain(), nullptr);
}

} // namespace tide
