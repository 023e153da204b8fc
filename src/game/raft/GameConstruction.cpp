#include "game/raft/GameConstruction.h"

#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/models/story/StoryEnums.h"
#include "game/data/rules/inventory/ItemModelExtension.h"

namespace tide {

std::shared_ptr<GameConstruction>
GameConstruction::Instantiate(std::shared_ptr<records::Construction> construction) {
    return std::make_shared<GameConstruction>(std::move(construction));
}

std::shared_ptr<GameConstruction> GameConstruction::Instantiate(const models::ConstructionModel& model,
                                                                Vector2i position) {
    auto construction = records::Construction::Instantiate();
    construction->SetModel(&model);
    construction->SetPosition(position);
    construction->SetRotation(RotationType::Top);
    construction->SetDurability(model.durability);
    return Instantiate(std::move(construction));
}

bool GameConstruction::IsRemovable() const {
    return !ItemModelExtension::HasItemSpecialType(GetModel(), ItemSpecialType::CantBeRemooved);
}

} // namespace tide
