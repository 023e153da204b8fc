/*
 * Tries out handlers and views directly, without a screen that holds them. Nodes and a pool are
 * built by hand, a handler or a change of gold is set off, and the result is read from the text,
 * the fill or the messages heard.
 */
#include "engine/assets/Assets.h"
#include "engine/canvas/Image.h"
#include "game/core/messages/ItemMessages.h"
#include "game/core/messages/UiMessages.h"
#include "game/ui/buttons/ButtonHandlers.h"
#include "game/ui/hud/statuses/StatViewHandler.h"
#include "game/ui/hud/statuses/StatusView.h"
#include "game/ui/windows/items/CurrencyViews.h"
#include "game/ui/windows/items/SimpleItemBeh.h"
#include "scenarios/hud/HudScenario.h"

namespace tide {
namespace {

struct ClickCounter final : Object, ICanClick {
    void OnClick() override { ++clicks; }
    int clicks = 0;
};

/// The parts of the interface kit that no screen uses at present.
using SpareWidgets = HudScenario;

TEST_F(SpareWidgets, SharedStatHandlersDrawWithWhatTheViewHas) {
    SceneNode& label = SceneNode::Create("Label");
    SceneNode& bar = SceneNode::Create("Bar");
    const auto& text = label.AddComponent<Text>();
    const auto& image = bar.AddComponent<Image>();
    // One node has only a text and the other only an image, so each handler also meets a node that
    // lacks what it draws on and must pass over it.
    const auto drawBoth = [&](StatViewHandler& handler, float value) {
        handler.Handle(label, value);
        handler.Handle(bar, value);
    };

    drawBoth(Assets::Make<TextViewStatHandler>(), 2.5f);
    // A quarter of the greatest value, hence a fill of 0.25.
    drawBoth(Assets::Make<ProgressViewStatHandler>(), static_cast<float>(StatusView::GetMaxValue()) / 4);
    EXPECT_EQ(text.GetText(), "2.5");
    EXPECT_FLOAT_EQ(image.GetFillAmount(), 0.25f);

    auto& rate = Assets::Make<HelperViewStatHandler>();
    drawBoth(rate, 10);
    driver->Wait(0.5);
    // Shows the change per second and without a sign: from 10 to 9 in 0.5 seconds is 1 / 0.5 =
    // 2.00.
    drawBoth(rate, 9);
    EXPECT_EQ(text.GetText(), "2.00");

    // A value of 0.9 is already too little to keep the node visible.
    Assets::Make<VisibleViewStatHandler>().Handle(bar, 0.9f);
    EXPECT_FALSE(bar.IsActiveSelf());
}

TEST_F(SpareWidgets, ButtonHandlersPassTheClickOn) {
    // Both handlers write to one string, so it shows that each message came once and in the order
    // of the clicks.
    std::string heard;
    MessageHub::Subscribe<CancelPlayerAction>({this, [&] { heard += "cancel "; }});
    MessageHub::Subscribe<TakeLootRequested>({this, [&] { heard += "take"; }});
    Assets::Make<CancelPlayerActionButtonHandler>().Handle({});
    Assets::Make<TakeLootRequestButtonHandler>().Handle({});
    EXPECT_EQ(heard, "cancel take");

    ClickCounter target;
    auto& forwarder = Assets::Make<DumClickButtonHandler>();
    forwarder.Handle(&target);
    // A number cannot be clicked and is ignored, so the count stays at 1.
    forwarder.Handle(7);
    EXPECT_EQ(target.clicks, 1);
}

TEST_F(SpareWidgets, APooledPlainViewCanCountGold) {
    Template::Register("Purse", [](SceneNode& root) {
        auto& view = root.AddComponent<SimpleItemBeh>();
        view.image = root.AddComponent<Image>();
        view.text = root.AddChild("Count").AddComponent<Text>();
        root.AddComponent<CurrencyItemBeh>();
    });
    Container& container = Context::GetProjectContainer();
    // The pool makes its views from the template, which therefore has to be registered first.
    container.Bind<SimpleItemBeh::Factory>(PoolSettings{Template::Get("Purse")});
    SimpleItemBeh& purse = container.Resolve<SimpleItemBeh::Factory>().Create();

    // Given after the view was created, so the text must follow the change and show the whole sum
    // held, not just the 5.
    Give(GOLD, 5);
    EXPECT_EQ(purse.text->GetText(), std::to_string(Profile().GetGold()));
    // Returns the view to its pool, which turns the node off but keeps it, so it can still be
    // asked.
    purse.Dispose();
    EXPECT_FALSE(purse.GetNode().IsActiveSelf());
}

} // namespace
} // namespace tide
