/*
 * Gives services one entry point to the parts of a loaded profile. It holds no game state of its
 * own: the getters pass through to the shared record, so a change made through one service is seen
 * by the others.
 */
#pragma once

#include "game/data/records/Profile.h"

namespace tide {

/// The loaded profile, as every service reaches it.
class GameProfile : public Object {
public:
    // The pointer is dereferenced without a check by the getters, so it must not be null.
    explicit GameProfile(std::shared_ptr<records::Profile> profile) : _profile(std::move(profile)) {}
    static std::shared_ptr<GameProfile> Instantiate(std::shared_ptr<records::Profile> profile);

    // The getters are const yet return mutable references: a const GameProfile protects the
    // pointer, not the data behind it. The references point into the record, so keep the profile
    // alive while using them.
    [[nodiscard]] records::Raft& GetRaft() const { return _profile->GetRaft(); }
    [[nodiscard]] records::Hero& GetHero() const { return _profile->GetHero(); }
    [[nodiscard]] records::Inventory& GetMailBox() const { return _profile->GetMailBox(); }
    [[nodiscard]] records::Environment& GetEnvironment() const { return _profile->GetEnvironment(); }
    [[nodiscard]] records::Production& GetProduction() const { return _profile->GetProduction(); }
    [[nodiscard]] records::TutorialData& GetTutorial() const { return _profile->GetTutorial(); }
    [[nodiscard]] records::Location& GetLocation() const { return _profile->GetLocation(); }
    [[nodiscard]] records::VisitedIslands& GetVisitedIslands() const { return _profile->GetVisitedIslands(); }
    [[nodiscard]] records::MyOffers& GetOffers() const { return _profile->GetOffers(); }
    [[nodiscard]] records::PlayerStatistics& GetPlayerStatistics() const {
        return _profile->GetPlayerStatistics();
    }
    [[nodiscard]] records::QuestsInfo& GetQuestsInfo() const { return _profile->GetQuestsInfo(); }
    [[nodiscard]] records::PlayerInfo& GetPlayerInfo() const { return _profile->GetPlayerInfo(); }
    [[nodiscard]] records::AnalyticsData& GetAnalytics() const { return _profile->GetAnalytics(); }
    // The status is part of the hero, not of the profile's top level.
    [[nodiscard]] records::HeroStatus& GetStatus() const { return GetHero().GetStatus(); }

    [[nodiscard]] const models::LocationConfig* GetCurrentLocation() const;
    [[nodiscard]] int GetGold() const;
    [[nodiscard]] int GetEnergy() const;
    /// 0 for a status that the profile does not have.
    [[nodiscard]] int GetHeroStatByType(HeroStatType type) const;

    [[nodiscard]] ServerSeconds GetLastResourcesRestore() const {
        return GetHero().GetLastResourcesRestore();
    }
    /// Notes that energy was restored just now.
    void UpdateResourcesTimer();

    /// Writes a changed profile without waiting for its turn.
    void ForceSaveProgress();

private:
    // Shared with the save object that GameData hands to the storage, so replacing it here would
    // separate play from what gets saved.
    std::shared_ptr<records::Profile> _profile;
};

} // namespace tide
