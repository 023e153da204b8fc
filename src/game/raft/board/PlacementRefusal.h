#pragma once

namespace tide {

/// Why a piece cannot stand where it is held, in the order a player mends it: the first cause found.
enum class PlacementRefusal {
    None,
    /// The raft may grow no further this way.
    BeyondReach,
    /// Something other than floor stands on a cell it needs.
    Taken,
    /// A piece that stands on deck is held over water.
    NeedsDeck,
    /// New deck is held over deck.
    DeckHere,
    /// A piece that floats is held over deck.
    NeedsOpenWater,
    /// A fence runs across it, or stands on the edge it would take.
    Fenced,
    /// New deck, or a piece that floats alongside, is held away from the raft.
    NotBesideRaft,
    /// A stronger deck is held where no deck of the grade below lies.
    NeedsDeckBelow,
    /// No cell of the board would take it, turned any way.
    NoRoomAnywhere,
};

} // namespace tide
