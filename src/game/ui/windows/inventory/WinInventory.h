#pragma once

#include "game/ui/WinBase.h"

#include <optional>

namespace tide {

class Image;
class InventoryView;

/// The hero, with everything worn and carried.
class WinInventory final : public WinBase {
public:
    /// Shows what the camera inside the hero sees.
    Link<Image> heroPicture{this, "heroPicture"};

    void Initialize() override;
    bool ShowWindow(const Value& setup) override;
    void HideWindow() override;
    /// Opens the developer window.
    void Open();

private:
    void Construct(Container& container) override;
    void OnPlayerWasSpawned(SceneNode& hero);
    void FitPortrait();
    void SetCameraActive(bool isActive);

    Ref<InventoryView> _inventoryView;
    std::optional<int> _token; ///< Of the swipe listener.
    Ref<SceneNode> _characterUiCamera;
};

} // namespace tide
