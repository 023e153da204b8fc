#pragma once

#include "support/castaway/Hands.h"
#include "support/castaway/Senses.h"

namespace tide {
class ItemSlotBeh;
}

namespace tide::castaway {

/// Eats, drinks, throws away and stows, through the inventory and storage windows.
class Bags {
public:
    explicit Bags(Hands& hands) : _hands(hands) {}

    /// Takes what he carries against thirst, hunger and wounds, as far as it is needed.
    void Refresh();
    void Wield(Item weapon);
    void DiscardJunk();

    // With a box's window open.
    void StowMaterials();
    void TakeOut(Item item);

    /// The view of a slot of the hero's that holds the item, in the window that is open.
    [[nodiscard]] static const ItemSlotBeh* FindCarried(Item item);

private:
    void Restore(HeroStatType status, int below, std::initializer_list<Item> remedies);
    void Use(Item item);
    bool Select(Item item);
    void Discard(Item item);
    void Move(const ItemSlotBeh& from, bool toHero);

    Hands& _hands;
};

} // namespace tide::castaway
