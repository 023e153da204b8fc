/*
 * Declares the window that lets the hero empty a chest. Its private methods work on one remembered
 * chest, which ShowWindow sets and HideWindow drops.
 */
#pragma once

#include "game/ui/WinBase.h"

namespace tide {

class ChestSceneObject;
class InventoryView;
class MyButton;
class StorageView;
class Text;

/// An island's chest beside the hero's belongings. Its set-up is the `ChestSceneObject`.
class WinChest final : public WinBase {
public:
    Link<Text> headerText{this, "headerText"};
    Link<MyButton> takeAllButton{this, "takeAllButton"};
    Link<MyButton> doubleForAdButton{this, "doubleForAdButton"};

    bool ShowWindow(const Value& setup) override;
    void HideWindow() override;

private:
    void Construct(Container& container) override;
    void OnCreate() override;

    void DrawChest();
    void UpdateButtons();
    void UpdateDragState();
    void AnnounceUse(bool isInUse) const;
    void TakeAll();
    void DoubleForAd();

    Ref<InventoryView> _inventoryView;
    Ref<StorageView> _storageView;
    // Null while no chest is shown, so handlers that may run late test it first.
    Ref<ChestSceneObject> _chest;
};

} // namespace tide
