#pragma once

namespace tide {

/// Makes the profile that this run loads one that is past the tutorial and every hint, and is owed no
/// harpoon. Call it before the game starts.
void SkipTutorial();

} // namespace tide
