/*
 * Joins the separate parts of the saved game under one root, so that a single `ListFields` call
 * reaches them all. The getters hand out references to the children, and most changes are made
 * through those, deep in the tree, without touching the profile. The setters replace a whole part
 * at once and take a shared pointer, which they move on to `ChangeChild`. Apart from the version
 * number, everything here is such a child.
 */
#pragma once

#include "game/data/records/Hero.h"
#include "game/data/records/Islands.h"
#include "game/data/records/Offers.h"
#include "game/data/records/Production.h"
#include "game/data/records/Quests.h"
#include "game/data/records/Raft.h"
#include "game/data/records/Statistics.h"
#include "game/data/records/Tutorials.h"
#include "game/data/records/World.h"

namespace tide::records {

/// The root of the saved game.
class Profile final : public Record<Profile> {
public:
    // The method is const but the raft it returns is not: a const `Profile` protects only its own
    // links, not the records behind them. The same holds for the other child getters.
    [[nodiscard]] Raft& GetRaft() const { return *_raft; }
    // Replaces the raft with all its constructions. The caller may keep its own shared pointer to
    // the new raft, but references to the old one should be fetched again.
    void SetRaft(std::shared_ptr<Raft> raft) { ChangeChild(_raft, std::move(raft)); }

    [[nodiscard]] Hero& GetHero() const { return *_hero; }
    void SetHero(std::shared_ptr<Hero> hero) { ChangeChild(_hero, std::move(hero)); }

    [[nodiscard]] PlayerInfo& GetPlayerInfo() const { return *_playerInfo; }
    void SetPlayerInfo(std::shared_ptr<PlayerInfo> playerInfo) {
        ChangeChild(_playerInfo, std::move(playerInfo));
    }

    [[nodiscard]] Production& GetProduction() const { return *_production; }
    // Replaces researches, recipes, workstations and the other production lists in one step; to
    // change one of them, edit it through `GetProduction`.
    void SetProduction(std::shared_ptr<Production> production) {
        ChangeChild(_production, std::move(production));
    }

    [[nodiscard]] Environment& GetEnvironment() const { return *_environment; }
    void SetEnvironment(std::shared_ptr<Environment> environment) {
        ChangeChild(_environment, std::move(environment));
    }

    [[nodiscard]] TutorialData& GetTutorial() const { return *_tutorial; }
    void SetTutorial(std::shared_ptr<TutorialData> tutorial) { ChangeChild(_tutorial, std::move(tutorial)); }

    [[nodiscard]] Location& GetLocation() const { return *_location; }
    void SetLocation(std::shared_ptr<Location> location) { ChangeChild(_location, std::move(location)); }

    // The mail box has no type of its own: it is a second use of `Inventory`, told apart only by
    // this member and its key.
    [[nodiscard]] Inventory& GetMailBox() const { return *_mailBox; }
    void SetMailBox(std::shared_ptr<Inventory> mailBox) { ChangeChild(_mailBox, std::move(mailBox)); }

    [[nodiscard]] VisitedIslands& GetVisitedIslands() const { return *_visitedIslands; }
    void SetVisitedIslands(std::shared_ptr<VisitedIslands> visitedIslands) {
        ChangeChild(_visitedIslands, std::move(visitedIslands));
    }

    [[nodiscard]] MyOffers& GetOffers() const { return *_offers; }
    // Brings both lists of the new object, active and ended, so offers already recorded are lost
    // unless they were put into it.
    void SetOffers(std::shared_ptr<MyOffers> offers) { ChangeChild(_offers, std::move(offers)); }

    [[nodiscard]] PlayerStatistics& GetPlayerStatistics() const { return *_playerStatistics; }
    void SetPlayerStatistics(std::shared_ptr<PlayerStatistics> playerStatistics) {
        ChangeChild(_playerStatistics, std::move(playerStatistics));
    }

    [[nodiscard]] QuestsInfo& GetQuestsInfo() const { return *_questsInfo; }
    void SetQuestsInfo(std::shared_ptr<QuestsInfo> questsInfo) {
        ChangeChild(_questsInfo, std::move(questsInfo));
    }

    [[nodiscard]] AnalyticsData& GetAnalytics() const { return *_analytics; }
    void SetAnalytics(std::shared_ptr<AnalyticsData> analytics) {
        ChangeChild(_analytics, std::move(analytics));
    }

    // Stored and returned as a plain number; nothing in this class acts on it.
    [[nodiscard]] int GetVersion() const { return _version; }
    void SetVersion(int version) { Change(_version, version); }

    void ListFields(FieldVisitor& field) override;

private:
    // The getters dereference these children without a check, so none of them may be set to null.
    Child<Raft> _raft;
    Child<Hero> _hero;
    Child<PlayerInfo> _playerInfo;
    Child<Production> _production;
    Child<Environment> _environment;
    Child<TutorialData> _tutorial;
    Child<Location> _location;
    Child<Inventory> _mailBox;
    Child<VisitedIslands> _visitedIslands;
    Child<MyOffers> _offers;
    Child<PlayerStatistics> _playerStatistics;
    Child<QuestsInfo> _questsInfo;
    Child<AnalyticsData> _analytics;
    // A save without the key leaves 0, so 0 cannot be told from a version that was never written.
    int _version = 0;
};

} // namespace tide::records
