#pragma once

#include "engine/base/Math.h"
#include "game/ui/WinBase.h"
#include "game/world/triggers/Messenger.h"

namespace tide {

class BaseItem;
class GUIManager;
class ILocalizationManager;
class LayoutGroup;
class MyButton;
class WorldObjectToCanvasPositionSetter;

/// Shows a messenger's messages over a point of the world: a note page by page, or a line for a while.
/// It gives way to any other window.
class MessengerPopup final : public WinBase {
public:
    /// Lays out the icon and the texts.
    Link<LayoutGroup> background{this, "background"};
    float maxWidth = 600;
    Vec2 iconSize{180, 180};
    Vec2 padding{};
    /// Metres along the ground between the hero and the point that the popup follows, beyond which he has
    /// walked away from what he read and it closes; 0 for never, as for speech that follows the camera.
    float leavingDistance = 0;

    /// The set-up is an `IMessengerObject`, which replaces the one being shown.
    bool ShowWindow(const Value& setup) override;
    void HideWindow() override;
    /// It closes itself, when tapped, when its time is up, when another window opens, when the hero walks
    /// away from what it follows or when that goes so near the screen's edge, or beyond it, that the bubble
    /// no longer fits on the screen.
    [[nodiscard]] bool IsPassing() const override { return true; }
    /// Whether it is open with these words.
    [[nodiscard]] bool Says(std::string_view words) const;

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnUpdate() override;

    void ApplySizes();
    void OnWindowOpened(WindowType type);
    void ShowNextMessage();
    void SetData(const MessengerConfig::MessageInfo& message);
    void SetIcon(const std::string& name);
    void ShowCloseText();
    void SetButtonAction(void (MessengerPopup::*action)());
    void CloseSelf();
    /// Whether the bubble lies partly beyond the screen's edge.
    [[nodiscard]] bool IsCutByScreen() const;
    [[nodiscard]] bool IsLeftBehind() const;

    /// Null once an island's object has been destroyed.
    [[nodiscard]] IMessengerObject* GetMessenger() const { return _messenger.As<IMessengerObject>(); }
    [[nodiscard]] const MessengerConfig::MessageInfo* GetNextMessage() const;

    Ref<ILocalizationManager> _localizer;
    Ref<GUIManager> _guiManager;
    Ref<BaseItem> _item;
    Ref<WorldObjectToCanvasPositionSetter> _positionSetter;
    Ref<MyButton> _button; ///< A speech bubble has none.
    Value _messenger;
    int _messageIndex = 0;
    int _messagesCount = 0;
    std::optional<float> _secondsLeft; ///< None while the player does the closing.
};

} // namespace tide
