/*
 * Runs the two kinds of mark that a billboard holds, each with a ring that fills from 0 to 1.
 * `Refresh` starts an updater that calls `Tick`, and `Tick` stops it again once the work is done,
 * leaving a full ring in the done colour. Disabling stops it too, and enabling goes through
 * `Refresh` to start it anew.
 */
#include "game/ui/billboards/FloatingProgressMarks.h"

#include "engine/canvas/Image.h"
#include "engine/inject/Container.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/data/rules/production/ConstructionUpgradeExtension.h"
#include "game/raft/GameConstruction.h"
#include "game/raft/production/IProgressItem.h"
#include "game/ui/windows/items/BaseItem.h"

namespace tide {

namespace {

using Upgrade = ConstructionUpgradeExtension;

void ShowRing(Image& ring, float share, Color color) {
    ring.SetFillAmount(share);
    ring.SetColor(color);
}

} // namespace

void FloatingCraftProgressItem::Refresh() {
    // Enabling may come before the data does; whichever comes last gets past this check.
    if (_data && IsActiveAndEnabled()) {
        baseItem->SetImage(_data->GetIconName());
        _update->Start({this, &FloatingCraftProgressItem::Tick}, ProcessFlag::UI);
        // Draws the ring at once, and after `Start`, so that work already done stops the updater
        // straight away.
        Tick();
    }
}

void FloatingCraftProgressItem::Construct(Container& container) {
    _update = container.ResolveShared<UpdateProcessHelper>();
}

void FloatingCraftProgressItem::OnDisable() {
    _update->Stop();
}

void FloatingCraftProgressItem::Tick() {
    if (_data->CanClaim()) {
        _update->Stop();
        ShowRing(*progress, 1, doneColor);
        return;
    }
    // A duration of 0, as a slot without a recipe gives, would divide by zero. With 60 in all and
    // 15 left, the ring shows 1 - 15 / 60 = 0.75.
    const auto duration = static_cast<float>(std::max(1, _data->GetDuration()));
    ShowRing(*progress, 1 - static_cast<float>(_data->GetTimeLeft()) / duration, productionColor);
}

/// The billboard makes a new mark when the upgrade starts.
void FloatingConstructionUpgradeNotificator::Refresh() {
    if (!_data || !IsActiveAndEnabled()) {
        return;
    }
    const bool hasBegun = Upgrade::IsUpgradeInProgress(*_data) || Upgrade::HasFinishedUpgrade(*_data);
    // While an upgrade is merely possible, the ring's background stays hidden and no updater runs.
    bg->SetActive(hasBegun);
    if (hasBegun) {
        _updater->Start({this, &FloatingConstructionUpgradeNotificator::Tick}, ProcessFlag::UI);
        Tick();
    }
}

void FloatingConstructionUpgradeNotificator::Construct(Container& container) {
    _updater = container.ResolveShared<UpdateProcessHelper>();
}

void FloatingConstructionUpgradeNotificator::OnDisable() {
    _updater->Stop();
}

void FloatingConstructionUpgradeNotificator::Tick() {
    if (Upgrade::IsUpgradeInProgress(*_data)) {
        ShowRing(*progress, Upgrade::GetUpgradeProgress(*_data), productionColor);
    } else {
        _updater->Stop();
        ShowRing(*progress, 1, doneColor);
    }
}

} // namespace tide
