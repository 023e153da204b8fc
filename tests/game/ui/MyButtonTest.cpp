/*
 * Calls a button's pointer handlers directly, without an event system, and records what its
 * listeners hear. The click test needs only the node; the long press also needs a container, which
 * supplies the tap handler and is ticked in the update phase to make time pass for it.
 */
#include "game/ui/controls/MyButton.h"

#include "engine/canvas/Image.h"
#include "engine/inject/Container.h"
#include "game/core/messages/MessageHub.h"
#include "game/core/messages/UiMessages.h"
#include "game/core/processes/ProcessManager.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/ui/controls/LongTapHandler.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace tide {
namespace {

using testing::ElementsAre;
using MyButtonTest = EngineTest;

TEST_F(MyButtonTest, AClickIsAnnouncedInOrderUnlessTheButtonIsLocked) {
    SceneNode& node = SceneNode::Create("Button");
    const auto& face = node.AddComponent<Image>();
    auto& button = node.AddComponent<MyButton>();
    button.applyColorToInnerImage = true;
    std::vector<std::string> heard;
    button.Subscribe({this, [&] { heard.push_back("callback"); }});
    button.onClick.Add({this, [&] { heard.push_back("listener"); }});
    MessageHub::Subscribe<OnButtonClicked>({this, [&] { heard.push_back("hub"); }});

    button.OnPointerClick({});
    button.SetInteractable(false);
    button.OnPointerClick({});
    // The order is fixed by the button, not by who signed up first: the callback was added first
    // and is heard last. Three entries after two clicks show that the locked one told nobody.
    EXPECT_THAT(heard, ElementsAre("listener", "hub", "callback"));
    EXPECT_EQ(face.GetColor(), MyButton::TEXT_LOCKED_COLOR);
}

TEST_F(MyButtonTest, ALongPressTakesASecondAndADragCancelsIt) {
    const auto container = std::make_shared<Container>();
    container->Bind<ProcessManager>();
    container->Bind<UpdateProcessHelper>().Transient();
    container->Bind<LongTapHandler>().Transient();
    container->BuildServices();
    container->Initialize();
    Engine::AddToPhase(FramePhase::Update, {container.get(), &Container::Tick});
    auto& button = container->AddComponent<MyButton>(SceneNode::Create("Button"));
    button.longTapTime = 0.3f;
    std::vector<bool> reports;
    button.GetLongTap()->AddListener({this, [&](bool isComplete) { reports.push_back(isComplete); }});

    button.OnPointerDown({});
    RunSeconds(0.8);
    // After 0.8 seconds the press is still unfinished, although longTapTime is 0.3, so the drag
    // ends it with a false report. The second that follows shows that the dropped press does not
    // complete later.
    button.OnDrag({});
    RunSeconds(1);
    EXPECT_THAT(reports, ElementsAre(false));

    button.OnPointerDown({});
    RunSeconds(2.5);
    EXPECT_THAT(reports, ElementsAre(false, true));
}

} // namespace
} // namespace tide
