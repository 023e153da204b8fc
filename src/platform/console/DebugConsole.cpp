/*
 * Shows the kept log lines as one coloured text and counts the warnings and errors among them. A
 * change in the history or a call of `ShowList` only marks the view as stale, and the next
 * `OnUpdate` rebuilds it, so a burst of messages costs one rebuild.
 */
#include "platform/console/DebugConsole.h"

#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "platform/console/LogHistory.h"

#include <algorithm>
#include <ranges>

namespace tide {

namespace {

/// Keeps what was logged from being read as tags.
std::string WithoutTags(const std::string& text) {
    std::string plain;
    for (const char character : text) {
        // Only the opening bracket is swapped, for a lookalike; a closing one stays as it is.
        plain += character == '<' ? std::string("‹") : std::string(1, character);
    }
    return plain;
}

const char* ColorOf(LogLevel level) {
    if (level == LogLevel::Info) {
        return "#33241A";
    }
    return level == LogLevel::Warning ? "#9A5B00" : "#C93A26";
}

std::string DescribeLines() {
    std::string text;
    for (const LogHistory::Line& line : LogHistory::Get().GetLines() | std::views::reverse) {
        text += fmt::format("<color={}>{}</color>\n", ColorOf(line.level), WithoutTags(line.text));
    }
    return text;
}

std::string CountLines(LogLevel level) {
    return std::to_string(std::ranges::count(LogHistory::Get().GetLines(), level, &LogHistory::Line::level));
}

} // namespace

void DebugConsole::OnCreate() {
    LogHistory& history = LogHistory::Get();
    history.onChanged.Add({this, [this] { _isStale = true; }});
    popup->onClick.Add({this, [this] { ShowList(true); }});
    closeButton->onClick.Add({this, [this] { ShowList(false); }});
    clearButton->onClick.Add({&history, &LogHistory::Clear});
}

void DebugConsole::OnUpdate() {
    // The flag is cleared before the work, so a message logged meanwhile sets it again for the
    // next update.
    if (!std::exchange(_isStale, false)) {
        return;
    }
    warningCountText->SetText(CountLines(LogLevel::Warning));
    errorCountText->SetText(CountLines(LogLevel::Error));
    // A closed list is not built. `ShowList` sets the flag again, so the text is fresh after
    // opening.
    if (list->IsActiveSelf()) {
        linesText->SetText(DescribeLines());
    }
}

void DebugConsole::SetPopupEnabled(bool isEnabled) {
    popup->GetNode().SetActive(isEnabled);
}

void DebugConsole::ShowList(bool isShown) {
    list->SetActive(isShown);
    _isStale = true;
}

} // namespace tide
