#include "game/ui/windows/inventory/WinInventory.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/Quality.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/events/UiEvents.h"
#include "game/services/developer/SwipeHelper.h"
#include "game/ui/windows/inventory/InventoryView.h"
#include "platform/Settings.h"

namespace tide {

namespace {

/// Pixels of the hero's picture along each screen pixel that shows it. The better levels draw it finer, so
/// that its edges come out smooth; on low it is drawn pixel for pixel.
float GetPortraitSampling() {
    return Quality::GetLevel() == Quality::Level::Low ? 1.0f : 2.0f;
}

} // namespace

void WinInventory::Initialize() {
    WinBase::Initialize();
    SwipeHelperFingers::UseFingerEvents();
}

bool WinInventory::ShowWindow(const Value& setup) {
    if (!WinBase::ShowWindow(setup)) {
        return false;
    }
    _inventoryView->Draw();
    FitPortrait();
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

/// The camera draws no more pixels than the picture shows, as the screen and the quality level have them now.
void WinInventory::FitPortrait() {
    Camera* camera = _characterUiCamera ? _characterUiCamera->GetComponent<Camera>() : nullptr;
    if (!camera) {
        return;
    }
    const Vec2 shown = RectTransform::Of(heroPicture->GetNode()).GetSize() * Canvas::GetScaleFactor();
    const glm::ivec2 pixels(glm::ceil(shown * GetPortraitSampling()));
    const std::shared_ptr<RenderTexture>& texture = camera->targetTexture;
    if (!texture || texture->GetWidth() != pixels.x || texture->GetHeight() != pixels.y) {
        camera->targetTexture = std::make_shared<RenderTexture>(pixels.x, pixels.y);
        heroPicture->SetTexture(camera->targetTexture);
    }
}

void WinInventory::SetCameraActive(bool isActive) {
    if (_characterUiCamera) {
        _characterUiCamera->SetActive(isActive);
    }
}

} // namespace tide
