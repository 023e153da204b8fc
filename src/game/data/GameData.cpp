/*
 * Loads the saved profile, repairs it, publishes it as the current game and preloads the models on
 * its raft. LoadAll runs the steps in a fixed order: storage fills a ProfileSave, ProfileSetup
 * edits the record, a GameProfile wraps it, and the last preloaded asset triggers the caller's
 * callback. The record is shared between the save and the GameProfile, so changes made in play are
 * what ToText writes.
 */
#include "game/data/GameData.h"

#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "game/core/messages/LoadingMessages.h"
#include "game/core/messages/MessageHub.h"
#include "game/core/scene/ObjectsPool.h"
#include "game/data/GameProfile.h"
#include "game/data/ProfileSetup.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/records/RecordJson.h"
#include "platform/backend/BackendStorage.h"

namespace tide {

namespace {

constexpr const char* SAVE_NAME = "Profile";
constexpr int PERCENT = 100;

/// Every profile loaded in this run, the current one last. Services keep the one they were built with.
RunLocal<std::vector<std::shared_ptr<GameProfile>>> loadedProfiles;

/// The profile as the backend keeps it.
class ProfileSave final : public SelfSaving {
public:
    [[nodiscard]] std::string ToText() const override { return records::ToJson(*profile); }
    void FromText(std::string_view text) override { profile = records::FromJson<records::Profile>(text); }
    void WatchChanges(const Callback<>& onChanged) override { profile->SubscribeForChanges(onChanged); }

    // Null until FromText has run; ToText and WatchChanges both need it set.
    std::shared_ptr<records::Profile> profile;
};

/// The raft's assets on their way into the pool.
struct RaftPreload {
    std::vector<const models::ConstructionModel*> uniqueAssets; ///< In order of first appearance.
    int objectsLeftToLoad = 0;
    Callback<> onDone;
};

// Publishes the progress and, once nothing is left, finishes the preload.
void ReportProgress(const std::shared_ptr<RaftPreload>& preload) {
    const int totalAssetsToLoad = static_cast<int>(preload->uniqueAssets.size());
    const int left = preload->objectsLeftToLoad;
    // With 3 assets and 2 left this gives 100 - 200 / 3 = 34, and with none left 100. The lower
    // bound of 1 avoids dividing by zero for an empty raft.
    MessageHub::Publish<GameAssetsLoaded>(preload, PERCENT - left * PERCENT / std::max(totalAssetsToLoad, 1));
    if (left == 0) {
        preload->onDone();
    }
}

std::vector<const models::ConstructionModel*> ListModelsOn(const records::Raft& raft) {
    std::vector<const models::ConstructionModel*> distinct;
    for (const auto& construction : raft.GetConstructions()) {
        const models::ConstructionModel* model = construction->GetModel();
        // Constructions that share a model need one preload; those without a model are skipped.
        if (model && std::ranges::find(distinct, model) == distinct.end()) {
            distinct.push_back(model);
        }
    }
    return distinct;
}

void PreloadRaftAssets(const records::Raft& raft, const Callback<>& onDone) {
    const auto models = ListModelsOn(raft);
    const auto preload =
        std::make_shared<RaftPreload>(RaftPreload{models, static_cast<int>(models.size()), onDone});
    // With no models no preload callback would ever come, so completion is reported here.
    if (models.empty()) {
        ReportProgress(preload);
    }
    for (const models::ConstructionModel* model : models) {
        // The counter already holds the full number before the first request, so a callback that
        // runs at once cannot finish the preload early.
        ObjectsPool::PreloadObject(model->assetName, Callback<>::ForRun([preload] {
                                       --preload->objectsLeftToLoad;
                                       ReportProgress(preload);
                                   }));
    }
}

} // namespace

void GameData::LoadAll(const Loaded& onLoaded) {
    const auto save = std::make_shared<ProfileSave>();
    const LoadResponse response = BackendStorage::Load(SAVE_NAME, save, ProfileSetup::GetDefaultText());
    MessageHub::Publish<GameProfileLoaded>(response, 0);
    // Returning here leaves an earlier loaded profile as the current one.
    if (!response.IsSuccess()) {
        Log::Error("Couldn't load progress: {}", NameOf(response.error));
        return;
    }
    ProfileSetup::FillNewProfile(*save->profile);
    ProfileSetup::Validate(*save->profile);

    const auto gameProgress = GameProfile::Instantiate(save->profile);
    loadedProfiles->push_back(gameProgress);
    MessageHub::Publish<GameProfileInstantiated>(response);

    // Must come before the preload, which lists only what already stands on the raft.
    ProfileSetup::CreateInitialRaft(gameProgress->GetRaft());
    PreloadRaftAssets(gameProgress->GetRaft(), Callback<>::ForRun([=] { onLoaded(gameProgress); }));
}

GameProfile* GameData::GetGameProgress() {
    const auto* profiles = loadedProfiles.Peek();
    return profiles && !profiles->empty() ? profiles->back().get() : nullptr;
}

} // namespace tide
