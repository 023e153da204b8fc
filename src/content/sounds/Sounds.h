#pragma once

namespace tide {

class AudioSource;
class SceneNode;

/// Registers every clip, and the "SoundsManager" template that plays the cues, the sea and the music.
/// A cue's clip is named "Sound" and its type, such as "SoundClick".
void RegisterSounds();

/// Gives a node the sound of rain, which is heard once something plays the source.
AudioSource& AddRainSound(SceneNode& node);

} // namespace tide
