/*
 * Holds the state of one board cell as bits in a single integer, so that floor, occupant and the
 * four walls are set and cleared independently and several can be tested at once.
 */
#pragma once

namespace tide {

/// A set of bits.
class FlaggedObject {
public:
    void AddFlag(int flag) { _flag |= flag; }
    // Bits are not counted: a flag added twice is gone after one removal, so two things must not
    // rely on the same bit of a cell.
    void RemoveFlag(int flag) { _flag &= ~flag; }
    /// True when any of the given bits is set.
    [[nodiscard]] bool HasFlag(int flag) const { return (_flag & flag) != 0; }
    [[nodiscard]] int GetFlags() const { return _flag; }

private:
    // A new cell has no floor, no occupant and no walls.
    int _flag = 0;
};

/// What lies under, on and around one cell of the board.
class BoardCell : public FlaggedObject {
public:
    // Each flag is a separate power of two, so they combine freely: a floor with a wall at its top
    // is 1 + 4 = 5.
    static constexpr int FLAG_BASE = 1;
    static constexpr int FLAG_CONSTRUCTION = 2; ///< Anything but a floor or a wall.
    static constexpr int FLAG_WALL_TOP = 4;
    static constexpr int FLAG_WALL_RIGHT = 8;
    static constexpr int FLAG_WALL_BOTTOM = 16;
    static constexpr int FLAG_WALL_LEFT = 32;

    void AddBase() { AddFlag(FLAG_BASE); }
    void AddConstruction() { AddFlag(FLAG_CONSTRUCTION); }
    void AddWallTop() { AddFlag(FLAG_WALL_TOP); }
    void AddWallRight() { AddFlag(FLAG_WALL_RIGHT); }
    void AddWallBottom() { AddFlag(FLAG_WALL_BOTTOM); }
    void AddWallLeft() { AddFlag(FLAG_WALL_LEFT); }

    void RemoveBase() { RemoveFlag(FLAG_BASE); }
    void RemoveConstruction() { RemoveFlag(FLAG_CONSTRUCTION); }
    void RemoveWallTop() { RemoveFlag(FLAG_WALL_TOP); }
    void RemoveWallRight() { RemoveFlag(FLAG_WALL_RIGHT); }
    void RemoveWallBottom() { RemoveFlag(FLAG_WALL_BOTTOM); }
    void RemoveWallLeft() { RemoveFlag(FLAG_WALL_LEFT); }

    [[nodiscard]] bool HasBase() const { return HasFlag(FLAG_BASE); }
    [[nodiscard]] bool HasConstruction() const { return HasFlag(FLAG_CONSTRUCTION); }
    [[nodiscard]] bool HasWallTop() const { return HasFlag(FLAG_WALL_TOP); }
    [[nodiscard]] bool HasWallRight() const { return HasFlag(FLAG_WALL_RIGHT); }
    [[nodiscard]] bool HasWallBottom() const { return HasFlag(FLAG_WALL_BOTTOM); }
    [[nodiscard]] bool HasWallLeft() const { return HasFlag(FLAG_WALL_LEFT); }

    [[nodiscard]] bool HasAnyWall() const {
        // The joined mask is 60, so floor and occupant bits do not count.
        return HasFlag(FLAG_WALL_TOP | FLAG_WALL_RIGHT | FLAG_WALL_BOTTOM | FLAG_WALL_LEFT);
    }
};

} // namespace tide
