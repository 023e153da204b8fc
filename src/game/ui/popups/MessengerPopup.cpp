/*
 * Shows the messages of an `IMessengerObject` one after another in a bubble that follows the
 * messenger's target. `_messageIndex` points at the next message, not the one on show:
 * ShowNextMessage fills the bubble, then advances it. The button turns the page until the last
 * message, when it is switched to closing. OnUpdate also asks for closing when the bubble is cut
 * by the screen, the hero has walked off or the time is up. HideWindow tells the messenger that it
 * is finished if no message was left.
 */
#include "game/ui/popups/MessengerPopup.h"

#include "engine/base/Time.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/inject/Container.h"
#include "engine/scene/Screen.h"
#include "game/core/InjectHelper.h"
#include "game/core/events/UiEvents.h"
#include "game/ui/GUIManager.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/controls/WorldObjectToCanvasPositionSetter.h"
#include "game/ui/localization/ILocalizationManager.h"
#include "game/ui/windows/items/BaseItem.h"

namespace tide {

namespace {

constexpr float SHORTEST_DURATION = 0.001f; ///< Seconds.

} // namespace

bool MessengerPopup::ShowWindow(const Value& setup) {
    const auto* messenger = setup.As<IMessengerObject>();
    if (!messenger) {
        return false;
    }
    _messenger = setup;
    _messageIndex = 0;
    _messagesCount = messenger->GetMessagesCount();
    const float duration = messenger->GetDuration();
    // A duration of 0.001 or less, such as 0, means no time limit, so the bubble waits for taps; a
    // duration of 3 closes it after three seconds.
    _secondsLeft = duration > SHORTEST_DURATION ? std::optional(duration) : std::nullopt;
    // An open bubble skips the base call and is filled anew, so a second messenger takes over from
    // its own first message.
    if (!GetNode().IsActiveSelf() && !WinBase::ShowWindow(setup)) {
        return false;
    }
    _positionSetter->SetTarget(messenger->GetTarget(), ProcessFlag::Independent, messenger->GetOffset());
    // This must come before ShowNextMessage, which switches the button to closing when there is a
    // single message; the other order would undo that.
    SetButtonAction(&MessengerPopup::ShowNextMessage);
    ShowNextMessage();
    if (!_guiManager->IsAnyPopupOpenedBesides(windowType)) {
        _guiManager->HidePopupBg();
    }
    return true;
}

void MessengerPopup::HideWindow() {
    // Looked up before the window is hidden, and told after. Of three messages, closing at the
    // second leaves the index at 2 with a message still to come, so the messenger is not told.
    IMessengerObject* finished = GetNextMessage() ? nullptr : GetMessenger();
    SetButtonAction(nullptr);
    WinBase::HideWindow();
    if (finished) {
        finished->CloseMessenger();
    }
}

bool MessengerPopup::Says(std::string_view words) const {
    return !IsClosed() && _item && _item->text && _item->text->GetText() == words;
}

void MessengerPopup::Construct(Container& container) {
    _localizer = container.Resolve<ILocalizationManager>();
    _guiManager = container.Resolve<GUIManager>();
}

void MessengerPopup::OnCreate() {
    _item = GetComponentInChildren<BaseItem>();
    _positionSetter = GetComponent<WorldObjectToCanvasPositionSetter>();
    _button = GetComponentInChildren<MyButton>();
    ApplySizes();
    GlobalEvents::Ui().WindowWasOpened.Add({this, &MessengerPopup::OnWindowOpened});
}

void MessengerPopup::OnUpdate() {
    if (IsCutByScreen()) {
        CloseSelf(); // Its point was left behind: as a strip at the edge it could be neither read nor tapped.
        return;
    }
    if (IsLeftBehind()) {
        CloseSelf(); // A reader who walks off is done with it.
        return;
    }
    if (_secondsLeft && (*_secondsLeft -= Time::GetDelta()) <= 0) {
        // Cleared before closing is asked for, so that a later frame does not ask again because of
        // the same time limit.
        _secondsLeft.reset();
        CloseSelf();
    }
}

void MessengerPopup::ApplySizes() {
    background->padding = {padding.x, padding.y, padding.x, padding.y};
    _item->text->GetComponent<LayoutElement>()->SetMaxSize({maxWidth, -1});
    // Equal least and preferred sizes keep a small picture from shrinking the icon's room.
    _item->image->GetComponent<LayoutElement>()->SetMinSize(iconSize).SetPreferredSize(iconSize);
}

void MessengerPopup::OnWindowOpened(WindowType type) {
    // The event comes for this window's own opening too, which must not close it.
    if (type != windowType && !IsClosed()) {
        _guiManager->OnCloseWnd(windowType);
    }
}

void MessengerPopup::ShowNextMessage() {
    const MessengerConfig::MessageInfo* message = GetNextMessage();
    if (message) {
        SetData(*message);
        ++_messageIndex;
    }
    // With two messages, the first call leaves the index at 1 and the second at 2, which brings
    // the closing text. A messenger with no message gets there at once, so a tap can still close
    // the bubble.
    if (!message || _messageIndex >= _messagesCount) {
        ShowCloseText();
    }
    // The new text changes the bubble's size, so the layout is rebuilt here instead of being left
    // for later.
    Layout::RebuildNow(background->GetNode());
}

void MessengerPopup::SetData(const MessengerConfig::MessageInfo& message) {
    SetIcon(message.icon);
    _item->SetText(_localizer->GetText(message.text),
                   _secondsLeft ? "" : "\n " + _localizer->GetText("TAP_TO_CONTINUE"));
}

void MessengerPopup::SetIcon(const std::string& name) {
    // The picture's room is kept while it loads, as after a relaunch, so that the bubble and its page turner
    // stand where they stay: a picture that comes late only shows, and moves nothing from under a finger.
    Image& image = *_item->image;
    // Runs when the load answers: a sprite is shown in the room kept for it, while a null one
    // switches the node off and gives the room up.
    const auto show = [this](const Sprite* sprite) {
        _item->image->SetEnabled(true);
        _item->image->GetNode().SetActive(sprite != nullptr);
    };
    _item->SetImage(nullptr, true);
    image.SetEnabled(false);
    image.GetNode().SetActive(!name.empty());
    if (!name.empty()) {
        _item->SetImage(name, {this, show});
    }
}

void MessengerPopup::ShowCloseText() {
    if (!_secondsLeft) {
        _item->SetText2(_localizer->GetText("TAP_TO_CLOSE"));
    }
    // Set for timed messages as well: they show no hint to tap, but a tap on the last one still
    // closes it early.
    SetButtonAction(&MessengerPopup::CloseSelf);
}

void MessengerPopup::SetButtonAction(void (MessengerPopup::*action)()) {
    if (_button) {
        _button->Subscribe(action ? Callback<const PointerEvent&>{this, action} : nullptr);
    }
}

void MessengerPopup::CloseSelf() {
    GlobalEvents::Ui().CloseWindow.Invoke(windowType);
}

bool MessengerPopup::IsCutByScreen() const {
    const Rect shown = RectTransform::Of(background->GetNode()).GetScreenRect();
    const Rect screen{{0, 0}, Screen::GetSize()};
    // A rectangle still empty does not count as cut. Otherwise one edge outside is enough, as with
    // a bubble that starts at x = -1.
    return !shown.IsEmpty() && !screen.Encloses(shown);
}

bool MessengerPopup::IsLeftBehind() const {
    const IMessengerObject* messenger = GetMessenger();
    const SceneNode* target = messenger ? messenger->GetTarget() : nullptr;
    const SceneNode* hero = InjectHelper::GetPlayerTrm();
    // A distance of zero or less turns this check off, as does a missing target or hero.
    if (leavingDistance <= 0 || !target || !hero) {
        return false;
    }
    const Vec3 apart = hero->GetPosition() - (target->GetPosition() + messenger->GetOffset());
    // Height is left out: a difference of (3, 10, 4) counts as a distance of 5.
    return Length(Vec2(apart.x, apart.z)) > leavingDistance;
}

const MessengerConfig::MessageInfo* MessengerPopup::GetNextMessage() const {
    const IMessengerObject* messenger = GetMessenger();
    return messenger ? messenger->GetMessage(_messageIndex) : nullptr;
}

} // namespace tide
