/*
 * Checks that asking a renderer for its own material copies the shared one on first use, and that
 * changes to the copy do not reach the default material.
 */
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace tide {

using MaterialTest = EngineTest;

TEST_F(MaterialTest, ARenderersOwnMaterialIsCopiedOnceAndLeavesTheSharedOneAlone) {
    auto& renderer = SceneNode::Create("Zone").AddComponent<MeshRenderer>();
    const auto own = renderer.GetMaterial();
    own->SetColor("tintColor", Color::Black());

    EXPECT_EQ(renderer.GetMaterial(), own);
    EXPECT_EQ(renderer.GetSharedMaterial(), own);
    EXPECT_EQ(own->GetName(), "Default");
    EXPECT_EQ(Material::GetDefault()->GetColor("tintColor"), Color::White());

    // Assigning a shared material drops the earlier copy, so the next request has to make a new
    // one.
    renderer.SetSharedMaterial(Material::GetDefault());
    EXPECT_NE(renderer.GetMaterial(), Material::GetDefault());
}

} // namespace tide
