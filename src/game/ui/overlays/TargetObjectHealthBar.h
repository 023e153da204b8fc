#pragma once

#include "game/core/GameBeh.h"
#include "game/core/messages/MessageToken.h"

#include <memory>
#include <vector>

namespace tide {

class CanvasGroup;
class IObjectWithName;
class IStatViewHandler;
class Image;
class SceneObjectBeh;
class Sprite;
class Text;
struct CollisionEventArgs;

/// Names the enemy or the thing that the hero is dealing with, and shows its hit points through the
/// `IStatViewHandler` at or below its node. The enemy comes first only while the hero is under attack.
class TargetObjectHealthBar final : public GameBeh {
public:
    // Seconds.
    static constexpr float ShowTime = 0.1f;
    static constexpr float HideTime = 0.2f;

    Link<CanvasGroup> canvasGroup{this, "canvasGroup"};
    Link<Text> objectNameText{this, "objectNameText"};
    Link<Text> objectHpText{this, "objectHpText"};
    Link<Image> healthBarLine{this, "healthBarLine"};
    Sprite* enemyHealthBarSprite = nullptr;
    Sprite* resourceHealthBarSprite = nullptr;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void OnEnemyFocusChanged(Ref<IObjectWithName> enemy);
    void OnIntersection(const std::shared_ptr<CollisionEventArgs>& contact);
    void OnLootPickedUp(SceneObjectBeh& loot);
    void ForgetTargets();
    void UpdateState();
    void SetCurrentObject(IObjectWithName& object, bool isEnemy);
    void ShowHitPoints();
    /// In the language of the moment, which the settings may change while it shows.
    void ShowName();
    void Hide();
    [[nodiscard]] IStatViewHandler& GetViewHandler() const;

    Ref<IObjectWithName> _enemyFocus;
    Ref<IObjectWithName> _intersectedObject;
    Ref<IObjectWithName> _currentObject;
    std::vector<MessageToken> _tokens;
};

} // namespace tide
