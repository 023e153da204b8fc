#pragma once

namespace tide {

struct Gui;

/// The chest, storage, collector and vending machine windows.
void AddContainerWindows(const Gui& gui);

} // namespace tide
