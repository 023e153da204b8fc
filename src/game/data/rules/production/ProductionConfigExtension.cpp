/*
 * Turns seconds of waiting into gold by linear interpolation between neighbouring rows of a price
 * table. The lookup takes the first row, from the second on, whose time reaches the wait, which
 * needs rows in order of rising time.
 */
#include "game/data/rules/production/ProductionConfigExtension.h"

#include "engine/base/Math.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/GameConfig.h"
#include "game/data/models/raft/ProductionConfig.h"
#include "game/data/rules/Arithmetic.h"
#include "game/data/rules/Currencies.h"

namespace tide {

namespace {

int Interpolate(const models::GoldPerTime& from, const models::GoldPerTime& to, int seconds) {
    if (from.time == to.time) {
        // Avoids a division by zero between two rows of the same time.
        return to.goldPrice;
    }
    const float goldPerSecond = static_cast<float>(SaturatedDifference(to.goldPrice, from.goldPrice)) /
                                static_cast<float>(SaturatedDifference(to.time, from.time));
    const auto secondsPast = static_cast<float>(SaturatedDifference(seconds, from.time));
    // Adding a half rounds to the nearest: between 60 s for 10 gold and 120 s for 40, a wait of 91
    // s gives 25.5 and costs 26.
    return TruncateToInt(static_cast<float>(from.goldPrice) + goldPerSecond * secondsPast + 0.5f);
}

int LookUpPrice(const std::vector<models::GoldPerTime>& table, int seconds) {
    for (std::size_t next = 1; next < table.size(); ++next) {
        if (table[next].time >= seconds) {
            return Interpolate(table[next - 1], table[next], seconds);
        }
    }
    // Waits beyond the last row cost its price, as does any wait in a table of one row.
    return table.empty() ? 0 : table.back().goldPrice;
}

} // namespace

const models::ProductionConfig& ProductionConfigExtension::GetSelected() {
    static const models::ProductionConfig NONE;
    const models::GameConfig* config = DataEditor::GetGameConfig();
    return config && config->production ? *config->production : NONE;
}

models::Ingredient
ProductionConfigExtension::GetGoldPriceForTimeAcceleration(const models::ProductionConfig& production,
                                                           int seconds) {
    // A wait before the first row is extended from the line through the first two rows, and could
    // come out below zero.
    return {Currencies::GetGold(), std::max(0, LookUpPrice(production.speedUpGold, seconds))};
}

} // namespace tide
