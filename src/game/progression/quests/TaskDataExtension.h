#pragma once

#include "game/data/records/RecordsFwd.h"

namespace tide {

class GameRaft;
class IslandsController;
class ProductionController;

/// Counts the events of the game towards a quest's task.
class TaskDataExtension {
public:
    /// The task counts from now until it is disposed.
    static void Initialize(records::TaskData& task);
    static void Dispose(const records::TaskData& task);

    /// What has been counted since the task was given.
    static int GetProgress(const records::TaskData& task);
    // What the hero holds, has built or has visited by now. Each is 0 for a task of another kind.
    static int GetProgress(const records::TaskData& task, const ProductionController& production);
    static int GetProgress(const records::TaskData& task, const GameRaft& raft);
    static int GetProgress(const records::TaskData& task, const IslandsController& islands);

    static void IncreaseProgress(records::TaskData& task, int progress);
};

} // namespace tide
