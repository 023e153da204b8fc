#pragma once

#include "drive/driver/monkey/Errands.h"
#include "engine/base/Object.h"
#include "engine/base/Random.h"
#include "game/core/messages/MessageToken.h"

#include <memory>
#include <string>

#include "engine/scene/SceneNode.h"

namespace tide {

class BaseActionButton;
class Component;
class Driver;
class MyButton;
class PocketButton;
class RuleWatch;
class Selectable;
class WinVendingMachine;
class WorkstationUseInventoryButtonsView;
namespace models {
struct ItemModel;
} // namespace models
namespace records {
class ItemSlot;
} // namespace records

/// What the watchdog learns only by doing it now and then: a tap on a thing in the world that the hand button
/// can use, a button with a price or an amount on it pressed, a button that uses an item or tells of it
/// pressed, a death. A broken promise is told to the `RuleWatch`.
class Trials final : public Object {
public:
    Trials(Driver& driver, RuleWatch& rules, RandomGenerator& random);

    /// One of those that suit what is on the screen; none if nothing does.
    void TryOne();
    /// Walks up to a thing that may be usable, steps back and taps it; now and then taps it from past
    /// something solid beside it, or a thing on the raft from afar, instead. If that does not use it but the
    /// hand button does, it is a fault; so is a station used from beside another that stands nearer the hero,
    /// and a swim from the deck for a station that the deck reaches.
    void TapThing(SceneNode& thing);
    /// Sets the hero past the nearest solid thing that stands beside it, where a walk to it ends against
    /// that, and taps it from there as `TapThing` does. Nothing if nothing solid stands beside it.
    void TapThingFromBeyond(SceneNode& thing);
    /// Sets the hero on a spot of the raft's deck well away from a thing on the raft, and taps it from there
    /// as `TapThing` does: so that a walk over the deck, or a swim, is tried too. Nothing if no floor lies so
    /// far.
    void TapThingFromAfar(SceneNode& thing);
    /// Taps the thing from where the hero stands now, as the others do once they have set him there, and
    /// judges the walk and the use as `TapThing` does.
    void TapThingFromWhereHeStands(SceneNode& thing);
    /// Walks up to the death bag and presses the hand button, once a tap reaches it; turned first, when
    /// asked, to a solid thing that stands beside it. A bag within his reach, beside him and not far above or
    /// below him, is taken however he faces, or it is a fault.
    void FetchBag(bool isTurnedAway);
    /// Lets the clock run so long with a price on the screen, then presses it and sees what it took: a skip,
    /// a lot in the shop, or any button with an amount on it, a load, a refill or a passage. What the
    /// purchase itself brings, as a barrel bought in the shop may hold gold, was not taken. One drawn bright
    /// for more than the hero has is held to what every button drawn usable owes.
    void PayPrice(double seconds);
    /// Opens the research window from the HUD, starts a research if one can be, and pays for its skip.
    void ResearchAndSkip();
    /// Ends the hero's life as a bite would, taps the HUD as he falls, rises again by the death window, and
    /// fetches the bag, on the raft or, landing there again, on the island where he fell: so that dying
    /// with whatever the hero holds is tried too.
    void DieAndComeBack();
    /// Lands the risen hero again on the island where his bag was left, if it was, and waits for the bag to
    /// lie there. False if he could not, or if the bag holds nothing to fetch.
    [[nodiscard]] bool ReturnToTheBag();
    /// The item panel's buttons.
    enum class PanelButton { Use, Info, Discard };

    /// Presses a button of an item at random: a station's Use beside what it has finished, a pocket on the
    /// HUD, or one of the item panel's for an item tapped in the window that shows one, the inventory opened
    /// for it in free play.
    void PressItemButton();
    /// Taps the item's view, then that button of its panel.
    void PressPanelButton(Component& itemView, PanelButton which);
    void PressPocket(PocketButton& pocket);
    void PressStationUse(WorkstationUseInventoryButtonsView& buttons);
    /// Presses the trader's Buy for the ware chosen, and holds what it does against how it is drawn, as for a
    /// button of an item: bright, it sells or says why not; pale, it takes nothing.
    void PressTradersBuy(const WinVendingMachine& trader);
    /// With a window or a popup open, lets the hero speak over it and closes it as a player would: by its own
    /// cross, or by the key that opened it. A close that leaves it open under the speech is a fault.
    void CloseUnderSpeech();
    /// Presses an action button of the HUD, the rod or the take-by-hand loot button, and holds what it does
    /// against how it is drawn: one drawn usable starts something of the hero's, picks something up, or shows
    /// a window or a word why not. A rod's press that takes the price of a cast sees its bobber fly.
    void PressActionButton(const BaseActionButton& action);

private:
    void TapTheHud();
    enum class Use { OfAnything, OfThatThing };
    /// Taps it where it shows; if that uses nothing, walks up to it and tries the hand button.
    void TapAndJudge(const Ref<SceneNode>& thing);
    /// After a tap that used the station tapped, where he comes to rest once drawn back aboard from the rim:
    /// he stands at it, and no other stands clearly nearer him. Wedged in a corner between two, he touches
    /// both, and neither is nearer than the other by more than the breadth of a finger.
    void JudgeWhereTheWalkEnded(const Ref<SceneNode>& thing);
    /// Whether the hero stands still for a moment, soon.
    [[nodiscard]] bool WaitForTheHeroToRest();
    /// Taps there and waits for the hero to use something, walking first if need be.
    [[nodiscard]] bool TapAndSeeUse(Vec2 point, const Ref<SceneNode>& thing, Use use, double seconds);
    void OnItemPickedUp(const models::ItemModel* item, int count);
    /// Presses a button for the slot's stack, or for a price when there is no slot, and holds what it does
    /// against how it is drawn: one drawn usable answers, with the item used, a word on the screen why not,
    /// a window or the building mode, or something counted; one drawn pale leaves the stack and the screen
    /// as they were.
    void PressAndHear(const Selectable& button, const std::shared_ptr<records::ItemSlot>& slot,
                      const std::string& name);

    Driver& _driver;
    RuleWatch& _rules;
    RandomGenerator& _random;
    Errands _errands;
    MessageToken _useToken;
    const models::ItemModel* _paidItem = nullptr; ///< What the price being paid is counted in,
    int _paidItemReceived = 0;                    ///< and how much of it the purchase brought.
    bool _wasThingUsed = false;                   ///< By the last tap, the very thing tapped.
};

} // namespace tide
