#pragma once

namespace tide {

/// A `MessengerConfig` for each note of the story, named like the object that shows it: "note_shell_beach".
void RegisterNotes();

} // namespace tide
