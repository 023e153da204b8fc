#pragma once

#include "engine/base/Geometry.h"
#include "game/core/GameMode.h"
#include "game/core/messages/ConstructionMessages.h"
#include "game/core/scene/TemplateSpawner.h"

namespace tide {

class CurrentGameMode;
class RectTransform;
class ILocalizationManager;
class TooltipPopup;
class TouchListener;

/// A stack of hints on what to do next while building, the newest at the bottom. Above the store it slides
/// off the hero when he stands under its middle, and off a bitten piece and its hammer; at the foot of the
/// screen, off the hero and off the piece being placed; `home` keeps its place at the middle of the foot,
/// which the building widget's buttons stand above wherever the stack is.
class ConstructionTooltipManager final : public Component {
public:
    enum class TooltipType { None, Select, Place, Move, Repair };

    Link<SceneNode> container{this, "container"};
    /// An unseen rectangle as large as the stack at the foot, at the middle of it.
    Link<RectTransform> home{this, "home"};
    float spacing = 10;
    /// What the stack at the foot gives way to as well while it is shown, after the hero and before the
    /// piece: the building widget's buttons, and the lesson's hand, which has no other place beside one of
    /// them in a corner.
    std::vector<Ref<RectTransform>> givesWayTo;

    /// Replaces a hint of the same type.
    void Show(TooltipType type);
    void Remove(TooltipType type);
    void Clear();

    /// Above the construction store.
    void ShowHigh();
    void ShowLow();

    // For the tutorial, which has bubbles of its own: the hints shown, and those that come meanwhile, stay
    // hidden until it lets them show again.
    void HideCurrent();
    void ShowCurrent();

private:
    struct Hint {
        TooltipType type;
        Ref<TooltipPopup> bubble;
    };

    void Construct(Container& from) override;
    void OnEnable() override;
    void OnDisable() override;
    /// Once the piece being dragged and the view it pushes have moved for the frame, so that the stack gives
    /// way to the piece where it is drawn, not a cell behind.
    void OnLateUpdate() override;

    void RemoveAll();
    void UpdatePositions() const;
    void SetBubblesActive(bool isActive) const;
    /// Until the current construction is repaired.
    void ShowRepair();
    void UnSubscribeOnRepair();
    [[nodiscard]] bool IsBuilding() const;
    /// Moves the stack along its row, at the foot or over the store, to its middle or an end, or over the
    /// store to the row under the top bar, whichever hides least of the hero, then of what it gives way to,
    /// then of the piece being placed, then of the bitten pieces whose hammers show and the hammers.
    void GiveWayToPieceAndHero();
    /// The places that the stack may give way to, as moves from the middle of its row in reference pixels:
    /// the row's ends, and over the store, the middle and ends of the row under the top bar.
    [[nodiscard]] std::vector<Vec2> ListPlaces(const Rect& atMiddle) const;
    void KeepHome(const Rect& atMiddle) const;
    /// What `givesWayTo` shows, on the screen.
    [[nodiscard]] std::vector<Rect> FindGivenWay() const;

    /// The hint to drag shows while the piece it is for may be dragged: not while a lesson holds the fingers'
    /// moves.
    void SyncMoveHint();

    void OnGameModeChanged(GameMode mode);
    void OnPreviewPlaced();
    void OnDragged(const NewConstructionPosition& message);
    /// How to set the piece down, or, while it cannot stand where it was last judged, why not.
    void ShowPlaceHint();
    void OnConstructionFinished();
    void OnPicked(const Value& picked);
    void OnConstructionRepaired() { Remove(TooltipType::Repair); }
    void OnTabSelected(const ConstructionTabSelected& message);
    /// The furnishing tab's hint, as the bag and the deck hold furniture.
    [[nodiscard]] static const char* FindFurnishingKey();
    [[nodiscard]] const char* KeyOf(TooltipType type) const;
    /// A hint of that type with these words.
    void ShowText(TooltipType type, const char* key);

    Ref<ILocalizationManager> _localizer;
    Ref<TemplateSpawner::Factory> _tooltipSpawner;
    Ref<CurrentGameMode> _currentGameMode;
    Ref<TouchListener> _touchListener;
    std::vector<Hint> _opened; ///< Oldest first.
    std::vector<MessageToken> _tokens;
    std::shared_ptr<GameConstruction> _currConstruction;
    bool _isNewConstructionSelected = false;
    bool _offersMove = false; ///< The chosen piece can be moved, so the hint to drag it is due.
    bool _isLow = false;
    bool _isHidden = false; ///< By the tutorial.
    TabType _tab = TabType::None;
    NewConstructionArgs _verdict; ///< The last judgement of where the piece held is.
};

} // namespace tide
