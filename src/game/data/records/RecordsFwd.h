/*
 * Names the record classes so that headers can pass them by reference or pointer without including
 * their definitions, and sets the one type used for server time. Code that calls a record's
 * members still needs its full header. `ServerSeconds` is unsigned, so taking a later moment from
 * an earlier one wraps to a huge number instead of going below zero.
 */
#pragma once

#include <cstdint>

namespace tide {

/// A moment on the server clock in unix seconds, or a span of it.
using ServerSeconds = std::uint64_t;

} // namespace tide

namespace tide::records {

class AnyChild;
class SavedRecord;
template <class Model> class ModelReference;
template <class T> class RecordList;

class AnalyticsData;
class Construction;
class ConstructionFeature;
class ConstructionHarpoon;
class CraftPoint;
class CraftPoints;
class DeathBag;
class Environment;
class ExternalStorage;
class Hero;
class HeroStatus;
class Inventory;
class IslandInfo;
class ItemInSlot;
class ItemSlot;
class Location;
class LocationInfo;
class MyOffers;
class OfferInfo;
class PlayerInfo;
class PlayerStatistics;
class Production;
class Profile;
class QuestData;
class QuestsInfo;
class Raft;
class RainCatcher;
class RainCatcherSlot;
class RandomIslandInfo;
class Recipe;
class Research;
class Researches;
class SceneObject;
class TaskData;
class TutorialData;
class TutorialProgress;
class TutorialStepCompleted;
class UpgradeInfo;
class VisitedIslands;
class Workstation;
class WorkstationSlot;

} // namespace tide::records
