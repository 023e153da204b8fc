#pragma once

namespace tide {

struct Gui;

/// The HUD's panel for searching a chest and taking what is in it.
void AddSearchPanel(const Gui& gui);
void RegisterSearchPanelTemplates();

} // namespace tide
