/*
 * Reads a model's id and lets maps look models up by it.
 */
#include "game/data/models/DesignModel.h"

#include "game/data/models/FieldReader.h"

namespace tide::models {

void DesignModel::ReadFields(FieldReader& fields) {
    fields.Read("bexelId", bexelId);
}

std::size_t ById::operator()(const DesignModel* model) const {
    return model ? std::hash<std::string>{}(model->bexelId) : 0;
}

bool ById::operator()(const DesignModel* a, const DesignModel* b) const {
    // Null equals only null, so a null key is never dereferenced.
    return a && b ? *a == *b : a == b;
}

} // namespace tide::models
