/*
 * Checks that a camera's conversions between world, viewport and screen agree with each other and
 * with the view-projection matrix used for drawing. Points are sent to the screen, brought back,
 * and compared with the same point projected by the matrix. Further tests cover screens of other
 * shapes and the search for the main camera.
 */
#include "engine/render/Camera.h"

#include "engine/scene/Screen.h"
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
        // The point has y = 0, so the ray through its pixel must meet the default plane exactly
        // there.
        EXPECT_LT(Distance(ray.GetPoint(Plane{}.Raycast(ray).value()), point), 1e-3f);

        // Dividing by w gives coordinates from -1 to 1; adding 1 and scaling by half of 1280x720
        // turns them into pixels.
        const Vec4 clip = camera.GetViewProjection() * Vec4(point, 1);
        EXPECT_LT(Distance((Vec2(clip) / clip.w + 1.0f) * Vec2(640, 360), Vec2(onScreen)), 0.05f);
    }
    // Behind the camera the depth is negative. The loop has left the camera orthographic, so this
    // is checked for that projection.
    EXPECT_LT(camera.WorldToViewportPoint(node.GetPosition() - node.GetForward()).z, 0);
}

/// A camera that keeps the width of a wide shape: a narrower screen sees as far to each side as the wide one,
/// and further up and down, while a wider one keeps the height of the view; the drawn picture agrees.
TEST_F(CameraTest, ANarrowScreenSeesAsWideAsTheNarrowestShapeAllowed) {
    auto& camera =
        SceneNode::Create("Camera").SetPosition({0, 12, -10}).SetEuler({50, 0, 0}).AddComponent<Camera>();
    camera.narrowestAspect = 16.0f / 9;
    // Gives half the width and height seen at depth 10. Undoing the camera's rotation lays the
    // offset from middle to corner along the camera's own axes, so x and y can be read off. The
    // screen keeps the size set here, which the checks after the call rely on.
    const auto extentAt = [&camera](int width, int height) {
        Screen::SetSize(width, height);
        const Vec3 middle = camera.ViewportToWorldPoint({0.5f, 0.5f, 10});
        const Vec3 corner = camera.ViewportToWorldPoint({1, 1, 10});
        const Vec3 seen = Inverse(camera.GetNode().GetRotation()) * (corner - middle);
        return Vec2(seen);
    };
    const Vec2 wide = extentAt(1280, 720);
    const struct {
        int width, height;
        Vec2 expected;
    } shapes[] = {{1024, 768, {wide.x, wide.x * 3 / 4}}, {2560, 1080, {wide.y * 2560 / 1080, wide.y}}};
    // 1280x720 is exactly the narrowest aspect. At 1024x768 the width stays and the height becomes
    // 3/4 of it; at 2560x1080 the height stays and the width grows.
    for (const auto& [width, height, expected] : shapes) {
        EXPECT_LT(Distance(extentAt(width, height), expected), 1e-3f) << width << "x" << height;
        const Vec3 point{4, 0, 3};
        const Vec3 onScreen = camera.WorldToScreenPoint(point);
        const Vec4 clip = camera.GetViewProjection() * Vec4(point, 1);
        EXPECT_LT(Distance((Vec2(clip) / clip.w + 1.0f) * Vec2(width, height) / 2.0f, Vec2(onScreen)), 0.05f)
            << width << "x" << height << ": the picture is not drawn where the points are";
    }
}

TEST_F(CameraTest, TheMainCameraIsTheEnabledOneWithTheTag) {
    SceneNode::Create("Portrait").AddComponent<Camera>();
    EXPECT_EQ(Camera::GetMain(), nullptr);

    SceneNode& node = SceneNode::Create("World").SetTag("MainCamera");
    const Camera& main = node.AddComponent<Camera>();
    EXPECT_EQ(Camera::GetMain(), &main);
    // No frame runs before the next check, so a destroyed camera must stop being the main one at
    // once.
    node.Destroy();
    EXPECT_EQ(Camera::GetMain(), nullptr);
}

} // namespace tide
