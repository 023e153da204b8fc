/*
 * Loads objects from save files and writes them back on worker threads while the game runs. Load
 * fills an object and wraps it in a KeptObject, whose dirty flag is set by the object's change
 * callback. At the end of a frame, about once a second, Storage lets each kept object start a
 * write if one is due; pausing, quitting and ForceSave write and wait instead. Backend must have
 * answered its Init before Load, because the check for missing dictionaries reads the errors found
 * by then.
 */
#include "platform/backend/BackendStorage.h"

#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/base/Time.h"
#include "engine/scene/Engine.h"
#include "platform/Platform.h"
#include "platform/storage/SaveFile.h"

#include <algorithm>
#include <future>
#include <map>

namespace tide {

namespace {

constexpr double CHECK_INTERVAL_SECONDS = 1;
// Counted from the start of the last write and tested at the checks above, so a change made one
// second after a write begins to be saved about four seconds later.
constexpr double WRITE_INTERVAL_SECONDS = 5;

/// One loaded object and the state of its writing. Its text is made on the game thread, and only that text
/// goes to the worker.
class KeptObject : public Object {
public:
    // Registers its own address with the object, so it must not move afterwards; a std::map keeps
    // its elements in place. The write time starts at now, which puts the first periodic write at
    // least five seconds after loading.
    KeptObject(std::shared_ptr<SelfSaving> object, std::optional<SaveFile> file)
        : _object(std::move(object)), _file(std::move(file)), _lastWriteTime(Time::GetRealTime()) {
        _object->WatchChanges({this, &KeptObject::MarkDirty});
    }

    void MarkDirty() { _isDirty = true; }
    [[nodiscard]] std::string GetText() const { return _object->ToText(); }

    /// Never waits: while a slow disk is still busy with the last write, the next is put off.
    void WriteIfDue() {
        // A wait of zero seconds only asks whether the worker has finished.
        const bool isBusy =
            _write.valid() && _write.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
        if (!isBusy) {
            // Collects the result first: a failed write sets the dirty flag again, which the next
            // step must see.
            FinishWrite();
            if (Time::GetRealTime() - _lastWriteTime >= WRITE_INTERVAL_SECONDS) {
                BeginWriteIfDirty();
            }
        }
    }

    void WriteNow() {
        // Ends the earlier write before a new one begins, so that two never write the same file at
        // once. The last call then waits for the new one.
        FinishWrite();
        BeginWriteIfDirty();
        FinishWrite();
    }

    /// Waits for the write under way. If it failed, the object is still to be written.
    void FinishWrite() {
        if (!_write.valid()) {
            return;
        }
        try {
            // Rethrows what the worker threw, and leaves the future invalid either way, so another
            // call returns at once.
            _write.get();
        } catch (const std::exception& failure) {
            _isDirty = true;
            Log::Error(
                "The game could not be saved ({}). The last save is unharmed, and saving will be tried "
                "again.",
                failure.what());
        }
    }

private:
    void BeginWriteIfDirty() {
        if (!_isDirty || !_file) {
            return;
        }
        _lastWriteTime = Time::GetRealTime();
        // The file and the finished text are copied into the task, so the worker never touches
        // this object.
        _write = std::async(std::launch::async, &SaveFile::Write, *_file, GetText());
        // Cleared only once the task has started: if making the text or starting the thread
        // throws, the change still counts as unsaved. A change during the write sets it again and
        // leads to another write.
        _isDirty = false;
    }

    std::shared_ptr<SelfSaving> _object;
    std::optional<SaveFile> _file; ///< None in a run without a data folder.
    std::future<void> _write;
    double _lastWriteTime;
    bool _isDirty = false;
};

class Storage : public Object {
public:
    Storage() {
        Engine::AddToPhase(FramePhase::EndOfFrame, {this, &Storage::OnFrameEnd});
        Engine::OnPauseChanged().Add({this, &Storage::OnPauseChanged});
        Engine::OnQuitted().Add({this, &Storage::WriteAll});
    }

