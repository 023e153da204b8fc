/*
 * Declares the calls that set up the stations' windows.
 */
#pragma once

namespace tide {

struct Gui;

void RegisterWorkbenchTemplates();

void AddWorkbenchWindow(const Gui& gui);
void AddSteamEngineWindow(const Gui& gui);
void AddHarpoonWindow(const Gui& gui);

} // namespace tide
