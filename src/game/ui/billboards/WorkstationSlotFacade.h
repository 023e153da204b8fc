/*
 * Adapts a workstation slot to the interface that progress marks read, so that the same mark can
 * show a craft or a research.
 */
#pragma once

#include "game/data/records/RecordsFwd.h"
#include "game/raft/production/IProgressItem.h"

#include <memory>

namespace tide {

/// One slot of a workstation, as a billboard sees it.
class WorkstationSlotFacade final : public IProgressItem {
public:
    explicit WorkstationSlotFacade(std::shared_ptr<records::WorkstationSlot> slot) : _slot(std::move(slot)) {}

    [[nodiscard]] std::string GetIconName() const override;
    [[nodiscard]] bool CanClaim() const override;
    [[nodiscard]] ServerSeconds GetTimeLeft() const override;
    [[nodiscard]] int GetDuration() const override;

private:
    // Shared ownership keeps the slot alive as long as a mark holds this facade.
    std::shared_ptr<records::WorkstationSlot> _slot;
};

} // namespace tide