    void WriteAll() {
        for (auto& [name, kept] : objects) {
            kept.WriteNow();
        }
    }

    void Release(const std::string& name) {
        if (const auto found = objects.find(name); found != objects.end()) {
            // Must come before the erase, which drops the object along with its unsaved changes.
            found->second.WriteNow();
            objects.erase(found);
        }
    }

    std::map<std::string, KeptObject, std::less<>> objects;
    Event<const std::string&> onLoadFailed;

private:
    void OnFrameEnd() {
        if (Time::GetRealTime() < _nextCheckTime) {
            return;
        }
        _nextCheckTime = Time::GetRealTime() + CHECK_INTERVAL_SECONDS;
        for (auto& [name, kept] : objects) {
            kept.WriteIfDue();
        }
    }

    /// The write is waited for, since an application in the background may be killed at any moment.
    void OnPauseChanged(bool isPaused) {
        if (isPaused) {
            WriteAll();
        }
    }

    double _nextCheckTime = 0;
};

RunLocal<Storage> storage;

/// Without its design data the game would "repair" a good save into a bad one.
bool LacksDictionaries() {
    return std::ranges::count(Backend::GetActiveErrors(), BackendErrorCode::NoDictionaries,
                              &BackendError::code) > 0;
}

std::optional<SaveFile> FindSaveFile(const std::string& name) {
    if (Platform::GetDataFolder().empty()) {
        return std::nullopt;
    }
    return SaveFile(Platform::GetDataFolder() / (name + ".save"));
}

void ReadAndKeep(const std::string& name, std::shared_ptr<SelfSaving> object, std::string_view defaultText) {
    const std::optional<SaveFile> file = FindSaveFile(name);
    // Captures the pointer by reference, so the object may be moved away only after the last read.
    const auto read = [&](std::string_view text) { object->FromText(text); };
    const SaveFile::Outcome outcome = file ? file->Load(read) : SaveFile::Outcome::NeverSaved;
    if (outcome == SaveFile::Outcome::NeverSaved) {
        // The object is not marked dirty, so the defaults reach the disk only after a first
        // change.
        read(defaultText);
    }
    // Relies on Load having released the name; with an entry still there, try_emplace would keep
    // the old object.
    KeptObject& kept = storage->objects.try_emplace(name, std::move(object), file).first->second;
    if (outcome == SaveFile::Outcome::LoadedBackup) {
        // Has the content recovered from the backup written out again, even if the player changes
        // nothing.
        kept.MarkDirty();
    }
}

} // namespace

LoadResponse BackendStorage::Load(const std::string& name, std::shared_ptr<SelfSaving> object,
                                  std::string_view defaultText) {
    // Returns before the release, so an object already kept under the name stays as it is.
    if (LacksDictionaries()) {
        return {BackendErrorCode::NoDictionaries};
    }
    // Comes before the read, so that changes pending in the earlier object are in the file when
    // the new one loads it.
    storage->Release(name);
    try {
        ReadAndKeep(name, std::move(object), defaultText);
        return {};
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        storage->onLoadFailed.Invoke(failure.what());
        return {BackendErrorCode::UnreadableSave};
    }
}

Event<const std::string&>& BackendStorage::OnLoadFailed() {
    return storage->onLoadFailed;
}

bool BackendStorage::IsInitialized() {
    // Can turn false again: if reloading the only name fails, the earlier object is already
    // released.
    return !storage->objects.empty();
}

void BackendStorage::ForceSave() {
    storage->WriteAll();
}

std::optional<std::string> BackendStorage::GetLiveText(std::string_view name) {
    const auto found = storage->objects.find(name);
    if (found == storage->objects.end()) {
        return std::nullopt;
    }
    return found->second.GetText();
}

void BackendStorage::WaitForWrites() {
    for (auto& [name, kept] : storage->objects) {
        // A failure found here marks the object dirty but starts no new write.
        kept.FinishWrite();
    }
}

} // namespace tide
