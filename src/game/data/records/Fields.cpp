/*
 * Gives child fields and model references their behaviour. A child starts without a record and
 * gets one when it is made blank, completed or reset; using it before that is an error. A model
 * reference keeps an id and finds the model only when asked.
 */
#include "game/data/records/Fields.h"

#include "game/data/models/DataEditor.h"
#include "game/data/models/items/ItemActions.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/models/raft/ProductionConfig.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/models/store/StoreOffer.h"
#include "game/data/models/story/QuestModel.h"
#include "game/data/models/story/TutorialModel.h"
#include "game/data/models/world/IslandModel.h"
#include "game/data/models/world/LocationConfig.h"

#include <stdexcept>

namespace tide::records {

namespace {
// Stored when a reference is set to null, which keeps it apart from one that was never set and has
// no id.
constexpr const char* NO_MODEL_ID = "0";
}

SavedRecord& AnyChild::MakeBlank() {
    _record = _make();
    return *_record;
}

void AnyChild::Complete() {
    // An optional child stays null. A blank made here has nothing to read, so AfterRead() is run
    // on it at once.
    if (!_record && !_isOptional) {
        MakeBlank().AfterRead();
    }
}

SavedRecord& AnyChild::Require() const {
    if (!_record) {
        throw std::logic_error("A record has no children until it is read or made with Instantiate()");
    }
    return *_record;
}

template <class Model> const Model* ModelReference<Model>::Get() const {
    // A failed search is not remembered, so an unknown id is looked up again on each call.
    if (!_model && _id) {
        _model = DataEditor::GetModelByBexelId<Model>(*_id);
    }
    return _model;
}

template <class Model> void ModelReference<Model>::Set(const Model* model) {
    _model = model;
    _id = model ? model->bexelId : NO_MODEL_ID;
}

// Instantiated here, so that the records' headers need only the names of the models.
template class ModelReference<models::ConstructionModel>;
// Get() and Set() are defined in this source file, so a model without a line here would fail to
// link where a record uses them.
template class ModelReference<models::CraftSlotToAdd>;
template class ModelReference<models::HarpoonUpgrade>;
template class ModelReference<models::IslandModel>;
template class ModelReference<models::ItemModel>;
template class ModelReference<models::LocationConfig>;
template class ModelReference<models::QuestModel>;
template class ModelReference<models::QuestTask>;
template class ModelReference<models::RecipeModel>;
template class ModelReference<models::ResearchModel>;
template class ModelReference<models::StoreOffer>;
template class ModelReference<models::TutorialModel>;
template class ModelReference<models::TutorialStep>;
template class ModelReference<models::TutorialStepModel>;

} // namespace tide::records
