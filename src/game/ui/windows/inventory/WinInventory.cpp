#include "game/ui/windows/inventory/WinInventory.h"

#include "engine/canvas/Image.h"
#include "engine/render/Camera.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/events/UiEvents.h"
#include "game/services/developer/SwipeHelper.h"
#include "game/ui/windows/inventory/InventoryView.h"
#include "platform/Settings.h"

namespace tide {

void WinInventory::Initialize() {
    WinBase::Initialize();
    SwipeHelperFingers::UseFingerEvents();
}

bool WinInventory::ShowWindow(const Value& setup) {
    if (!WinBase::ShowWindow(setup)) {
        return false;
    }
    _inventoryView->Draw();
    SetCameraActive(true);
    _token = SwipeHelper::AddListenerToSwipeSequence(
        ParseSwipes(Settings::GetString("developer/accessSwipes")), {this, &WinInventory::Open});
    return true;
}

void WinInventory::HideWindow() {
    if (const std::optional<int> token = std::exchange(_token, std::nullopt)) {
        SwipeHelper::RemoveListenerToSwipeSequence(*token);
    }
    _inventoryView->Clear();
    WinBase::HideWindow();
    SetCameraActive(false);
}

void WinInventory::Open() {
    GlobalEvents::Ui().OpenWindow.Invoke(WindowType::Strange, {});
}

void WinInventory::Construct(Container&) {
    _inventoryView = GetComponentInChildren<InventoryView>(Search::IncludeInactive);
    // Here, because the hero may spawn before this window has ever been active.
    GlobalEvents::Hero().PlayerWasSpawned.Add({this, &WinInventory::OnPlayerWasSpawned});
}

void WinInventory::OnPlayerWasSpawned(SceneNode& hero) {
    if (const Camera* camera = hero.GetComponentInChildren<Camera>(Search::IncludeInactive)) {
        _characterUiCamera = camera->GetNode();
        heroPicture->SetTexture(camera->targetTexture);
    }
}

void WinInventory::SetCameraActive(bool isActive) {
    if (_characterUiCamera) {
        _characterUiCamera->SetActive(isActive);
    }
}

} // namespace tide
