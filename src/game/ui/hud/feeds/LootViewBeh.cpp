/*
 * Runs one line of the pick-up feed: its texts, its time on show and its slides. Spawning resets
 * the pooled entry and starts its time. When that runs out the entry only raises an event, and the
 * feed manager answers with `Discard`, which slides it away and disposes of it.
 */
#include "game/ui/hud/feeds/LootViewBeh.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/RectTransform.h"
#include "engine/inject/Container.h"
#include "engine/text/FormatText.h"
#include "game/data/models/items/ItemModel.h"
#include "game/data/records/Inventory.h"
#include "game/ui/localization/ILocalizationManager.h"
#include "game/ui/overlays/Fade.h"
#include "game/ui/windows/items/BaseItem.h"

#include <algorithm>
#include <cmath>

namespace tide {

namespace {

constexpr Color NO_ROOM_COLOR{0.9056604f, 0.3263506f, 0.1409754f, 1};
/// Of a slide's time, how much its fade takes.
constexpr float FADE_SHARE = 0.9f;

} // namespace

void LootView::Start(float delaySeconds, LootViewBeh& beh) {
    // The earlier delay has to go, or it would still report a time-out at its old moment.
    DisposeAndForget(_delay);
    _delay = _delayFactory.Create(delaySeconds, {&beh, &LootViewBeh::HandleTimeOut}, ProcessFlag::UI);
}

void LootViewBeh::OnSpawned(const records::ItemInSlot& item) {
    _canvasGroup->alpha = 0;
    _baseItem->SetImage(item.GetItem()->iconName);
    ShowTexts(item);
    // A pooled entry may still carry a held time from its last use.
    _heldSeconds = -1;
    _lootView->Start(DISPLAY_TIME, *this);
    // The feed manager reads the size right after creation to place the entry, so the layout must
    // already fit the new texts.
    Layout::RebuildNow(GetNode());
}

void LootViewBeh::ShowFor(float seconds) {
    _heldSeconds = -1;
    _lootView->Start(seconds, *this);
}

void LootViewBeh::HoldTime() {
    // A second hold changes nothing, so the time saved by the first is kept.
    if (_heldSeconds < 0) {
        // Read before the delay is stopped, and kept at zero or more because a negative value
        // means that the time is running.
        _heldSeconds = std::max(0.0f, TimeLeft());
        _lootView->Stop();
    }
}

void LootViewBeh::ResumeTime() {
    if (_heldSeconds >= 0) {
        ShowFor(_heldSeconds);
    }
}

void LootViewBeh::MoveTo(float moveToY, float moveFromY, float moveDuration) {
    SetY(moveFromY);
    Slide(moveToY, 1, moveDuration);
}

void LootViewBeh::Discard(float moveToY, float moveDuration) {
    Slide(moveToY, 0, moveDuration).OnComplete({this, [this] { Dispose(); }});
}

Vec2 LootViewBeh::GetSize() const {
    return RectTransform::Of(GetNode()).GetSize();
}

void LootViewBeh::Construct(Container& container) {
    _lootView = container.ResolveShared<LootView>();
    _localizer = container.Resolve<ILocalizationManager>();
    _baseItem = GetComponent<BaseItem>();
    _canvasGroup = GetComponent<CanvasGroup>();
}

void LootViewBeh::ShowTexts(const records::ItemInSlot& item) {
    const int count = item.GetCount();
    // A count of 3 shows "+ 3" with the item's name, while -3 shows "3" with the full inventory
    // message.
    if (count > 0) {
        _baseItem->SetText(FormatText("+ {0}", count), Color::White(), item.GetItem()->name.GetValue(),
                           Color::White());
    } else {
        _baseItem->SetText(std::to_string(-count), Color::White(),
                           _localizer->GetText("Msg/INVENTORY_IS_FULL"), NO_ROOM_COLOR);
    }
}

Tween LootViewBeh::Slide(float toY, float toAlpha, float seconds) {
    // Ends a slide still under way, so that two do not set y at once.
    Tweens::Kill(*this);
    // The fade ends before the slide, 0.45 s into one of 0.5 s, so a discarded entry is invisible
    // before it is disposed of.
    FadeGroup(*_canvasGroup, toAlpha, FADE_SHARE * seconds, Ease::OutQuad);
    return Tweens::To(*this, &LootViewBeh::GetY, &LootViewBeh::SetY, toY, seconds);
}

void LootViewBeh::SetY(float y) {
    const Vec3 position = GetNode().GetLocalPosition();
    // Rounded to whole units at each step of a slide; x and z stay as they are.
    GetNode().SetLocalPosition({position.x, std::round(y), position.z});
}

} // namespace tide
