#pragma once

#include "game/core/GameBeh.h"

namespace tide {

class Image;
class IslandsController;
class Sprite;
struct CollisionEventArgs;

/// A HUD button that knows whether the hero stands in the island's leave zone.
class LeaveZoneButton : public GameBeh {
public:
    /// What a tap hands on: whether the way home is offered.
    [[nodiscard]] bool IsPlayerInLeaveZone() const { return _isPlayerInLeaveZone; }

protected:
    void OnCreate() override;

private:
    virtual void OnClick() = 0;
    /// After every scene load, and when the hero enters or leaves the zone.
    virtual void Refresh() = 0;

    void IntersectionDetected(const std::shared_ptr<CollisionEventArgs>& contact);
    void SetInLeaveZone(bool isInside);

    bool _isPlayerInLeaveZone = false;
};

/// Opens the world map: anywhere at sea, and on an island from the leave zone, being locked elsewhere.
class MapButton final : public LeaveZoneButton {
public:
    Link<Image> buttonImage{this, "buttonImage"};
    Link<Sprite> mapSprite{this, "mapSprite"};
    Link<Sprite> goHomeSprite{this, "goHomeSprite"};

private:
    void Construct(Container& container) override;
    void OnClick() override;
    void Refresh() override;

    Ref<IslandsController> _controller;
};

/// Opens the popup that leads back to the raft, and lights up in the leave zone.
class LeaveIslandButton final : public LeaveZoneButton {
public:
    Link<SceneNode> activeView{this, "activeView"};

private:
    void OnClick() override;
    void Refresh() override { activeView->SetActive(IsPlayerInLeaveZone()); }
};

} // namespace tide
