#pragma once

namespace tide {

struct Gui;

/// The popups that announce a blueprint and a finished research.
void AddNoticePopups(const Gui& gui);

} // namespace tide
