#pragma once

#include "game/data/models/ModelsFwd.h"

#include <map>
#include <string>

namespace tide {

namespace records {
class Inventory;
}

/// How many of each item there are, where a stack that wears counts its wear, and but for the energy, which
/// the clock refills. Read from the saved records, so that it holds between scenes and runs too.
class Census {
public:
    /// The hero's resources, pockets, bag and equipment.
    static Census OfCarried();
    /// What is carried, and what waits in the mail.
    static Census OfCarriedAndMail();
    /// The death bag's record, wherever the bag lies.
    static Census OfDeathBag();
    /// All of the above, and what the raft's storages hold.
    static Census OfEverything();

    void Add(const records::Inventory& inventory);
    void Add(const Census& other);
    void Add(const models::ItemModel* item, int count);
    /// Whether it holds some of each item that `other` holds.
    [[nodiscard]] bool HasSomeOfEach(const Census& other) const;
    [[nodiscard]] bool HasAnyOf(const Census& other) const;

    [[nodiscard]] int Get(const models::ItemModel* item) const;
    [[nodiscard]] bool IsEmpty() const { return _counts.empty(); }
    [[nodiscard]] std::size_t CountKinds() const { return _counts.size(); }

    /// Each item that this has more of than `other`, with how many more.
    [[nodiscard]] Census GetExcessOver(const Census& other) const;
    /// Only the items that `kinds` holds some of.
    [[nodiscard]] Census Within(const Census& kinds) const;
    /// Each item that this has more of than `other`, with how many more, as "3 Plank, 1 Rope".
    [[nodiscard]] std::string DescribeExcessOver(const Census& other) const;

private:
    /// By id and name, which outlive the models of one run.
    std::map<std::string, int> _counts;
};

/// For a message: the item's id and English name.
std::string DescribeItem(const models::ItemModel* item);

} // namespace tide
