#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "game/core/messages/MessageToken.h"
#include "game/data/models/ModelsFwd.h"

#include <optional>
#include <string>
#include <vector>

namespace tide {

class ResourcesSceneObject;
struct InteractionStarted;
class SceneObjectBeh;

/// Watches the island objects that give loot, a resource or a bundle on the ground: loot that finds no room
/// in the pockets stays with the object that it came from, so an object that gives up a loot in the frame
/// where some of what it gave found no room has lost that part. A blow that would bring up such loot is
/// refused before the hero swings it, so loot found no room for during a swing that began with room for it
/// was swung for nothing; pockets that fill while the tool is in the air, as by a purchase made meanwhile,
/// have the blow refused as it lands, which is no swing begun against full pockets. No blow at all is struck
/// while the loot that the blows bring up has no room: it would wear the tool toward loot that cannot be
/// taken.
class LeftBehindWatch final : public Object {
public:
    /// Follows the events of a new run, and forgets the last.
    void Follow();
    /// After each frame: the objects that gave up a loot while some of it was left behind, and what was.
    [[nodiscard]] std::optional<std::string> FindLootLost();
    /// What found no room as a blow of the hero's was swung, since the last call.
    [[nodiscard]] std::optional<std::string> FindBlowSwungForNothing();

    /// After each frame: the objects that took a blow bringing up nothing while their loot had no room.
    [[nodiscard]] std::optional<std::string> FindBlowStruckTowardNoRoom();

private:
    /// How many more times an object will give loot, as it was when something first found no room.
    struct Stock {
        Ref<SceneObjectBeh> object;
        int loots = 0;
    };

    void OnItemNotPickedUp(const models::ItemModel* item, int count);
    void OnInteractionStarted(const InteractionStarted& started);
    [[nodiscard]] static std::vector<Stock> TakeStock();

    /// A resource's hits left, as at the end of the last frame.
    struct Wounds {
        Ref<ResourcesSceneObject> resource;
        int hits = 0;
    };

    std::vector<Wounds> _wounds;
    std::optional<std::vector<Stock>> _stockBefore; ///< Taken in this frame, before the first of it.
    std::string _leftBehind;                        ///< In this frame.
    std::optional<std::string> _swungForNothing;
    MessageToken _startToken;
    /// Whether the loot of the object that the last swing began on had room as it began.
    bool _hadRoomAtTheSwing = false;
};

} // namespace tide
