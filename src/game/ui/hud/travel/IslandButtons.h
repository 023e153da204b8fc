#pragma once

#include "game/core/GameBeh.h"
#include "game/data/models/WindowType.h"
#include "game/data/records/RecordsFwd.h"

namespace tide {

class GameProfile;
class GameRaft;
class IslandsController;

/// A HUD button that tells of islands: a tap puts out its badge and opens a window.
class IslandButtonBase : public GameBeh {
public:
    WindowType windowType = WindowType::None;
    Link<SceneNode> notificator{this, "notificator"};

protected:
    void OnCreate() override;

private:
    void OnClick();
};

/// Points a new player to the first island.
class IslandAnnounceButton final : public IslandButtonBase {
private:
    void OnCreate() override;
};

/// Opens the list of random islands, and lights up when another is sighted.
class RandomIslandButton final : public IslandButtonBase {
private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void NewRandomIslandAppeared(const std::shared_ptr<records::RandomIslandInfo>& info);
    void RandomIslandDisappeared(const std::shared_ptr<records::RandomIslandInfo>& info);
    void UpdateNotificatorStatus(bool isNew);
    [[nodiscard]] bool IsAnyOnOffer() const;

    records::VisitedIslands* _visitedIslands = nullptr;
    Ref<IslandsController> _controller;
};

/// Shows at sea one of the two island buttons below it: the announcement until the first landfall, and the
/// random islands' from then on.
class IslandButtonManager final : public Component {
private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnEnable() override { ShowButton(); }

    void ShowButton();
    void ShowAnnounceIslandButton();
    void OnFirstWindowClosed();
    [[nodiscard]] bool IsFirstTutorStepComplete() const;
    [[nodiscard]] bool HasNavigationTable() const;

    Ref<IslandAnnounceButton> _islandAnnounce;
    Ref<RandomIslandButton> _islandRandom;
    Ref<IslandsController> _controller;
    GameProfile* _gameProfile = nullptr;
    Ref<GameRaft> _gameRaft;
    bool _hasWindowClosed = false;
};

} // namespace tide
