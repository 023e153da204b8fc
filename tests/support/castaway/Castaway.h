#pragma once

#include "support/castaway/Deckhand.h"
#include "support/castaway/Explorer.h"

namespace tide::castaway {

/// An attentive player. Told what to get or build, he works out how: he hooks, fishes, crafts, researches
/// and mines, and all the while keeps himself fed, his bags open, the raft whole and his rewards claimed.
/// He reads the game to decide, but acts only through `Hands`. What he cannot do throws `Stuck`.
class Castaway {
public:
    explicit Castaway(Driver& game) : hands(game) {}

    /// Until he owns all of them at once.
    void Obtain(const Needs& needs);
    /// Until there are so many on the raft.
    void Build(Item construction, int count = 1);
    void Upgrade(Item construction);
    void Wield(Item weapon);
    void AssembleEngine();
    void LoadFuel(int amount);

    /// Potters about on the raft until the goal is reached.
    void LiveUntil(const Hands::Condition& goal);
    void FinishQuest(int id);
    void ClaimRewards();

    /// Packs, lands, does the errand and comes home.
    void Visit(const std::string& island, const std::function<void(Explorer&)>& errand);
    void Sail(const std::string& sea, int fuel);

    Hands hands;

private:
    void WorkToward(Need need);
    void Make(const models::RecipeModel& recipe, int batches);
    void MakeAtStation(const models::RecipeModel& recipe, int batches);
    void Research(const models::RecipeModel& recipe);
    void Mine(Need need);
    void Beachcomb(std::optional<Item> wanted = {});
    void Fetch(const Needs& needs);
    void FitEngineParts(const Needs& parts);
    void Pack();
    void Stow();

    void KeepHouse();

    void RepairRaft();
    void StockUp();

    Bags _bags{hands};
    Deckhand _deck{hands};
    Explorer _explorer{hands, _bags};
    bool _isStockingUp = false;
};

} // namespace tide::castaway
