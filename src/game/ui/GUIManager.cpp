/*
 * Keeps the lists of open windows and popups, and brings the HUD, the popups' background and the
 * construction widget into line with them. Static calls and game events name a window by type; the
 * tables built in OnStart turn that type into an object, which is then listed and shown. A close
 * takes the entry off its list before hiding it, then settles whether the HUD, the next popup or
 * the death window follows. Hiding and showing can lead back into the manager, so the lists are
 * changed before those calls. Until OnStart has filled the tables, opening by type finds nothing.
 */
#include "game/ui/GUIManager.h"

#include "engine/base/EnumNames.h"
#include "engine/base/RunLocal.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/Joystick.h"
#include "engine/inject/Container.h"
#include "engine/render/Camera.h"
#include "engine/text/FormatText.h"
#include "engine/tween/Tween.h"
#include "game/core/InjectHelper.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/events/IslandEvents.h"
#include "game/core/events/ProductionEvents.h"
#include "game/core/events/UiEvents.h"
#include "game/core/messages/CombatMessages.h"
#include "game/core/messages/ConstructionMessages.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/records/World.h"
#include "game/player/input/TouchListener.h"
#include "game/player/statuses/StatusController.h"
#include "game/services/ads/RewardedAdsManager.h"
#include "game/ui/building/WinConstruction.h"
#include "game/ui/overlays/Fade.h"
#include "game/ui/popups/NewBlueprintPopupArgs.h"
#include "game/ui/popups/PopupConfig.h"

#include <algorithm>
#include <ranges>

