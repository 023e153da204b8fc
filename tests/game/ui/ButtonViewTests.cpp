/*
 * Checks how button pictures settle when requests overlap, and how a tap moves the selection
 * within a group. A sprite asked for by name arrives some frames later, so the tests run frames
 * before they look; one given as a Sprite needs no such wait.
 */
#include "engine/assets/Sprite.h"
#include "engine/canvas/Image.h"
#include "game/ui/buttons/ButtonView.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/controls/SelectableItemBeh.h"
#include "game/ui/windows/items/BaseItem.h"
#include "support/EngineTest.h"

namespace tide {
namespace {

using ButtonViewTest = EngineTest;

TEST_F(ButtonViewTest, ALateSpriteIsDroppedAfterANewerRequestOrAClear) {
    SceneNode& node = SceneNode::Create("Button");
    auto& view = node.AddComponent<ButtonView>();
    view.buttonImage = node.AddComponent<Image>();
    view.icon = node.AddChild("Icon").AddComponent<Image>();

    // The later request drops this one although it is for another image: the view keeps only its
    // newest request.
    view.SetButtonSprite("ui_disc");
    view.SetIconSprite("ui_star");
    RunFrames(2);
    EXPECT_EQ(view.buttonImage->GetSprite(), nullptr);
    EXPECT_EQ(view.icon->GetSprite(), Sprite::Get("ui_star"));

    view.SetIconSprite("ui_lock");
    // Without the clear's cancelling, the lock could still arrive in the next frames and replace
    // the gear.
    view.Clear();
    view.SetIconSprite(Sprite::Get("ui_gear"));
    RunFrames(2);
    EXPECT_EQ(view.icon->GetSprite(), Sprite::Get("ui_gear"));
}

using SelectableItemTest = EngineTest;

SelectableItemBeh& MakeSelectable(Tag* group) {
    SceneNode& node = SceneNode::Create("Item").SetActive(false);
    node.AddComponent<MyButton>();
    auto& item = node.AddComponent<BaseItem>();
    // Both fields share one Image, so the selection shows as a change of this background's sprite.
    item.image = item.bg = node.AddChild("Background").AddComponent<Image>();
    item.bg->SetSprite("ui_slot");
    auto& selectable = node.AddComponent<SelectableItemBeh>();
    selectable.selectedBg = Sprite::Get("ui_slot_selected");
    selectable.itemTag = group;
    node.SetActive(true);
    return selectable;
}

TEST_F(SelectableItemTest, ATapDeselectsOnlyItsOwnGroup) {
    // The first and third items have no tag and so form one group. Tapping the third deselects the
    // first, while the second, alone under its own tag, stays selected.
    const std::vector views{&MakeSelectable(nullptr), &MakeSelectable(&Assets::Make<Tag>()),
                            &MakeSelectable(nullptr)};
    std::vector<bool> selected;
    for (const SelectableItemBeh* view : views) {
        view->GetComponent<MyButton>()->onClick.Invoke();
    }
    for (const SelectableItemBeh* view : views) {
        selected.push_back(view->GetComponent<BaseItem>()->bg->GetSprite() == view->selectedBg);
    }
    EXPECT_EQ(selected, (std::vector{false, true, true}));
}

} // namespace
} // namespace tide
