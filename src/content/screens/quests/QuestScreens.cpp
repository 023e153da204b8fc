/*
 * Builds the quest cards on the HUD, the quests tab and the HUD button that leads to it. Cards,
 * rows and item tiles are registered as named templates; the lists hold empty containers, and
 * their installers receive the templates from which the contents are made. A tapped card and the
 * quests button share one handler, `OpenQuestsTab`. The name constants tie registration to lookup,
 * so use them on both sides.
 */
#include "content/screens/quests/QuestScreens.h"

#include "content/screens/Gui.h"
#include "content/screens/items/ItemWidgets.h"
#include "content/screens/kit/Kit.h"
#include "engine/assets/Sprite.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Template.h"
#include "game/ui/GUIManager.h"
#include "game/ui/badges/QuestButtonNotificator.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/controls/TabSwitcher.h"
#include "game/ui/hud/quests/QuestsInHud.h"
#include "game/ui/overlays/GhostOverHero.h"
#include "game/ui/windows/items/BaseItem.h"
#include "game/ui/windows/quests/QuestsInstallers.h"
#include "game/ui/windows/quests/TabQuests.h"

namespace tide {

using namespace kit;

namespace {

constexpr const char* CARD_TEMPLATE = "QuestCard";
constexpr const char* ROW_TEMPLATE = "QuestRow";
constexpr const char* TASK_ITEM_TEMPLATE = "QuestTaskItem";
constexpr const char* REWARD_TEMPLATE = "QuestReward";
constexpr const char* EARNED_REWARD_TEMPLATE = "QuestEarnedReward";
constexpr const char* FLYING_REWARD_TEMPLATE = "QuestFlyingReward";

// The height is the touch size, since the whole card is a button.
constexpr Vec2 CARD_SIZE{400, TOUCH_SIZE};
/// Tall enough for four lines of a quest's description beside its required item, so that no row needs to set
/// its description smaller than the others.
constexpr Vec2 ROW_SIZE{1340, 240};
// With rows of 240 the step from one to the next is 250, so a list 700 high shows two full rows
// and 200 of the third.
constexpr float ROW_GAP = 10;
constexpr float LIST_HEIGHT = 700;
constexpr float REWARD_SIZE = 104;
constexpr int MAX_REWARDS = 3;

void OpenQuestsTab() {
    // Must come before the search: the lookup does not include inactive nodes, so a closed
    // window's tabs would be missed.
    GUIManager::OpenWindow(WindowType::RandomIsland);
    if (auto* tabs = GUIManager::GetInstance()->windowsGroup->GetComponentInChildren<TabSwitcher>()) {
        // Asks for the default tab without naming quests, so changing the switcher's default also
        // changes where the cards and the button lead.
        tabs->ActivateDefaultTab();
    }
}

Widget OpeningQuests(Widget button) {
    // Adds to the click handlers and leaves those already there in place. The widget passed in
    // must have a `MyButton`.
    return button.Edit<MyButton>([](MyButton& found) { found.onClick.Add({&found, OpenQuestsTab}); });
}

// clang-format off
Widget CardFace(QuestHudView& view) {
    // A pivot at the middle of the left edge makes the text's position refer to where its lines
    // begin.
    const auto restOnTheLeft = [](RectTransform& rect) { rect.SetPivot({0, 0.5f}); };
    // One paragraph serves as both the item's second text and the quest's description, so writing
    // to either field changes the same words. Its layer is clipped, which cuts off whatever runs
    // past the edge.
    return View<BaseItem>([&](BaseItem& item) {
        return Art("ui_plate").Touchable().Add({
            Icon().Size(68).At({52, 6}, anchor::LEFT).Bind(item.image),
            Readout("", LIGHT.Sized(26)).Size(96, 32).At({52, -28}, anchor::LEFT).Bind(item.text),
            Layer("Window", {
                Paragraph("", LIGHT.Sized(27).Left()).Size(278, 80).At({}).Fading()
                    .Edit<RectTransform>(restOnTheLeft).Bind(item.text2).Bind(view.description)
                    .Bind(view.descriptionFade),
            }).Clipped(),
        });
    }).Named("Card").Size(CARD_SIZE.x, CARD_SIZE.y).At({}).Bind(view.itemView).Bind(view.card);
}

Widget Card(QuestHudView& view) {
    // Flips the sign of the view's default, so it must run once for a view: a second pass would
    // send the card back to the right.
    view.hiddenX = -view.hiddenX; // The cards stand on the left.
    // The outer widget keeps the card's place in the column and takes the tap, while the face
    // inside is bound separately as `card`.
    return OpeningQuests(Tappable(Widget("Quest").Size(CARD_SIZE.x, CARD_SIZE.y).Add({CardFace(view)})));
}

// Lays a finished face over the plain slot. The two have separate icons: `Summary` binds the one
// named "Emblem", while the finished one belongs to `questIconComplete` and needs its own picture.
Widget Emblem(QuestView& view) {
    const Widget done = View<BaseItem>([](BaseItem& item) {
        return Art("ui_slot_accepting").Add({
            Icon().Fill(16).Bind(item.image),
            Art("ui_round_positive").Size(56).Pin(anchor::BOTTOM_RIGHT, {-10, -10})
                .Add({Icon("ui_check", 34).At({0, 2})}),
        });
    });
    return Art("ui_slot").Size(140).Add({
        Icon().Named("Emblem").Fill(16),
        Widget(done).Named("Done").Fill().Bind(view.questIconComplete),
    });
}

// `Wide` on the view, the text column and the paragraph passes the row's spare width down to the
// description.
Widget Summary(QuestView& view) {
    return View<BaseItem>([&](BaseItem& item) {
        return Row({.gap = 24}, {
            Emblem(view).Bind(item.image, "Emblem"),
            Column({.gap = 12, .align = anchor::LEFT, .stretch = true}, {
                Paragraph("", BODY.Sized(30).Left(), 480).Wide().Bind(item.text),
                Bar(QuestView::IN_PROGRESS_COLOR, {300, 40})
                    .Bind(view.questProgress).Bind(view.questProgressText, "Value"),
            }).Wide(),
        });
    }).Wide().Bind(view.questIcon);
}

Widget QuestRow(QuestView& view) {
    // Looked up when a row is built, not when the templates are registered, where the flying
    // reward comes after the row.
    view.flyingRewardTemplate = Template::Get(FLYING_REWARD_TEMPLATE);
    // The reward box has a fixed width for three tiles, 3 * (104 + 8) - 8 = 328, so the buttons
    // stay in line from row to row even when a quest gives fewer.
    return Backed("ui_panel", Row({.gap = 20, .padding = {44, 12, 24, 16}}, {
        Art("ui_bar_fill").Size(14, ROW_SIZE.y - 52).At({24, 2}, anchor::LEFT).Bind(view.questHeaderLine),
        Summary(view),
        Row({.gap = 8}, {}).Named("Required").Bind(view.requiredItems).Bind(view.requiredResourcesContainer),
        Captioned("QUEST_REWARD",
            Row({.gap = 8, .align = anchor::LEFT}, {}).Named("Rewards")
                .Width(MAX_REWARDS * (REWARD_SIZE + 8) - 8).Bind(view.rewardContainer)),
        PrimaryButton("QUEST_CLAIM").Named("Claim").Width(230).Bind(view.claimButton),
        SecondaryButton("QUEST_HINT").Named("Hint").Width(230).Bind(view.showButton),
    })).Size(ROW_SIZE.x, ROW_SIZE.y).At({}, anchor::TOP).Fading();
}

Widget TaskItem(TaskItemBeh& view) {
    // The tile is built without a verdict; the view holds both backgrounds, one for a requirement
    // that is met and one for a lack.
    view.bgGreen = Sprite::Get("ui_slot_accepting");
    view.bgRed = Sprite::Get("ui_slot_lacking");
    return RequirementTile();
}

void AuthorItemPools(QuestsItemInstaller& installer) {
    installer.taskItemTemplate = Template::Get(TASK_ITEM_TEMPLATE);
    installer.rewardTemplate = Template::Get(REWARD_TEMPLATE);
    installer.rewardCompletedTemplate = Template::Get(EARNED_REWARD_TEMPLATE);
}

Widget QuestList(TabQuests& tab) {
    // One row and its gap, 240 + 10 = 250. Nothing here lays the rows out, as "Rows" is a plain
    // widget, so this step must follow the row's size.
    tab.contentSize = ROW_SIZE.y + ROW_GAP;
    // With its pivot at the top, the container grows downwards and its first row stays in place.
    const auto hangFromTheTop = [](RectTransform& rect) { rect.SetPivot(anchor::TOP); };
    return Stack({
        ScrollList(LIST_HEIGHT, Column({.align = anchor::TOP}, {
            Widget("Rows").Width(ROW_SIZE.x).Edit<RectTransform>(hangFromTheTop).Bind(tab.container),
        })).Height(LIST_HEIGHT),
        Column({Icon("quest_log_icon", 160), Paragraph("QUESTS_NONE")}).Bind(tab.noQuestsGroup),
    })
        .With<Context>()
        .With<QuestsWndInstaller>([](auto& installer) { installer.questTemplate = Template::Get(ROW_TEMPLATE); })
        .With<QuestsItemInstaller>(AuthorItemPools);
}
// clang-format on

void Register(const char* name, const Widget& widget) {
    // The widget is captured by copy, because callers pass temporaries that are gone before a
    // later build.
    Template::Register(name, [widget](SceneNode& root) { widget.BuildOn(root); });
}

} // namespace

Widget kit::QuestsTab() {
    return View<TabQuests>(QuestList);
}

// Run this before the lists are filled, since their installers ask for these names. Earned rewards
// differ from plain ones in their slot art alone.
void RegisterQuestTemplates() {
    Register(CARD_TEMPLATE, View<QuestHudView>(Card));
    Register(ROW_TEMPLATE, View<QuestView>(QuestRow));
    Register(TASK_ITEM_TEMPLATE, View<TaskItemBeh>(TaskItem));
    Register(REWARD_TEMPLATE, TappableItemTile(REWARD_SIZE).With<ItemIconWithAmount>());
    Register(EARNED_REWARD_TEMPLATE,
             TappableItemTile(REWARD_SIZE, "ui_slot_accepting").With<ItemIconWithAmount>());
    // Drawn one step above the windows, so that a reward in flight is not hidden by the window it
    // leaves.
    Register(FLYING_REWARD_TEMPLATE, Icon().At({}).Raised(draw_order::WINDOWS + 1));
}

void AddQuestCards(const Gui& gui) {
    View<QuestsInHud>([](QuestsInHud& list) { return Column({.gap = 8}, {}).Bind(list.container); })
        .With<CanvasGroup>()
        .With<GhostOverHero>()
        .With<Context>()
        .With<QuestsHudInstaller>(
            [](auto& installer) { installer.cardTemplate = Template::Get(CARD_TEMPLATE); })
        .BuildUnder(*gui.hud.quests);
}

void AddQuestsButton(const Gui& gui) {
    // The badge is added before the notificator, which finds it by the name "Badge", and starts
    // hidden so that nothing shows until there is news.
    OpeningQuests(HudButton("quest_log_icon", "QUESTS", MENU_BUTTON_SIZE))
        .Named("QuestsButton")
        .Add({Badge().Hidden()})
        .With<QuestButtonNotificator>([](auto& badge) { badge.notificator = badge.GetNode().Find("Badge"); })
        .BuildUnder(*gui.hud.menu);
}

} // namespace tide
