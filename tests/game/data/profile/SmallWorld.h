#pragma once

#include "game/data/models/DataEditor.h"
#include "game/data/records/Inventory.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace tide {

/// A running engine with a handful of design models, and a server clock that the test moves.
class SmallWorldTest : public EngineTest {
protected:
    static constexpr ServerSeconds START_TIME = 1'000'000;

    SmallWorldTest() { LoadWorld(); }
    void LoadWorld();

    template <class T> static const T* Model(std::string_view id) {
        return DataEditor::GetModelByBexelId<T>(id);
    }
    static const models::ItemModel* Item(std::string_view id);

    /// General slots holding these stacks; an empty id is an empty slot.
    static std::shared_ptr<records::Inventory>
    MakeInventory(const std::vector<std::pair<std::string, int>>& stacks);
    /// As in "plank:4 - axe:10".
    static std::string Describe(const records::Inventory& inventory);
    static std::string Describe(const records::ItemSlot& slot);
};

} // namespace tide