namespace tide {

namespace {

constexpr float HUD_FADE_SECONDS = 0.3f;

// These stand outside the manager, so handlers can be added before there is one. OnGUIInitialized
// depends on that: its handlers are looked for once, in OnStart.
RunLocal<Event<>> onGUIInitialized;
RunLocal<Event<>> readyForUse;
RunLocal<Event<>> allClosed;
RunLocal<Ref<GUIManager>> instance;

std::vector<Ref<WinBase>> FindWindowsUnder(const SceneNode& group) {
    const std::vector<WinBase*> found = group.GetComponentsInChildren<WinBase>();
    return {found.begin(), found.end()};
}

// Empty references are skipped. If two windows share a type, both are initialized but the table
// keeps the later one, so only that one can be opened by type.
std::map<WindowType, Ref<WinBase>> InitializeByType(const std::vector<Ref<WinBase>>& windows) {
    std::map<WindowType, Ref<WinBase>> table;
    for (const Ref<WinBase>& window : windows) {
        if (window) {
            window->Initialize();
            table[window->GetWindowType()] = window;
        }
    }
    return table;
}

WinBase* Find(const std::map<WindowType, Ref<WinBase>>& table, WindowType type) {
    const auto found = table.find(type);
    return found == table.end() ? nullptr : found->second.Get();
}

// `None` goes by state instead of type: it matches whatever is neither closed nor a passing
// bubble. A named type matches even a bubble or a window that already counts as closed.
bool IsMeantBy(const WinBase& window, WindowType type) {
    return type == WindowType::None ? !window.IsClosed() && !window.IsPassing()
                                    : window.GetWindowType() == type;
}

} // namespace

Event<>& GUIManager::OnGUIInitialized() {
    return *onGUIInitialized;
}

Event<>& GUIManager::ReadyForUse() {
    return *readyForUse;
}

Event<>& GUIManager::AllClosed() {
    return *allClosed;
}

GUIManager* GUIManager::GetInstance() {
    return instance->Get();
}

Camera& GUIManager::GetUICamera() {
    // Needs a living manager, as do the other accessors that dereference the instance; only
    // GetInstance can be asked when there may be none.
    return *(*instance)->uiCamera;
}

Canvas& GUIManager::GetMainCanvas() {
    return *(*instance)->mainCanvas;
}

Joystick* GUIManager::GetJoystick() {
    return (*instance)->_joystick.Get();
}

// Life cycle

void GUIManager::Construct(Container& container) {
    // Stays null when the container has no listener, so each use checks it first.
    _touchListener = container.TryResolve<TouchListener>();
}

void GUIManager::OnCreate() {
    *instance = this;
    _allWindows = FindWindowsUnder(*windowsGroup);
    _popups = FindWindowsUnder(*popupsGroup);
    _joystick = GetComponentInChildren<Joystick>();
    GetNode().KeepAcrossLoads();
    ListenForNotices();
}

void GUIManager::OnStart() {
    // No popup is listed yet, so the background, the widget and the touch listener all start out
    // uncovered.
    HidePopupBg();
    _windowPerType = InitializeByType(_allWindows);
    _popupPerType = InitializeByType(_popups);
    RewardedAdsManager::OnRewardedAdNotAvailable().Add({this, &GUIManager::OpenAdsNotAvailablePopup});
    // Requests are connected before the handlers run, so a handler can already ask for a window
    // through the events. The exchange leaves an empty event behind: each handler runs once, and
    // one added during the call goes to the new event and not into the list being run.
    if (onGUIInitialized->HasHandlers()) {
        ListenForRequests();
        std::exchange(*onGUIInitialized, {}).Invoke();
    }
    readyForUse->Invoke();
}

void GUIManager::OnDestroy() {
    // The tokens are those of the MessageHub subscriptions alone; handlers added to the global
    // events are not among them.
    MessageHub::Unsubscribe(_subscriptionTokens);
}

void GUIManager::OnApplicationPause(bool isPaused) {
    GlobalEvents::General().AppPaused.Invoke(isPaused);
}

void GUIManager::ListenForNotices() {
    const auto onBlueprint = [](const models::ResearchModel* research, bool isNew) {
        OpenWindow(WindowType::NewBlueprintPopup, NewBlueprintPopupArgs{research, isNew});
    };
    const auto onRecipe = [](const models::RecipeModel* recipe) {
        OpenWindow(WindowType::ResearchCompletePopup, recipe);
    };
    const auto onLocation = [](const std::shared_ptr<records::LocationInfo>& location) {
        OpenWindow(WindowType::GoToIslandPopup, location);
    };
    // Connected from OnCreate whether or not OnGUIInitialized has handlers, unlike what
    // ListenForRequests adds.
    GlobalEvents::Inventory().BlueprintAcquired.Add({this, onBlueprint});
    GlobalEvents::Production().NewRecipeReceived.Add({this, onRecipe});
    GlobalEvents::Islands().NewLocationAdded.Add({this, onLocation});
}

void GUIManager::ListenForRequests() {
    const auto hideWidget = [] { HideConstructionWidget(); };
    // Lets through only the message that comes after the fall. The moment of death itself reaches
    // OnPlayerFalling through the PlayerDied event, so the two stages of dying arrive by different
    // routes.
    const auto hasLainDead = [](const PlayerHadDied& death) { return !death.content.diedJustNow; };
    _subscriptionTokens.push_back(MessageHub::Subscribe<ConstructionWasCancelled>({this, hideWidget}));
    _subscriptionTokens.push_back(MessageHub::Subscribe<ConstructionWasAccepted>({this, hideWidget}));
    _subscriptionTokens.push_back(
        MessageHub::Subscribe<PlayerHadDied>({this, &GUIManager::OnPlayerDied}, hasLainDead));
    GlobalEvents::Hero().PlayerDied.Add({this, &GUIManager::OnPlayerFalling});
    GlobalEvents::Hero().PlayerResurrected.Add({this, &GUIManager::OnPlayerResurrected});

    UiEvents& ui = GlobalEvents::Ui();
    // The lambda picks the overload that takes a type, so a request passes through the same lookup
    // and the same checks as a direct call.
    ui.OpenWindow.Add({this, [](WindowType type, const Value& setup) { OpenWindow(type, setup); }});
    ui.CloseWindow.Add({this, &GUIManager::OnCloseWnd});
    ui.CloseAllWindows.Add({this, [this] { CloseAll(true); }});
}

// Opening

void GUIManager::OpenWindow(WindowType type, const Value& setup) {
    GUIManager& manager = **instance;
    // Windows are looked up first, so a type found in both tables opens as a window. A type found
    // in neither does nothing.
    if (WinBase* window = Find(manager._windowPerType, type)) {
        manager.OpenWindow(*window, setup);
    } else if (WinBase* popup = Find(manager._popupPerType, type)) {
        manager.OpenPopup(*popup, setup);
    }
}

void GUIManager::OpenWindow(WinBase& window, const Value& setup) {
    // A window already listed is left as it is, and the new set-up is dropped. Popups differ:
    // OpenPopup shows them again with the new one.
    if (IsPlayerDying() || std::ranges::count(_openedWindowsQueue, &window, &Ref<WinBase>::Get) > 0) {
        return;
    }
    // Copied first: a closing window may be what holds the set-up.
    const Value data = setup;
    // Hides the former window without asking for the HUD, so the HUD does not appear between two
    // windows. Open popups are untouched.
    CloseAllWindows();
    HideHud(true);
    // The list was emptied just above, so the window can be here only if hiding another one opened
    // it again. Without this it would be listed twice, and one close would leave it listed though
    // hidden.
    std::erase(_openedWindowsQueue, &window);
    _openedWindowsQueue.emplace_back(window);
    window.ShowWindow(data);
}

void GUIManager::OpenPopup(WinBase& popup, const Value& setup) {
    if (IsPlayerDying()) {
        return;
    }
    // Copied first: it may be the very entry that is replaced.
    const Value data = setup;
    // A popup is listed once at most, and opening it again moves it to the top: with A, B, C open,
    // opening A gives B, C, A.
    std::erase_if(_openedPopupQueue, [&popup](const PopupInfo& entry) { return entry.window == &popup; });
    _openedPopupQueue.push_back({popup, data});
    ShowPopupBg();
    // Keeps the order of the nodes in step with the list, where the newest popup is last.
    popup.GetNode().SetSiblingIndex(popup.GetNode().GetParent()->GetChildCount());
    // Must come before ShowWindow: a popup opened again from under another gets its own alpha and
    // touches back here, and only then is shown.
    ShowTopPopupAlone();
    popup.ShowWindow(data);
}

bool GUIManager::CoversPopupsBeneath(const WinBase& popup) {
    // Bubbles and lesson cards point at what lies beneath them.
    return !popup.IsPassing() && popup.GetWindowType() != WindowType::TutorPopup;
}

void GUIManager::ShowTopPopupAlone() {
    bool isCovered = false;
    // Goes from the top down, hiding each covering popup that has another covering one above it.
    // With A, a lesson card and B open, B on top, B is drawn and covers; the card stays visible
    // since it never covers; A is hidden.
    for (const PopupInfo& entry : _openedPopupQueue | std::views::reverse) {
        WinBase& popup = *entry.window;
        const bool covers = CoversPopupsBeneath(popup);
        if (covers && isCovered) {
            Cover(popup);
        } else {
            Uncover(popup);
        }
        isCovered = isCovered || covers;
    }
    // Those closed while covered look as before when they open again.
    std::erase_if(_coveredPopups, [this](const CoveredPopup& covered) {
        const bool isListed = std::ranges::count(_openedPopupQueue, covered.window, &PopupInfo::window) > 0;
        if (!isListed) {
            Restore(covered);
        }
        return !isListed;
    });
}

void GUIManager::Cover(WinBase& popup) {
    // A second covering must not save the looks again: the alpha read now would be the 0 set by
    // the first, and Restore would then leave the popup unseen for good.
    if (std::ranges::count(_coveredPopups, &popup,
                           [](const CoveredPopup& covered) { return covered.window.Get(); })) {
        return;
    }
    auto& group = popup.GetNode().GetOrAddComponent<CanvasGroup>();
    _coveredPopups.push_back({popup, group.alpha, group.blocksRaycasts});
    group.alpha = 0;
    group.blocksRaycasts = false;
}

void GUIManager::Uncover(const WinBase& popup) {
    // Finds nothing for a popup that was never covered, so ShowTopPopupAlone can call this for
    // each popup that should be seen.
    const auto covered = std::ranges::find(_coveredPopups, &popup,
                                           [](const CoveredPopup& entry) { return entry.window.Get(); });
    if (covered != _coveredPopups.end()) {
        // Restored before the erase, because the iterator points into the list and is invalid
        // afterwards.
        Restore(*covered);
        _coveredPopups.erase(covered);
    }
}

void GUIManager::Restore(const CoveredPopup& covered) {
    auto& group = covered.window->GetNode().GetOrAddComponent<CanvasGroup>();
    group.alpha = covered.alpha;
    group.blocksRaycasts = covered.blocksRaycasts;
}

void GUIManager::OpenVersionWarningPopup() {
    // The config serves twice: it names the popup's type and is handed over as its set-up.
    PopupConfig& config = *(*instance)->oldVersionWarningPopupConfig;
    OpenWindow(config.GetWindowType(), &config);
}

void GUIManager::OpenAdsNotAvailablePopup() {
    OpenWindow(adsNotAvailableMessage->GetWindowType(), adsNotAvailableMessage);
}

// Closing

void GUIManager::CloseWindow(WindowType type) {
    (*instance)->OnCloseWnd(type);
}

void GUIManager::Close(WinBase& window) {
    GUIManager& manager = **instance;
    auto& popups = manager._openedPopupQueue;
    auto& windows = manager._openedWindowsQueue;
    // Searches by identity, not by type, popups first. Something in neither list is left alone,
    // but AllClosed is still raised if nothing is open.
    if (const auto popup =
            std::ranges::find(popups, &window, [](const PopupInfo& entry) { return entry.window.Get(); });
        popup != popups.end()) {
        manager.CloseListedPopup(popup);
    } else if (const auto listed = std::ranges::find(windows, &window, &Ref<WinBase>::Get);
               listed != windows.end()) {
        manager.CloseListedWindow(listed);
    }
    manager.CheckAllClosed();
}

WinBase* GUIManager::GetTopmost() {
    const GUIManager& manager = **instance;
    for (const PopupInfo& entry : manager._openedPopupQueue | std::views::reverse) {
        if (!entry.window->IsPassing()) {
            return entry.window.Get();
        }
    }
    return manager._openedWindowsQueue.empty() ? nullptr : manager._openedWindowsQueue.back().Get();
}

void GUIManager::OnCloseWnd(WindowType type) {
    if (IsForPopups(type)) {
        ClosePopup(type);
    } else {
        CloseListedWindow(type);
    }
    CheckAllClosed();
}

/// A close of the top is for the popups while one that stays is open. A close that names a type is for the
/// popups only when one of that type is listed: a window named is closed under any popup.
bool GUIManager::IsForPopups(WindowType type) const {
    if (type == WindowType::None) {
        return IsAnyStayingPopupOpened();
    }
    // A named type goes to the popups when at least one popup is open and no open window has that
    // type, even if no popup has it either; ClosePopup then shows the top one again. With no popup
    // open it goes to the windows.
    const bool isWindowListed = std::ranges::any_of(
        _openedWindowsQueue, [type](const Ref<WinBase>& window) { return window->GetWindowType() == type; });
    return IsAnyPopupOpened() && !isWindowListed;
}

bool GUIManager::IsAnyStayingPopupOpened() const {
    return std::ranges::any_of(_openedPopupQueue,
                               [](const PopupInfo& entry) { return !entry.window->IsPassing(); });
}

void GUIManager::ClosePopup(WindowType type) {
    auto fromTop = _openedPopupQueue | std::views::reverse;
    const auto chosen = std::ranges::find_if(
        fromTop, [type](const PopupInfo& entry) { return IsMeantBy(*entry.window, type); });
    if (chosen != fromTop.end()) {
        // The base of a reverse iterator points one past its element in forward order. With A, B,
        // C listed and B chosen, the base points at C, and one step back gives B.
        CloseListedPopup(std::prev(chosen.base()));
    } else {
        ReshowTopPopup();
    }
}

void GUIManager::CloseListedPopup(std::vector<PopupInfo>::iterator entry) {
    // Taken before the erase, which invalidates the iterator. The entry goes first so that
    // anything run by HideWindow already finds the popup unlisted.
    WinBase& popup = *entry->window;
    _openedPopupQueue.erase(entry);
    popup.HideWindow();
    // With the closed popup off the list, this gives it back its saved looks if it was covered,
    // and uncovers the next one down.
    ShowTopPopupAlone();
    if (!IsAnyStayingPopupOpened()) {
        // The background is not kept for bubbles alone.
        HidePopupBg();
    } else if (!popup.IsPassing()) {
        // A bubble leaves while another popup is still opening, and a note would then lose its first page.
        ReshowTopPopup();
    }
}

void GUIManager::ReshowTopPopup() {
    if (!IsAnyPopupOpened() || _openedPopupQueue.back().window->IsPassing()) {
        // Shown again, a bubble would start over.
        return;
    }
    const PopupInfo& top = _openedPopupQueue.back();
    // Leads back to OpenPopup, which replaces this very entry while `top.data` still refers to it;
    // the copy made there keeps the set-up alive. While the hero is dying nothing is shown again.
    OpenWindow(top.window->GetWindowType(), top.data);
}

void GUIManager::CloseListedWindow(WindowType type) {
    const auto chosen = std::ranges::find_if(
        _openedWindowsQueue, [type](const Ref<WinBase>& window) { return IsMeantBy(*window, type); });
    if (chosen != _openedWindowsQueue.end()) {
        CloseListedWindow(chosen);
    } else {
        // Even a close that matches nothing brings back the HUD, or the death window, when no
        // window is open.
        ShowHudIfNoWindow();
    }
}

void GUIManager::CloseListedWindow(std::vector<Ref<WinBase>>::iterator entry) {
    WinBase& window = **entry;
    // Must precede ShowHudIfNoWindow, which would otherwise count this window as open and leave
    // the HUD hidden.
    _openedWindowsQueue.erase(entry);
    window.HideWindow();
    ShowHudIfNoWindow();
}

void GUIManager::ShowHudIfNoWindow() {
    if (IsAnyWindowOpen()) {
        return;
    }
    // A dead hero gets his death window in place of the HUD. That goes through CloseAll, so open
    // popups are closed as well.
    if (_isPlayerDead) {
        OpenDeathWindow();
    } else {
        ShowHud();
    }
}

void GUIManager::CloseAll(bool showHud) {
    CloseAllWindows();
    CloseAllPopups();
    // This also raises AllClosed when both lists are empty, as CloseAll makes no such check of its
    // own. Handlers therefore run before the HUD is brought back, which is why the lists are
    // looked at again below.
    HideConstructionWidget();
    // Those who heard of the closing may have opened something new.
    if (!IsAnyPopupOpened()) {
        HidePopupBg();
    }
    if (showHud && !IsAnyWindowOpen()) {
        ShowHud();
        // A dead hero keeps his death window whatever asks for everything to close: only rising ends it.
        if (_isPlayerDead) {
            OpenWindow(WindowType::Death);
        }
    }
}

void GUIManager::CloseAllWindows() {
    // The loop runs over a list taken out of the manager, so a window opened or closed by
    // HideWindow cannot upset the iteration. The HUD is left to the caller.
    for (const Ref<WinBase>& window : std::exchange(_openedWindowsQueue, {})) {
        window->HideWindow();
    }
}

void GUIManager::CloseAllPopups() {
    for (const PopupInfo& entry : std::exchange(_openedPopupQueue, {})) {
        // Hiding one popup may open another from the old list. With A and B open, if hiding A
        // opens B again, B is in the new list and must not be hidden when its old entry is
        // reached.
        const bool wasReopened = std::ranges::count(_openedPopupQueue, entry.window, &PopupInfo::window) > 0;
        if (!wasReopened) {
            entry.window->HideWindow();
        }
    }
    ShowTopPopupAlone();
}

void GUIManager::CheckAllClosed() const {
    if (!IsAnyOpened()) {
        allClosed->Invoke();
    }
}

// Death

/// The hero falls with nothing open over him: the window he was in, what he was saying and any notice go with
/// him, so that he is seen to fall, and his death window follows once he has lain dead awhile.
void GUIManager::OnPlayerFalling(bool justNow) {
    // The death window cannot come up here, as `_isPlayerDead` is not set before OnPlayerDied; the
    // HUD returns and OnUpdate locks it.
    if (justNow && IsAnyOpened()) {
        CloseAll(true);
    }
}

void GUIManager::OnPlayerDied() {
    // Set before the closing: it makes CloseAll open the death window, and it ends the dying state
    // in which OpenWindow refuses everything.
    _isPlayerDead = true;
    OpenDeathWindow();
}

/// Closing all over a dead hero leaves the death window alone open.
void GUIManager::OpenDeathWindow() {
    CloseAll(true);
}

bool GUIManager::IsPlayerDying() {
    const GUIManager* manager = GetInstance();
    const StatusController* statuses = InjectHelper::GetStatusController();
    // True only between the status turning dead and OnPlayerDied. Without a manager or a status
    // controller the answer is no.
    return manager && !manager->_isPlayerDead && statuses && statuses->IsDead();
}

void GUIManager::OnUpdate() {
    const bool isLocked = IsPlayerDying();
    hudGroup->interactable = !isLocked;
    hudGroup->greyscale = isLocked;
}

void GUIManager::OnPlayerResurrected() {
    // Cleared first, or closing the death window would find the hero still dead and open it again.
    _isPlayerDead = false;
    // Only the death window: a close of a type that is not open would show the top popup again.
    CloseListedWindow(WindowType::Death);
    CheckAllClosed();
}

// The construction widget

WinBase* GUIManager::GetConstructionWidget() {
    // Searches the manager's whole subtree, inactive nodes included, and keeps what it finds. A
    // failed search is not remembered, so the next call searches again.
    if (!_constructionWidget) {
        const std::vector<WinBase*> all = GetNode().GetComponentsInChildren<WinBase>(Search::IncludeInactive);
        const auto found = std::ranges::find(all, WindowType::ConstructionWidget, &WinBase::GetWindowType);
        _constructionWidget = found == all.end() ? nullptr : *found;
    }
    return _constructionWidget.Get();
}

/// The building widget stands outside the popups' stack, so it gives way to their background, not to them.
void GUIManager::SetWidgetCovered(bool isCovered) {
    // The cast gives null both for a missing widget and for one of another class, and either is
    // passed over.
    if (auto* widget = dynamic_cast<WinConstruction*>(GetConstructionWidget())) {
        widget->SetCoveredByPopup(isCovered);
    }
}

void GUIManager::ShowConstructionWidget(SceneNode* target) {
    if (WinBase* widget = (*instance)->GetConstructionWidget()) {
        widget->ShowWindow(target);
    }
}

void GUIManager::HideConstructionWidget() {
    // Tolerates a missing manager, unlike ShowConstructionWidget.
    GUIManager* manager = GetInstance();
    if (!manager) {
        return;
    }
    if (WinBase* widget = manager->GetConstructionWidget()) {
        widget->HideWindow();
    }
    manager->CheckAllClosed();
}

// The HUD and the popups' background

void GUIManager::HideHud(bool immediately) {
    if (!hudGroup->GetNode().IsActiveSelf()) {
        return;
    }
    // Stops a fade still running from ShowHud, which would go on changing the alpha of a hidden
    // HUD.
    Tweens::Kill(*hudGroup);
    const auto deactivate = [this] {
        hudGroup->alpha = 0;
        hudGroup->GetNode().SetActive(false);
    };
    if (immediately) {
        deactivate();
    } else {
        FadeGroup(*hudGroup, 0, HUD_FADE_SECONDS, Ease::OutQuad).OnComplete({this, deactivate});
    }
}

void GUIManager::ShowHud() {
    // The building widget stands in the HUD's place over its piece, and brings it back as it hides; the
    // cinema's letterbox brings it back as it goes.
    const auto* widget = dynamic_cast<const WinConstruction*>(GetConstructionWidget());
    // Three things keep the HUD from being brought back: its node is already active, the letterbox
    // stands, or the widget is open with a target.
    if (hudGroup->GetNode().IsActiveSelf() || _isCinemaShown ||
        (widget && !widget->IsClosed() && widget->HasTarget())) {
        return;
    }
    // Deactivation left the alpha at 0, so the HUD fades in from nothing.
    FadeGroup(*hudGroup, 1, HUD_FADE_SECONDS, Ease::OutQuad);
    hudGroup->GetNode().SetActive(true);
}

/// The background takes every finger that misses the popups, so none is left to steer the hero.
void GUIManager::ShowPopupBg() {
    popupBg->SetEnabled(true);
    SetWidgetCovered(true);
    if (_touchListener) {
        _touchListener->SetCoveredByPopup(true);
    }
}

void GUIManager::HidePopupBg() {
    popupBg->SetEnabled(false);
    // Undoes all three effects of ShowPopupBg together. It does not look at the popups itself:
    // callers decide that none needs the background.
    SetWidgetCovered(false);
    if (_touchListener) {
        _touchListener->SetCoveredByPopup(false);
    }
}

// Questions

bool GUIManager::IsAnyPopupOpenedBesides(WindowType type) const {
    // Bubbles count too. With only the given type open, or nothing at all, the answer is no.
    return std::ranges::any_of(
        _openedPopupQueue, [type](const PopupInfo& entry) { return entry.window->GetWindowType() != type; });
}

std::vector<WindowType> GUIManager::GetOpenedWindowTypes() const {
    std::vector<WindowType> types;
    for (const Ref<WinBase>& window : _openedWindowsQueue) {
        types.push_back(window->GetWindowType());
    }
    return types;
}

std::vector<WindowType> GUIManager::GetOpenedPopupTypes() const {
    std::vector<WindowType> types;
    for (const PopupInfo& popup : _openedPopupQueue) {
        types.push_back(popup.window->GetWindowType());
    }
    return types;
}

std::string GUIManager::GetActiveWindows() const {
    std::string text = FormatText("Total: {0}; ", static_cast<int>(_openedWindowsQueue.size()));
    for (int index = 0; const WindowType type : GetOpenedWindowTypes()) {
        // Entries follow each other without a space: two windows give "Total: 2; 0 ) Inventory;1 )
        // Death;".
        text += FormatText("{0} ) {1};", index++, EnumName(type));
    }
    return text;
}

} // namespace tide
