/*
 * Authors one `MessengerConfig` for each story note, holding its pages in the order they are
 * listed. A page pairs a text key with the name of an icon. The asset name has to match the object
 * that shows the note.
 */
#include "content/story/Notes.h"

#include "game/world/triggers/Messenger.h"

namespace tide {

namespace {

void AddNote(const char* name, const std::vector<MessengerConfig::MessageInfo>& pages) {
    // The pages are captured by value, since the list passed in is a temporary that is gone once
    // `AddNote` returns, whenever the function may run.
    Assets::Author<MessengerConfig>(name, [pages](MessengerConfig& note) { note.messages = pages; });
}

} // namespace

void RegisterNotes() {
    AddNote("note_shell_beach", {{"Notes/SHELL_BEACH_1", "note_icon"},
                                 {"Notes/SHELL_BEACH_2", "engine_1_icon"},
                                 {"Notes/SHELL_BEACH_3", "boiler_icon"}});
    AddNote("note_wreck_cove",
            {{"Notes/WRECK_COVE_1", "piston_icon"}, {"Notes/WRECK_COVE_2", "rusty_key_icon"}});
    AddNote("note_gull_rock",
            {{"Notes/GULL_ROCK_1", "lantern_icon"}, {"Notes/GULL_ROCK_2", "propeller_icon"}});
    AddNote("note_gull_cave",
            {{"Notes/GULL_CAVE_1", "scorch_chart_icon"}, {"Notes/GULL_CAVE_2", "straw_hat_icon"}});
    AddNote("note_cinder_key", {{"Notes/CINDER_KEY_1", "note_icon"},
                                {"Notes/CINDER_KEY_2", "brass_key_icon"},
                                {"Notes/CINDER_KEY_3", "fur_coat_icon"}});
    AddNote("note_last_light", {{"Notes/LAST_LIGHT_1", "compass_icon"},
                                {"Notes/LAST_LIGHT_2", "cutlass_icon"},
                                {"Notes/LAST_LIGHT_3", "engine_2_icon"}});
}

} // namespace tide
