#pragma once

namespace tide {

/// The result of an inventory, construction, store, reward or scene-object operation.
enum class InventoryError : int {
    None = 0,
    InventoryIsFull = 1,
    NothingToUnlock = 2,
    NoItem = 3,
    CantPutItemIntoThisSlot = 4,
    CustomError = 5,
    WorkStationIsWorking = 6,
    NotEnoughResources = 7,
    SomeResourcesSentByMail = 8,
    NotAvailable = 9,
    NotEmpty = 10,
    Locked = 11,
    AlreadyUsed = 12,
    InventoryIsFullButPickedUpSomeItems = 13,
    MaxConstructionsReached = 14,
};

} // namespace tide
