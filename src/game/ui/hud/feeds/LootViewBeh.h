#pragma once

#include "engine/base/Event.h"
#include "engine/inject/PooledFactory.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/core/processes/Delay.h"
#include "game/data/records/RecordsFwd.h"

namespace tide {

class BaseItem;
class CanvasGroup;
class ILocalizationManager;
class LootViewBeh;

/// Times one entry of the pick-up feed.
class LootView final : public Object {
public:
    explicit LootView(Delay::Factory& delayFactory) : _delayFactory(delayFactory) {}

    void Start(float delaySeconds, LootViewBeh& beh);
    /// Calls the time off; `Start` again with the time left to go on.
    void Stop() { DisposeAndForget(_delay); }
    /// In seconds; -1 before the first start.
    [[nodiscard]] float TimeLeft() const { return _delay ? _delay->GetTimeLeft() : -1; }

private:
    Delay::Factory& _delayFactory;
    std::shared_ptr<Delay> _delay;
};

/// One entry of the pick-up feed. A negative count stands for items that did not fit.
class LootViewBeh final : public Component, public Poolable {
public:
    using Factory = PooledFactory<LootViewBeh, const records::ItemInSlot&>;

    static constexpr float DISPLAY_TIME = 2; ///< Seconds.

    Event<LootViewBeh&> ItemTimeExpired;

    /// The item must have a model and a count.
    void OnSpawned(const records::ItemInSlot& item);
    /// From now on, in place of the time it was given.
    void ShowFor(float seconds);
    /// Stops its time until `ResumeTime`, as for a line that came in during the frame in which the HUD went
    /// away: it is read once the HUD is back, however long it was away.
    void HoldTime();
    void ResumeTime();
    /// Slides along y and fades in.
    void MoveTo(float moveToY, float moveFromY, float moveDuration);
    /// Slides along y, fades out and goes back to the pool.
    void Discard(float moveToY, float moveDuration);
    void HandleTimeOut() { ItemTimeExpired.Invoke(*this); }

    [[nodiscard]] float TimeLeft() const { return _heldSeconds >= 0 ? _heldSeconds : _lootView->TimeLeft(); }
    [[nodiscard]] Vec2 GetSize() const;
    [[nodiscard]] float GetY() const { return GetNode().GetLocalPosition().y; }

private:
    void Construct(Container& container) override;

    void ShowTexts(const records::ItemInSlot& item);
    Tween Slide(float toY, float toAlpha, float seconds);
    void SetY(float y);

    std::shared_ptr<LootView> _lootView;
    float _heldSeconds = -1; ///< Left while the time stands; -1 while it runs.
    Ref<ILocalizationManager> _localizer;
    Ref<BaseItem> _baseItem;
    Ref<CanvasGroup> _canvasGroup;
};

} // namespace tide
