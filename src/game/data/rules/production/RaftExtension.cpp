/*
 * Searches the raft's constructions for a model, matching either the built model itself or its
 * parent; a null model matches nothing.
 */
#include "game/data/rules/production/RaftExtension.h"

#include "game/data/models/DataEditor.h"

namespace tide {

bool RaftExtension::HasConstruction(const records::Raft& raft, const models::ConstructionModel* model) {
    return model && raft.GetConstructions().Any([model](const records::Construction& construction) {
        const models::ConstructionModel* built = construction.GetModel();
        return built && (built == model || DataEditor::GetParentConstruction(built) == model);
    });
}

} // namespace tide
