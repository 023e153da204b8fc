#pragma once

#include "content/islands/kit/Island.h"
#include "game/world/triggers/Areas.h"
#include "game/world/triggers/MessengerSceneObject.h"
#include "game/world/triggers/SceneEntranceSceneObject.h"
#include "game/world/triggers/SceneObjectLure.h"
#include "game/world/triggers/SceneObjectWatcher.h"
#include "game/world/triggers/TriggerSceneObject.h"

namespace tide {

// Every `name` is the object's system name, and every id that of a design model.

/// Stays `Activated` for good once it is pulled, unless it is made a `toggle`. The target bar names it by
/// `nameKey`, which may say what it works.
TriggerSceneObject& AddLever(Island& island, const std::string& name, Spot spot,
                             const std::string& nameKey = "OBJECT_LEVER");
/// A gate, `GATE_WIDTH` between its posts, that is open for good once something makes it `Activated`.
SceneObjectBeh& AddDoor(Island& island, const std::string& name, Spot spot);
/// The same gate, opened with a key.
TriggerSceneObject& AddLockedDoor(Island& island, const std::string& name, Spot spot,
                                  const std::string& keyId);
inline constexpr float GATE_WIDTH = 2.4f;
/// Lets the hero say the hint, as a tap on the object cannot bring him to it while the gate is shut.
void HintTheWayIn(SceneObjectBeh& object, SceneObjectBeh& gate, std::string speechKey);
/// A fence of stakes, to either side of a gate.
void AddPalisade(Island& island, const std::vector<Vec2>& points);
/// Once, and for good: applies the effects when all the conditions hold.
SceneObjectWatcher& Connect(Island& island, std::vector<SceneObjectStateCondition> conditions,
                            std::vector<SceneObjectStateEffect> effects);
/// Reports the milestone when the object reaches the state.
void AddMilestone(SceneObjectBeh& object, SceneObjectState state, std::string milestone);

/// What a cave's mouth shows through its opening: the dark within, or the day without.
enum class MouthLook { IntoTheDark, ToDaylight };

/// A mouth of rock that leads to another scene, and there to the arrival of that name if it has one.
SceneEntranceSceneObject& AddCaveEntrance(Island& island, Spot spot, std::string sceneName,
                                          std::string arrival = {}, MouthLook look = MouthLook::IntoTheDark);
/// A board that shows the story's note of that name; without one, a page for each localisation key.
MessengerSceneObject& AddNote(Island& island, const std::string& name, Spot spot,
                              std::vector<std::string> pageKeys = {});
/// Unseen; `Activated` once the hero has walked into it.
AreaTriggerSceneObject& AddTrigger(Island& island, const std::string& name, Spot spot, float radius);

enum class Hazard { Gas, Acid };
/// Hurts the hero each second he stands in it, unless he wears what keeps it out. Acid also eats slowly into
/// what he wears; gas spares his clothes.
DamageAreaSceneObject& AddHazard(Island& island, Hazard kind, Spot spot, float radius);
/// Hurts the hero each second while his body comes within `reach` of the line between the two points, as the
/// heat over a stream of lava does; nothing he wears keeps it out.
DamageAreaSceneObject& AddScorch(Island& island, const std::string& name, Vec3 from, Vec3 to, float reach);
/// A post that takes a roll of the loot table as bait, and then draws the lure's `targets` for a while.
SceneObjectLure& AddLure(Island& island, const std::string& name, Spot spot, const std::string& baitId);

} // namespace tide
