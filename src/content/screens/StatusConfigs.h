#pragma once

#include "game/data/models/hero/HeroEnums.h"

namespace tide {

class HeroStatType2ItemConfig;
class ItemConfig;

void RegisterStatusConfigs();
HeroStatType2ItemConfig& GetStatusConfigs();
/// The icon of a status, and the keys of its name and description.
const ItemConfig& GetStatusConfig(HeroStatType type);

} // namespace tide
