#pragma once

#include "game/core/messages/MessageToken.h"
#include "game/ui/WinBase.h"

#include <map>
#include <string>
#include <vector>

namespace tide {

class Camera;
class Canvas;
class CanvasGroup;
class Joystick;
class PopupConfig;
class TouchListener;

/// Owns every window and popup, and outlives all scenes. One window is open at a time, in place of the HUD;
/// popups stack on top of either.
class GUIManager final : public Component {
public:
    Link<CanvasGroup> hudGroup{this, "hudGroup"};
    // Only the windows and popups that are active at load are found.
    Link<SceneNode> windowsGroup{this, "windowsGroup"};
    Link<SceneNode> popupsGroup{this, "popupsGroup"};
    /// Neither HUD nor window, but over the world as the HUD is: the building's widget, hints and the like.
    Link<SceneNode> panelsGroup{this, "panelsGroup"};
    Link<Canvas> popupBg{this, "popupBg"};
    Link<PopupConfig> adsNotAvailableMessage{this, "adsNotAvailableMessage"};
    Link<PopupConfig> oldVersionWarningPopupConfig{this, "oldVersionWarningPopupConfig"};
    Link<Canvas> mainCanvas{this, "mainCanvas"};
    Link<Camera> uiCamera{this, "uiCamera"};

    /// Raised and cleared in the manager's first frame. Without a handler here the manager does not listen
    /// to requests, deaths or the construction widget.
    static Event<>& OnGUIInitialized();
    /// Raised at the end of the first frame.
    static Event<>& ReadyForUse();
    /// Raised by every close that leaves no window and no popup.
    static Event<>& AllClosed();

    [[nodiscard]] static GUIManager* GetInstance();
    [[nodiscard]] static Camera& GetUICamera();
    [[nodiscard]] static Canvas& GetMainCanvas();
    [[nodiscard]] static Joystick* GetJoystick();

    /// Opens the window or popup of that type, if there is one.
    static void OpenWindow(WindowType type, const Value& setup = {});
    /// `None` means the top popup, or else the window; it passes over speech bubbles, which only their own
    /// type closes. A window named by its type is closed whatever popups lie over it, and they stay open.
    static void CloseWindow(WindowType type = WindowType::None);
    /// Closes that very window or popup, whatever lies above it: what its own close button does.
    static void Close(WinBase& window);
    /// What a close of the top reaches: the top popup that is not a speech bubble, or else the window last
    /// opened; null when none is open.
    [[nodiscard]] static WinBase* GetTopmost();
    static void OpenVersionWarningPopup();

    // The construction widget never counts as open.
    static void ShowConstructionWidget(SceneNode* target);
    static void HideConstructionWidget();
    [[nodiscard]] WinBase* GetConstructionWidget();

    void OpenWindow(WinBase& window, const Value& setup);
    void OpenPopup(WinBase& popup, const Value& setup);
    void OnCloseWnd(WindowType type);
    void CloseAll(bool showHud);
    void CloseAllWindows();
    void CloseAllPopups();

    void HideHud(bool immediately);
    void ShowHud();
    /// While the cinema's letterbox stands the HUD stays hidden, whatever closes meanwhile; it comes back as
    /// the letterbox goes.
    void SetCinemaShown(bool isShown) { _isCinemaShown = isShown; }
    void ShowPopupBg();
    void HidePopupBg();

    [[nodiscard]] bool IsAnyWindowOpen() const { return !_openedWindowsQueue.empty(); }
    [[nodiscard]] bool IsAnyPopupOpened() const { return !_openedPopupQueue.empty(); }
    [[nodiscard]] bool IsAnyPopupOpenedBesides(WindowType type) const;
    /// Besides speech bubbles.
    [[nodiscard]] bool IsAnyStayingPopupOpened() const;
    [[nodiscard]] bool IsAnyOpened() const { return IsAnyWindowOpen() || IsAnyPopupOpened(); }
    /// Without the popups.
    [[nodiscard]] std::vector<WindowType> GetOpenedWindowTypes() const;
    [[nodiscard]] std::vector<WindowType> GetOpenedPopupTypes() const;
    /// For the log: "Total: 1; 0 ) Inventory;".
    [[nodiscard]] std::string GetActiveWindows() const;
    [[nodiscard]] bool IsPlayerDead() const { return _isPlayerDead; }
    [[nodiscard]] bool IsCinemaShown() const { return _isCinemaShown; }
    /// From the blow that kills to the death window: nothing opens then, and the HUD is locked and grey.
    [[nodiscard]] static bool IsPlayerDying();

private:
    struct PopupInfo {
        Ref<WinBase> window;
        Value data; ///< The set-up that it was last opened with.
    };
    /// A popup kept unseen under another, with its group's looks from before.
    struct CoveredPopup {
        Ref<WinBase> window;
        float alpha;
        bool blocksRaycasts;
    };

    void Construct(Container& container) override;
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnApplicationPause(bool isPaused) override;
    void OnUpdate() override;
    void SetWidgetCovered(bool isCovered);

    void ListenForNotices();
    void ListenForRequests();
    void OnPlayerFalling(bool justNow);
    void OnPlayerDied();
    void OnPlayerResurrected();
    void OpenAdsNotAvailablePopup();

    [[nodiscard]] bool IsForPopups(WindowType type) const;
    void ClosePopup(WindowType type);
    void CloseListedPopup(std::vector<PopupInfo>::iterator entry);
    void ReshowTopPopup();
    /// Draws only the topmost popup of those that cover what is beneath them; the others stay open, unseen
    /// and untouchable, until they are on top again.
    void ShowTopPopupAlone();
    [[nodiscard]] static bool CoversPopupsBeneath(const WinBase& popup);
    void Cover(WinBase& popup);
    void Uncover(const WinBase& popup);
    static void Restore(const CoveredPopup& covered);
    void CloseListedWindow(WindowType type);
    void CloseListedWindow(std::vector<Ref<WinBase>>::iterator entry);
    void ShowHudIfNoWindow();
    void OpenDeathWindow();
    void CheckAllClosed() const;

    std::vector<Ref<WinBase>> _allWindows;
    std::vector<Ref<WinBase>> _popups;
    std::map<WindowType, Ref<WinBase>> _windowPerType;
    std::map<WindowType, Ref<WinBase>> _popupPerType;
    std::vector<Ref<WinBase>> _openedWindowsQueue;
    std::vector<PopupInfo> _openedPopupQueue; ///< The top one last.
    std::vector<CoveredPopup> _coveredPopups;
    std::vector<MessageToken> _subscriptionTokens;
    Ref<Joystick> _joystick;
    Ref<TouchListener> _touchListener;
    Ref<WinBase> _constructionWidget;
    bool _isPlayerDead = false;
    bool _isCinemaShown = false;
};

} // namespace tide
