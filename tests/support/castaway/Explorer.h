#pragma once

#include "support/castaway/Bags.h"

namespace tide {
class SceneObjectBeh;
}

namespace tide::castaway {

/// Travels by the map, and searches, gathers and fights ashore. Islands and seas go by their markers' names,
/// objects by their system names.
class Explorer {
public:
    Explorer(Hands& hands, Bags& bags) : _hands(hands), _bags(bags) {}

    void Land(const std::string& island);
    void ReturnToRaft();
    void Sail(const std::string& sea);
    /// Into a cave, or out of it.
    void PassEntrance();

    /// Reads a note, pulls a lever or opens a door.
    void Operate(const std::string& name);
    void Search(const std::string& chest);
    /// Works every resource of that kind, until he owns enough, none is left or the tool is used up.
    void Gather(const std::string& resource, Need need);
    /// Walks into its lair.
    void Slay(const std::string& creature);

private:
    void ChooseOnMap(const std::string& marker, const std::string& button);
    /// Fights whatever attacks on the way.
    void Reach(Vec3 place, float nearEnough, const Hands::Condition& isThere = {});
    void Approach(const SceneObjectBeh& object);
    void Work(const SceneObjectBeh& object, const Hands::Condition& isDone);
    void Interact(const Hands::Condition& isDone);
    void Fight(EnemyLogic& enemy);
    void PickUpSpoils();

    Hands& _hands;
    Bags& _bags;
};

} // namespace tide::castaway
