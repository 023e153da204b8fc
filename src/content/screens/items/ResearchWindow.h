/*
 * Registers the blueprint template, which the window needs, and adds the research button and
 * window.
 */
#pragma once

namespace tide {

struct Gui;

void RegisterResearchTemplates();
void AddResearchButton(const Gui& gui);
void AddResearchWindow(const Gui& gui);

} // namespace tide
